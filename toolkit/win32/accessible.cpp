// What Active Accessibility (and UI Automation through it) is told of two windows the system
// cannot describe by itself: the printed lines' control, a document whose value is the lines,
// and a text box, named by its label. Each answers WM_GETOBJECT with the system's own object
// for the window, changed only where it must be.
#include "toolkit/win32/accessibility_library.h"
#include "toolkit/win32/native.h"

#include <atomic>

namespace korvax::toolkit::backend {

const AccessibilityLibrary& accessibilityLibrary() {
    static const AccessibilityLibrary loaded = [] {
        const HMODULE accessibility = systemLibrary(L"oleacc.dll");
        const HMODULE automation = systemLibrary(L"oleaut32.dll");
        return AccessibilityLibrary{
            procedure<decltype(&::CreateStdAccessibleObject)>(accessibility, "CreateStdAccessibleObject"),
            procedure<decltype(&::LresultFromObject)>(accessibility, "LresultFromObject"),
            procedure<decltype(&::AccessibleObjectFromWindow)>(accessibility, "AccessibleObjectFromWindow"),
            procedure<decltype(&::SysAllocStringLen)>(automation, "SysAllocStringLen"),
            procedure<decltype(&::SysStringLen)>(automation, "SysStringLen"),
            procedure<decltype(&::SysFreeString)>(automation, "SysFreeString")};
    }();
    return loaded;
}

namespace {

bool self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

BSTR bstr(const std::wstring& text) {
    return accessibilityLibrary().allocString(text.data(), static_cast<UINT>(text.size()));
}

// A COM object goes through Release(), never through delete on its interface, which is why
// the interface has no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The system's object for a window, with the name, role, value and state this program gives.
class Described final : public IAccessible {
public:
    Described(IAccessible* standard, AccessibleLook look) : standard_(standard), look_(std::move(look)) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // What the system's object offers besides (IEnumVARIANT for its children, ...) it keeps.
        return standard_->QueryInterface(iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return left;
    }

    // IDispatch: assistive tools call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible: what this program says of the window itself; the rest is the system's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!self(child) || !look_.name) return standard_->get_accName(child, name);
        *name = bstr(look_.name());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (!self(child) || !look_.value) return standard_->get_accValue(child, value);
        *value = bstr(look_.value());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!self(child) || look_.role == 0) return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = look_.role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const HRESULT result = standard_->get_accState(child, state);
        if (SUCCEEDED(result) && self(child) && state->vt == VT_I4) state->lVal |= look_.state;
        return result;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return standard_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        if (!self(child) || !look_.description) return standard_->get_accDescription(child, out);
        *out = bstr(look_.description());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
        return standard_->get_accHelp(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
        return standard_->get_accKeyboardShortcut(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override { return standard_->get_accFocus(out); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override { return standard_->get_accSelection(out); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        return standard_->get_accDefaultAction(child, out);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    IAccessible* standard_;
    AccessibleLook look_;
    std::atomic<ULONG> references_{1};
};

#pragma GCC diagnostic pop

}  // namespace

bool answerAccessibility(HWND hwnd, WPARAM wParam, LPARAM lParam, const AccessibleLook& look, LRESULT& answer) {
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return false;
    const AccessibilityLibrary& library = accessibilityLibrary();
    if (!library.complete()) return false;
    IAccessible* standard = nullptr;
    if (FAILED(library.createStd(hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
        return false;
    auto* described = new Described(standard, look);
    answer = library.lresult(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(described));
    described->Release();  // the answer holds its own reference
    return true;
}

namespace {

// UI Automation's LiveSetting property, and its value Polite: said when the reader is idle.
constexpr GUID kLiveSetting = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED, Windows 8 and later

// Marks the label a polite live region through oleacc's property services. COM and ole32 come
// in only now, and only while a screen reader runs: a game played without one never loads them.
void makeLiveRegion(HWND label) {
    using Initialize = HRESULT(WINAPI*)(void*, DWORD);
    using Create = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    static const HMODULE com = systemLibrary(L"ole32.dll");
    static const auto initialize = procedure<Initialize>(com, "CoInitializeEx");
    static const auto create = procedure<Create>(com, "CoCreateInstance");
    if (initialize == nullptr || create == nullptr) return;
    static const bool ready = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    if (!ready) return;
    IAccPropServices* services = nullptr;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services))))
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    services->SetHwndProp(label, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSetting, polite);
    services->Release();
}

}  // namespace

void announce(NativeControl& label) {
    BOOL reader = FALSE;
    if (!label.liveRegion && SystemParametersInfoW(SPI_GETSCREENREADER, 0, &reader, 0) && reader) {
        makeLiveRegion(label.hwnd);
        label.liveRegion = true;
    }
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, label.hwnd, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(kLiveRegionChanged, label.hwnd, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace korvax::toolkit::backend
