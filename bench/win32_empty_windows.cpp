// The floor for the memory of the game's windows under Win32: a bare program showing five empty
// windows with the client areas of the game's five (the title window with a menu), and its
// peak working set, printed in bytes. Built with KORVAX_FLOOR_WITH_TEXT, each window also holds
// what any window of text and buttons costs under the application manifest: a push button (common
// controls 6, themed) and a line of text in the game's dialog font, the first one a line in its
// 24-point title font; the difference between the two floors is the system's, not the game's.
#include <windows.h>
#include <psapi.h>

#include <cstdio>

#ifdef KORVAX_FLOOR_WITH_TEXT
namespace {

HFONT font(const wchar_t* family, int points) {
    LOGFONTW look{};
    look.lfHeight = -MulDiv(points, 96, 72);
    look.lfWeight = FW_NORMAL;
    look.lfCharSet = DEFAULT_CHARSET;
    look.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(look.lfFaceName, family, LF_FACESIZE);
    return CreateFontIndirectW(&look);
}

void child(HWND parent, const wchar_t* type, const wchar_t* text, DWORD style, int top, int height, HFONT look) {
    HWND control = CreateWindowExW(0, type, text, WS_CHILD | WS_VISIBLE | style, 10, top, 300, height, parent, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(look), FALSE);
}

}  // namespace
#endif

int main() {
    SetProcessDPIAware();
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = L"Empty";
    RegisterClassExW(&type);
    // Client areas in twips, as the game's windows declare them.
    struct Area {
        int left, top, width, height;
    };
    const Area areas[] = {{1980, 2610, 6585, 6000},
                          {330, 300, 10080, 8205},
                          {765, 1515, 8115, 6090},
                          {1305, 1545, 7845, 5715},
                          {1005, 1200, 8115, 10560}};
    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"File");
    for (const Area& area : areas) {
        const int dpi = 96;
        RECT frame{MulDiv(area.left, dpi, 1440), MulDiv(area.top, dpi, 1440), 0, 0};
        frame.right = frame.left + MulDiv(area.width, dpi, 1440);
        frame.bottom = frame.top + MulDiv(area.height, dpi, 1440);
        const bool withMenu = &area == &areas[0];
        AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, withMenu, 0);
        HWND window =
            CreateWindowExW(0, L"Empty", L"Empty", WS_OVERLAPPEDWINDOW, frame.left, frame.top, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, withMenu ? menu : nullptr, type.hInstance, nullptr);
#ifdef KORVAX_FLOOR_WITH_TEXT
        static const HFONT dialog = font(L"Tahoma", 8), title = font(L"Microsoft Sans Serif", 24);
        if (withMenu) child(window, L"STATIC", L"Korvax Zuzizidu", SS_LEFT, 50, 40, title);
        child(window, L"STATIC", L"A line of text in the dialog font", SS_LEFT, 100, 16, dialog);
        child(window, L"BUTTON", L"A button", BS_PUSHBUTTON, 130, 25, dialog);
#endif
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
    }
    MSG message{};
    for (int round = 0; round < 20; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
    std::printf("%llu\n", static_cast<unsigned long long>(memory.PeakWorkingSetSize));
    return 0;
}
