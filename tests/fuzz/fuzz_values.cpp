// libFuzzer target for the number/text rules: reading any text must be safe,
// and what is shown must read back as the number that was shown.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "race/values.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Magnitudes the game can show without an exponent, once rounded to 15 digits.
bool showable(double x)
{
    const double a = std::fabs(x);
    return x == 0 || (a >= 1e-4 && a < 999999999999999.4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double read = race::TextNumber(text);
    check(!std::isnan(read));
    if (race::IsNumberText(text))
        check(read == race::TextNumber(std::string(text) + " "));

    // Whatever was read, once shown, reads back as exactly what is shown.
    if (std::isfinite(read) && showable(read)) {
        const std::string shown = race::NumberText(read);
        check(shown.find('e') == std::string::npos);
        const double back = race::TextNumber(shown);
        check(race::NumberText(back) == shown);
        check(std::fabs(back - read) <= std::fabs(read) * 1e-14);
    }

    // The same for the bytes taken as a number.
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x) && showable(x)) {
            const std::string shown = race::NumberText(x);
            const double back = race::TextNumber(shown);
            check(race::NumberText(back) == shown);
            check(std::fabs(back - x) <= std::fabs(x) * 1e-14);
            // Whole numbers come back exactly.
            if (x == std::floor(x))
                check(back == x);
        }
    }
    return 0;
}
