#include "card/rating_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace korvax::card {

std::string numberText(double value) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    return std::string(buffer.data(), result.ptr);
}

double readNumber(std::string_view text) {
    double value = 0.0;
    // from_chars takes no leading "+" or blanks; the texts read here never carry them.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc{}) return 0.0;
    return value;
}

std::string shownRating(double value) {
    return (std::signbit(value) ? "" : " ") + numberText(value) + " ";
}

}  // namespace korvax::card
