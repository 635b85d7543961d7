// The floor for the memory of the game's windows under Win32: a bare program showing five empty
// windows with the client areas of the game's five (the title window with a menu), and its
// peak working set, printed in bytes.
#include <windows.h>
#include <psapi.h>

#include <cstdio>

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
    const Area areas[] = {{1980, 2610, 6585, 6000}, {330, 300, 10080, 8205}, {765, 1515, 8115, 6090},
                          {1305, 1545, 7845, 5715}, {1005, 1200, 8115, 8400}};
    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"File");
    for (const Area& area : areas) {
        const int dpi = 96;
        RECT frame{MulDiv(area.left, dpi, 1440), MulDiv(area.top, dpi, 1440), 0, 0};
        frame.right = frame.left + MulDiv(area.width, dpi, 1440);
        frame.bottom = frame.top + MulDiv(area.height, dpi, 1440);
        const bool withMenu = &area == &areas[0];
        AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, withMenu, 0);
        HWND window = CreateWindowExW(0, L"Empty", L"Empty", WS_OVERLAPPEDWINDOW, frame.left, frame.top,
                                      frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                      withMenu ? menu : nullptr, type.hInstance, nullptr);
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
