#pragma once

#include <string>
#include <string_view>

namespace korvax::card {

// Ratings are always written with "." whatever the user's locale: the text is read back
// by a reader that only knows ".", and a comma would cut every rating down to 5.

// General decimal form, at most 15 significant digits, trailing zeros dropped.
std::string numberText(double value);

// The number at the start of the text; reading stops at the first character that cannot
// continue it, and a text with no number reads as 0.
double readNumber(std::string_view text);

// A rating as the report shows it: a space where a sign would stand, the number, a space.
std::string shownRating(double value);

}  // namespace korvax::card
