#include "toolkit/dialogs.h"
#include "toolkit/program.h"
#include "toolkit/win32/native.h"

namespace korvax::toolkit {

struct Program::State {};

Program::Program(int&, char**, const ProgramSpec& spec) {
    // Pixels are the screen's: twips are converted with its real dots per inch.
    SetProcessDPIAware();
    setApplicationTitle(spec.title);
}

Program::~Program() = default;

int Program::run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab move the focus through a window's controls, as in a dialog. Enter
        // and Esc do nothing: no button of the game is a default or cancel button.
        if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && detail::moveFocus(message.hwnd)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void endProgram() {
    for (auto* window : detail::NativeWindow::all()) ShowWindow(window->hwnd, SW_HIDE);
    PostQuitMessage(0);
}

}  // namespace korvax::toolkit
