/*
 * Converts text between UTF-8 and UTF-16, as char16_t everywhere and as wchar_t on Windows, and
 * tells whether a position in UTF-16 text follows an unpaired high surrogate. decode reads each
 * lead byte for a sequence length, gathers the continuation bits, rejects what is no character and
 * writes one code unit or a surrogate pair. encode joins surrogate pairs, turns lone surrogates
 * into kReplacement, and writes one to four bytes. Malformed input never throws: it comes out as
 * kReplacement.
 */
#include "unicode/utf.h"

#include <cstdint>

namespace korvax::unicode {

namespace {

template <class Char>
std::basic_string<Char> decode(std::string_view utf8) {
    std::basic_string<Char> text;
    // UTF-16 never needs more units than UTF-8 has bytes: four bytes become at most two units.
    text.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A continuation byte, or a lead from 0xF8 up, gets length 0; it is then invalid, and
        // kLeast[0] keeps the look-up in range.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        std::uint32_t code = length == 1   ? lead
                             : length == 2 ? lead & 0x1Fu
                             : length == 3 ? lead & 0x0Fu
                                           : lead & 0x07u;
        // The length is checked against the end before any continuation byte is read.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // For example, C0 80 gives code 0, below kLeast[2] = 0x80, so that overlong form is
        // rejected.
        valid = valid && code >= kLeast[length] && code <= 0x10FFFF && !isHighSurrogate(code) && !isLowSurrogate(code);
        if (!valid) {
            text += static_cast<Char>(kReplacement);
            // Skipping only the lead byte makes every stray continuation byte after it a
            // replacement of its own.
            ++i;
            continue;
        }
        // For example, U+1F600 less 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            text += static_cast<Char>(0xD800 + (code >> 10));
            text += static_cast<Char>(0xDC00 + (code & 0x3FF));
        } else {
            text += static_cast<Char>(code);
        }
        i += static_cast<std::size_t>(length);
    }
    return text;
}

template <class Char>
std::string encode(std::basic_string_view<Char> utf16) {
    std::string text;
    text.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        std::uint32_t code = static_cast<std::uint16_t>(utf16[i]);
        // A high surrogate pairs only with a low one right after it; ++i consumes that low unit.
        if (isHighSurrogate(code) && i + 1 < utf16.size() && isLowSurrogate(static_cast<std::uint16_t>(utf16[i + 1]))) {
            code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<std::uint16_t>(utf16[++i]) - 0xDC00u);
        } else if (isHighSurrogate(code) || isLowSurrogate(code)) {
            code = kReplacement;
        }
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

template <class Char>
bool endsHalfway(std::basic_string_view<Char> text, std::size_t at) {
    if (at == 0 || at > text.size() || !isHighSurrogate(static_cast<std::uint16_t>(text[at - 1]))) return false;
    return at == text.size() || !isLowSurrogate(static_cast<std::uint16_t>(text[at]));
}

}  // namespace

bool halfCharacterBefore(std::u16string_view utf16, std::size_t at) { return endsHalfway(utf16, at); }

std::u16string toUtf16(std::string_view utf8) { return decode<char16_t>(utf8); }
std::string toUtf8(std::u16string_view utf16) { return encode(utf16); }
#ifdef _WIN32
std::wstring toWide(std::string_view utf8) { return decode<wchar_t>(utf8); }
std::string toUtf8(std::wstring_view wide) { return encode(wide); }
bool halfCharacterBefore(std::wstring_view wide, std::size_t at) { return endsHalfway(wide, at); }
#endif

}  // namespace korvax::unicode
