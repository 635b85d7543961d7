#include "card/rating_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace korvax::card {

std::string numberText(double value) {
    // printf's "%.15g" is the general form to 15 digits, exactly as to_chars gives it, from the C
    // run time every program carries; to_chars would add 170 KB of tables to the Windows .exe,
    // most of them for types the game never prints. Only its decimal point follows the locale
    // (Qt sets the user's on Linux), and it is put back to ".".
    std::array<char, 64> buffer{};
    const int size = std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
    std::string text(buffer.data(), size > 0 ? std::min(static_cast<std::size_t>(size), buffer.size() - 1) : 0);
    const std::string_view point = std::localeconv()->decimal_point;
    if (!point.empty() && point != ".")
        if (const auto at = text.find(point); at != std::string::npos) text.replace(at, point.size(), ".");
    return text;
}

double readNumber(std::string_view text) {
    double value = 0.0;
    // from_chars takes no leading "+" or blanks; the texts read here never carry them.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc{}) return 0.0;
    return value;
}

std::string shownRating(double value) { return (std::signbit(value) ? "" : " ") + numberText(value) + " "; }

}  // namespace korvax::card
