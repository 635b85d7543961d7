#pragma once

// A test driver for the toolkit's backend: acts on the windows of the running program as a
// player does (clicks, picks, typing and pasting, the frame's close box) and reads what is on
// screen. Tests written against it run unchanged on every backend.

#include "toolkit/window.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::toolkit::testing {

// Clicks a button the player can see; a hidden or missing one cannot be clicked: false.
bool click(Window& window, std::string_view button);
// Picks the row as a mouse click on it does; a negative row unpicks the picked one
// (a control-click on it).
void pick(Window& window, std::string_view list, int row);
// Replaces the box's whole text as a paste over a selection does; empty text deletes it all.
void paste(Window& window, std::string_view box, std::string_view text);
// The same with any UTF-16, lone surrogates too, as a clipboard may hold it.
void paste(Window& window, std::string_view box, std::u16string_view text);
// Types the text key by key at the end of the box's text (Latin-1 keys only).
void typeKeys(Window& window, std::string_view box, std::string_view text);
void pressBackspace(Window& window, std::string_view box);
void chooseMenuItem(Window& window, std::string_view item);
// Closes the window through its frame's close box.
void closeThroughFrame(Window& window);

// The text a control shows: a text box's text, a label's or a button's caption.
std::string text(Window& window, std::string_view control);
std::vector<std::string> items(Window& window, std::string_view list);
// The names of the window's controls that are visible now, sorted.
std::vector<std::string> visibleControls(Window& window);
std::string caption(Window& window);
std::string tooltip(Window& window, std::string_view control);
// What assistive tools call the control, and how they describe it.
std::string accessibleName(Window& window, std::string_view control);
std::string accessibleDescription(Window& window, std::string_view control);
// What assistive tools read of the window's printed lines: the lines, one a line; empty when
// none are printed.
std::string spokenLines(Window& window);
// Where the window's client area lies on the screen, in pixels.
PixelRect clientArea(Window& window);
// Where a control lies in its window's client area, in pixels.
PixelRect place(Window& window, std::string_view control);
void resizeClientArea(Window& window, int width, int height);

// The control with the keyboard focus, as "window/control"; "window/" when the window itself
// has it; empty when none of the game's windows has it.
std::string focused();
void focus(Window& window, std::string_view control);
// Tab, or Shift+Tab going back.
void pressTab(bool back = false);
enum class Key { Space, Enter, Down };
// Presses the key on the control that has the focus, or on the active window.
void pressKey(Key key);
bool waitUntilActive(Window& window);
// A window that is none of the game's takes the focus, as another program's does when the player
// switches to it; true once it has it. It stays until closeOtherProgram.
bool activateOtherProgram();
bool otherProgramActive();
void closeOtherProgram();
bool waitUntilExposed(Window& window);
// Lets the program handle what is pending (paints among it), as between two clicks.
void settle();

// The names of the program's windows on screen now.
std::vector<std::string> shownWindows();
// Runs the event loop with the action as its first event, until the program ends; the exit
// status, or -1 when it has not ended within five seconds.
int runUntilEnd(std::function<void()> action);

// The tip shown on screen now, if any.
std::string shownTip();

struct LabelLook {
    Colour colour;
    int points = 0;
    bool regular = false;  // weight 400, not italic, underlined or struck out
};
LabelLook labelLook(Window& window, std::string_view label);
bool hasIcon(Window& window);
// A visible button's or label's caption fits inside it (a wrapping label's, in its lines).
bool captionFits(Window& window, std::string_view control);

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // RGB, row by row

    friend bool operator==(const Picture&, const Picture&) = default;
    // Some pixel in the rectangle differs from the window's background.
    bool inked(const PixelRect& region, std::uint32_t background) const;
};
// The window as the player sees it, drawn now.
Picture picture(Window& window);
std::uint32_t background(Window& window);
bool savePicture(Window& window, const std::string& pngPath);
// A message or input box the backend has on screen now, drawn (for pictures of real boxes).
bool saveShownBox(const std::string& pngPath);
// When the next real box is on screen (no answerer set), runs whileShown, then closes the box
// as Enter does.
void onNextRealBox(std::function<void()> whileShown);

}  // namespace korvax::toolkit::testing
