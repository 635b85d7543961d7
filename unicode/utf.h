#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvax::unicode {

inline constexpr char16_t kReplacement = u'\uFFFD';

// The two halves of a UTF-16 surrogate pair.
constexpr bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-8 as UTF-16. A byte that begins no valid character (a stray continuation byte, a cut
// sequence, an overlong form, an encoded surrogate, a value past U+10FFFF) becomes U+FFFD, and
// reading goes on with the next byte.
std::u16string toUtf16(std::string_view utf8);

// UTF-16 as UTF-8. A lone surrogate, which UTF-8 cannot hold, becomes U+FFFD.
std::string toUtf8(std::u16string_view utf16);

// Whether the code unit before `at` is the first half of a surrogate pair left without its
// second: where a text cut at a length limit would end in half a character.
bool halfCharacterBefore(std::u16string_view utf16, std::size_t at);

#ifdef _WIN32
// The same for Windows' wide strings: a wchar_t is a UTF-16 code unit there.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);
bool halfCharacterBefore(std::wstring_view wide, std::size_t at);
#endif

}  // namespace korvax::unicode
