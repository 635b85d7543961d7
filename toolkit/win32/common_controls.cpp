// Common controls 6 (tooltips, balloon tips, the current look of buttons, lists and edit boxes)
// come through the loader's manifest, from the greeting box on. The library itself is loaded
// from System32 when the first window or input box needs its classes, not imported: a program
// imports nothing it can do without before its first box.
#include "toolkit/win32/native.h"

#include <commctrl.h>

namespace korvax::toolkit::backend {

void useCommonControls() {
    static const bool done = [] {
        // Under the manifest the library loaded by name is version 6: side-by-side redirection
        // comes before the search of System32. Without it (a program
        // built without the manifest) it is the system's older one: the windows work, with
        // plainer controls and without tips.
        if (HMODULE library = systemLibrary(L"comctl32.dll")) {
            const auto init = procedure<decltype(&::InitCommonControlsEx)>(library, "InitCommonControlsEx");
            INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
            if (init != nullptr) init(&classes);
        }
        return true;
    }();
    (void)done;
}

}  // namespace korvax::toolkit::backend
