// Asks a running game for its windows' accessibility objects, as a screen reader does when it
// meets a window: WM_GETOBJECT for the client object of the titled window and of each of its
// children. The game then loads Active Accessibility. Exits 0 when some window answered with
// an object, which only a working oleacc.dll can make.
// Usage: accessibility_probe.exe TITLE
#include <windows.h>
#include <oleacc.h>

#include <cstdio>

namespace {

int answered = 0;

void ask(HWND hwnd) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(hwnd, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT), SMTO_ABORTIFHUNG, 10000,
                            &answer) != 0 &&
        answer != 0)
        ++answered;
}

BOOL CALLBACK askChild(HWND child, LPARAM) {
    ask(child);
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: accessibility_probe.exe TITLE\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr) {
        std::fputs("accessibility probe: no window with that title\n", stderr);
        return 2;
    }
    ask(window);
    EnumChildWindows(window, askChild, 0);
    std::printf("accessibility probe: %d window(s) answered with an accessibility object\n", answered);
    return answered > 0 ? 0 : 1;
}
