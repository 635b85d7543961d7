#include "toolkit/printed_lines.h"

#include "unicode/utf.h"

#include <cstdint>
#include <map>

namespace korvax::toolkit::detail {

namespace {

using unicode::isHighSurrogate;
using unicode::isLowSurrogate;

// Shown as a space: the C0 and C1 controls, DEL, and the line and paragraph separators.
bool showsAsSpace(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// A row may not begin with c: it belongs to the character before it (the second half of a
// surrogate pair, a combining mark, a variation selector, the joiner inside an emoji).
bool joinsPrevious(char16_t c) {
    return isLowSurrogate(c) || (c >= 0x0300 && c <= 0x036F) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D;
}

bool isBoundary(std::u16string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    return !joinsPrevious(text[at]) && text[at - 1] != 0x200D;
}

// A line as the rows see it: its characters (a character with its combining marks, a surrogate
// pair, an emoji with its joiners), each with its width. A character is measured once per
// line whatever its count: fonts of colour pictures lay each one out at a cost.
class Characters {
public:
    Characters(std::u16string_view text, const Measure& measure) : text_(text) {
        std::map<std::u16string_view, int> widths;
        x_.push_back(0);
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = at + 1;
            while (end < text.size() && !isBoundary(text, end)) ++end;
            const auto character = text.substr(at, end - at);
            auto found = widths.find(character);
            if (found == widths.end()) found = widths.emplace(character, measure(character)).first;
            starts_.push_back(at);
            x_.push_back(x_.back() + found->second);
            at = end;
        }
        starts_.push_back(text.size());
    }

    std::size_t count() const { return starts_.size() - 1; }
    // The width of characters [first, last), as the sum of theirs.
    int width(std::size_t first, std::size_t last) const { return x_[last] - x_[first]; }
    std::u16string_view text(std::size_t first, std::size_t last) const {
        return text_.substr(starts_[first], starts_[last] - starts_[first]);
    }
    bool isSpace(std::size_t character) const { return text_[starts_[character]] == u' '; }

private:
    std::u16string_view text_;
    std::vector<std::size_t> starts_;  // where each character begins, and the end
    std::vector<int> x_;               // the widths of the prefixes
};

// A sum of characters' widths can fall short of the text laid out whole (kerning, joined
// letters): the row is measured whole once and given back a character at a time if need be.
std::size_t fitWhole(const Characters& line, std::size_t first, std::size_t last, int width, const Measure& measure,
                     std::u16string_view suffix = {}) {
    while (last > first + 1) {
        std::u16string row(line.text(first, last));
        row += suffix;
        if (measure(row) <= width) break;
        --last;
    }
    return last;
}

std::u16string elided(const Characters& line, std::size_t first, int width, const Measure& measure) {
    const std::u16string ellipsis(1, kEllipsis);
    const int room = width - measure(ellipsis);
    std::size_t last = first;
    while (last < line.count() && line.width(first, last + 1) <= room) ++last;
    if (last > first) last = fitWhole(line, first, last, width, measure, ellipsis);
    std::u16string row(line.text(first, last));
    return row + ellipsis;
}

}  // namespace

ShownLine shownLine(std::string_view utf8) {
    // A line of megabytes is not converted whole: no UTF-16 unit takes more than three bytes
    // of UTF-8, so this many bytes (cut before a character) give more units than are shown.
    std::size_t bytes = 3 * kMaxShownUnits + 4;
    if (utf8.size() > bytes) {
        while ((static_cast<unsigned char>(utf8[bytes]) & 0xC0) == 0x80) --bytes;
        utf8 = utf8.substr(0, bytes);
    }
    ShownLine line{unicode::toUtf16(utf8), false};
    if (line.text.size() > kMaxShownUnits) {
        std::size_t keep = kMaxShownUnits;
        if (isHighSurrogate(line.text[keep - 1])) --keep;
        line.text.resize(keep);
        line.cut = true;
    }
    for (auto& c : line.text)
        if (showsAsSpace(c)) c = u' ';
    return line;
}

std::vector<std::u16string> wrapRows(const ShownLine& shown, int width, const Measure& measure) {
    if (shown.text.empty()) return {std::u16string()};
    const Characters line(shown.text, measure);
    const std::size_t end = line.count();
    std::vector<std::u16string> rows;
    std::size_t first = 0;
    while (first < end) {
        const bool fits = line.width(first, end) <= width && measure(line.text(first, end)) <= width;
        if (fits && !shown.cut) {
            rows.emplace_back(line.text(first, end));
            return rows;
        }
        if (fits || static_cast<int>(rows.size()) + 1 == kMaxRowsPerLine) {
            rows.push_back(elided(line, first, width, measure));
            return rows;
        }
        // As many characters as fit, one at least; then back to the last space among them (or
        // the space right after them), so a word is broken only when it is wider than a row.
        std::size_t last = first + 1;
        while (last < end && line.width(first, last + 1) <= width) ++last;
        last = fitWhole(line, first, last, width, measure);
        std::size_t next = last;
        if (last < end && !line.isSpace(last)) {
            for (std::size_t space = last - 1; space > first; --space) {
                if (line.isSpace(space)) {
                    last = next = space;
                    break;
                }
            }
        }
        rows.emplace_back(line.text(first, last));
        first = next;
        while (first < end && line.isSpace(first)) ++first;
    }
    // The text ended in spaces at a row's end: nothing is left over, unless the line was cut.
    if (shown.cut) rows.back() += kEllipsis;
    return rows;
}

void PrintedLines::printLine(std::string_view text) {
    lines_.emplace_back(text);
    if (changed_) changed_();
}

void PrintedLines::clear() {
    lines_.clear();
    forgetRows();
    if (changed_) changed_();
}

const std::vector<std::vector<std::u16string>>& PrintedLines::rows(int width, const Measure& measure) {
    if (width != rowsWidth_) {
        forgetRows();
        rowsWidth_ = width;
    }
    for (std::size_t i = rows_.size(); i < lines_.size(); ++i)
        rows_.push_back(wrapRows(shownLine(lines_[i]), width, measure));
    return rows_;
}

PrintedLines::Update PrintedLines::update(int width, const Measure& measure, std::u16string_view separator) {
    const auto& all = rows(width, measure);
    Update update;
    update.replace = told_ == kToldNothing;
    for (std::size_t line = update.replace ? 0 : told_; line < all.size(); ++line) {
        for (const auto& row : all[line]) {
            if (line > 0 || &row != &all[line].front()) update.text += separator;
            update.text += row;
        }
    }
    told_ = all.size();
    return update;
}

}  // namespace korvax::toolkit::detail
