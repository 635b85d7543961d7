#include "toolkit/program.h"
#include "toolkit/dialogs.h"
#include "toolkit/win32/native.h"

namespace korvax::toolkit {

namespace backend {

HMODULE systemLibrary(const wchar_t* name) {
    if (HMODULE library = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return library;
    // Windows 7 without its 2011 loader update knows no search flags: the full path is as safe.
    if (GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

}  // namespace backend

namespace {

// Libraries loaded later by name, by the game or by a system library on its behalf, come from
// System32, never from the program's folder or the current one. Looked up, not imported, so
// that the program still starts where the entry point is missing.
void searchSystemFolderOnly() {
    using SetDefault = decltype(&::SetDefaultDllDirectories);
    const auto setDefault =
        backend::procedure<SetDefault>(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
    if (setDefault != nullptr) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace

// A mutex named after the program, held while it runs: its installer and uninstaller look for
// it and ask the player to close the game before they replace or remove its files.
struct Program::State {
    HANDLE running = nullptr;
    ~State() {
        if (running != nullptr) CloseHandle(running);
    }
};

Program::Program(int&, char**, const ProgramSpec& spec) : state_(std::make_unique<State>()) {
    searchSystemFolderOnly();
    state_->running = CreateMutexW(nullptr, FALSE, (L"Local\\" + toWide(spec.name)).c_str());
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
        if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
            backend::moveFocus(message.hwnd, (GetKeyState(VK_SHIFT) & 0x8000) != 0))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void endProgram() {
    for (auto* core : detail::windowsByUse()) ShowWindow(core->window.native().hwnd, SW_HIDE);
    PostQuitMessage(0);
}

}  // namespace korvax::toolkit
