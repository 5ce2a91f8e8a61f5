/*
 * Converts between numbers and the text of the boxes. scanNumber finds the leading numeric part;
 * TextNumber evaluates it and ignores what follows, while IsNumberText demands that only blanks
 * follow. Callers that must refuse "12 s" therefore need both.
 */
#include "race/values.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace race {

std::string NumberText(double x)
{
    if (x == 0) // also -0
        return "0";
    char buf[64];
    // Fifteen digits hide binary noise: 0.1 + 0.2 comes out as "0.3". to_chars ignores the locale,
    // so the separator is a point, as scanNumber expects.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    if (ec != std::errc())
        return {};
    return std::string(buf, end);
}

std::string NumberText(const std::optional<double> &x)
{
    return x ? NumberText(*x) : std::string();
}

std::string NumberText(const std::optional<int> &x)
{
    return x ? NumberText(double(*x)) : std::string();
}

namespace {

struct NumericPart {
    size_t begin = 0;  // where the blanks before it end
    size_t end = 0;    // one past its last character
    bool negative = false;
    // A view into the scanned text, valid only as long as that text lives.
    std::string_view digits; // the digits with at most one point
    bool hasDigit = false;
};

// For " -12.5 s" this yields negative, digits "12.5" and end 6. In "12." the point is left out, so
// end is 2 and IsNumberText says no.
NumericPart scanNumber(std::string_view t)
{
    NumericPart part;
    size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    part.begin = i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        part.negative = t[i] == '-';
        ++i;
    }
    const size_t start = i;
    bool point = false;
    while (i < t.size()) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            part.hasDigit = true;
            ++i;
        } else if (c == '.' && !point && i + 1 < t.size() && t[i + 1] >= '0' && t[i + 1] <= '9') {
            // A point counts only with a digit after it.
            point = true;
            ++i;
        } else {
            break;
        }
    }
    part.digits = t.substr(start, i - start);
    part.end = i;
    return part;
}

} // namespace

double TextNumber(std::string_view text)
{
    const NumericPart part = scanNumber(text);
    if (!part.hasDigit)
        return 0;
    double value = 0;
    const char *first = part.digits.data();
    const char *last = first + part.digits.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // from_chars leaves value untouched here, so a nonzero digit before the point decides between
    // infinity and 0.
    if (ec == std::errc::result_out_of_range) {
        // Far too many digits: beyond any double, or a vanishing fraction.
        bool large = false;
        for (const char *p = first; p < last && *p != '.'; ++p)
            large = large || *p != '0';
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0;
    }
    // The sign is applied last because digits never contains it.
    return part.negative ? -value : value;
}

bool IsNumberText(std::string_view text)
{
    const NumericPart part = scanNumber(text);
    if (!part.hasDigit)
        return false;
    for (size_t i = part.end; i < text.size(); ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

} // namespace race
