// Common controls 6 (tooltips, balloon tips, the current look of buttons, lists and edit boxes)
// are switched on by the program itself after the greeting, not by the loader. Through the
// loader's manifest even the greeting box waits for comctl32 to load, which made it appear
// about 15% later under Wine; the greeting keeps the system's plain button instead.
#include "toolkit/win32/native.h"

#include <commctrl.h>

namespace korvax::toolkit::detail {

namespace {

// The module's own file: a context made from a resource names the file that holds it.
std::wstring moduleFile(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

}  // namespace

void useCommonControls() {
    static const bool done = [] {
        HMODULE program = GetModuleHandleW(nullptr);
        const std::wstring file = moduleFile(program);
        ACTCTXW manifest{};
        manifest.cbSize = sizeof(manifest);
        manifest.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
        manifest.lpSource = file.c_str();
        manifest.hModule = program;
        manifest.lpResourceName = ISOLATIONAWARE_NOSTATICIMPORT_MANIFEST_RESOURCE_ID;
        HANDLE context = CreateActCtxW(&manifest);
        // Stays active on this thread, the program's only one with windows, for its whole life.
        ULONG_PTR cookie = 0;
        if (context != INVALID_HANDLE_VALUE) ActivateActCtx(context, &cookie);
        // Loaded by name under that context, the library is version 6. Without the context (a
        // program built without the manifest) it is the system's older one: the windows work,
        // with plainer controls and without tips.
        if (HMODULE library = LoadLibraryW(L"comctl32.dll")) {
            using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
            // Through void(*)(): FARPROC is a generic function pointer, cast to the real type.
            auto init = reinterpret_cast<Init>(
                reinterpret_cast<void (*)()>(GetProcAddress(library, "InitCommonControlsEx")));
            INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
            if (init != nullptr) init(&classes);
        }
        return true;
    }();
    (void)done;
}

}  // namespace korvax::toolkit::detail
