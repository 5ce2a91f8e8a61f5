#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace race {

// A number as a text box shows it: up to 15 significant digits, "." as the
// decimal point, no exponent in the range the game shows.
std::string NumberText(double x);
// An unset value shows as empty text.
std::string NumberText(const std::optional<double> &x);
std::string NumberText(const std::optional<int> &x);

// A text read as a number: its leading numeric part, 0 when there is none.
double TextNumber(std::string_view text);

// Whether the text, apart from leading and trailing blanks, is that numeric part alone.
bool IsNumberText(std::string_view text);

} // namespace race
