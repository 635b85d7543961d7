#pragma once

// A window's printed lines as every backend keeps them: the lines printed since the last clear,
// once, in UTF-8, and how each is shown: which characters show as spaces, where a long line
// is cut, and how it wraps onto at most three rows. A backend shows the rows in the platform's
// own read-only text control, which screen readers read as a document; it only measures text
// and puts into the control what update() gives it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::toolkit::detail {

// How many rows one printed line may take on screen before the rest is elided.
inline constexpr int kMaxRowsPerLine = 3;
// No printed line needs more than this many UTF-16 units to fill its rows; the rest is cut.
inline constexpr std::size_t kMaxShownUnits = 4096;
inline constexpr char16_t kEllipsis = u'\u2026';

// The text of a line as shown: UTF-16 (what both platforms draw), control characters and line
// or paragraph separators as spaces (one printed line never breaks where its text says, so the
// lines after it keep their places), cut at kMaxShownUnits but never inside a character.
struct ShownLine {
    std::u16string text;
    bool cut = false;  // text was left out at the end
};
ShownLine shownLine(std::string_view utf8);

// The width of a text in the window's font, in pixels.
using Measure = std::function<int(std::u16string_view)>;

// The rows of a shown line in a window that wide: broken at spaces where it can, inside a word
// wider than the window otherwise (never inside a character), at most kMaxRowsPerLine of
// them. When text is left over, the last row ends in an ellipsis and still fits. An empty line
// is one empty row.
std::vector<std::u16string> wrapRows(const ShownLine& line, int width, const Measure& measure);

class PrintedLines {
public:
    // The backend is told after each change, to redraw.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

    // An empty text advances by one empty line.
    void printLine(std::string_view text);
    void clear();
    const std::vector<std::string>& lines() const { return lines_; }

    // The rows of every line, in order, at that width; worked out once per line and width, so
    // a print after many lines lays out only what is new.
    const std::vector<std::vector<std::u16string>>& rows(int width, const Measure& measure);
    // The font changed: every line is laid out again at the next update.
    void forgetRows() {
        rows_.clear();
        told_ = kToldNothing;
    }

    // What the text control must be given to show the lines now, its rows joined by the
    // separator. After prints, the rows of the new lines only, to be added after what it holds,
    // the separator first unless it holds nothing: a screen reader hears each printed line as
    // it comes, once. After a clear, or at another width or in another font, the whole text,
    // to replace what it holds.
    struct Update {
        bool replace = false;
        std::u16string text;
    };
    Update update(int width, const Measure& measure, std::u16string_view separator);

private:
    static constexpr std::size_t kToldNothing = static_cast<std::size_t>(-1);

    std::vector<std::string> lines_;
    std::vector<std::vector<std::u16string>> rows_;  // the rows of lines_[0 .. rows_.size())
    int rowsWidth_ = -1;
    // How many lines the text control holds the rows of; kToldNothing: what it holds is stale.
    std::size_t told_ = kToldNothing;
    std::function<void()> changed_;
};

}  // namespace korvax::toolkit::detail
