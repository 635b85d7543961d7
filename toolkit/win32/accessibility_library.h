#pragma once
// oleacc and oleaut32, loaded at their first use: a game that no assistive tool asks (nor the
// test driver) loads neither, and its memory is that of a program a player runs.

#include <windows.h>
#include <oleacc.h>

namespace korvax::toolkit::backend {

struct AccessibilityLibrary {
    decltype(&::CreateStdAccessibleObject) createStd = nullptr;
    decltype(&::LresultFromObject) lresult = nullptr;
    decltype(&::AccessibleObjectFromWindow) objectFromWindow = nullptr;
    decltype(&::SysAllocStringLen) allocString = nullptr;
    decltype(&::SysStringLen) stringLength = nullptr;
    decltype(&::SysFreeString) freeString = nullptr;

    // Whether every entry point was found.
    bool complete() const {
        return createStd != nullptr && lresult != nullptr && objectFromWindow != nullptr && allocString != nullptr &&
               stringLength != nullptr && freeString != nullptr;
    }
};

const AccessibilityLibrary& accessibilityLibrary();

}  // namespace korvax::toolkit::backend
