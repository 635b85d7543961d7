// The modal boxes over Win32: MessageBoxW, and an input box of our own from a dialog template
// built in memory (Win32 has no input box).
#include "toolkit/dialogs.h"
#include "toolkit/win32/native.h"

#include <cstdint>
#include <vector>

namespace korvax::toolkit::backend {

namespace {

// The window the box belongs to: the active one of ours, so the box is modal to the game.
HWND owner() {
    HWND active = GetActiveWindow();
    return NativeWindow::ofFrame(active) != nullptr ? active : nullptr;
}

// A DLGTEMPLATE and its items, laid out as Win32 reads them: words, aligned to four bytes
// before each item.
class DialogTemplate {
public:
    DialogTemplate(const std::wstring& title, short width, short height) {
        const DWORD style = DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
        put32(style);
        put32(0);  // extended style
        itemsAt_ = words_.size();
        put16(0);  // the number of items, counted as they are added
        put16(0);
        put16(0);
        put16(static_cast<std::uint16_t>(width));
        put16(static_cast<std::uint16_t>(height));
        put16(0);  // no menu
        put16(0);  // the standard dialog class
        putText(title);
        put16(8);  // points
        putText(L"MS Shell Dlg 2");
    }

    void add(const wchar_t* type, const std::wstring& text, WORD id, DWORD style, short x, short y, short cx,
             short cy) {
        while (words_.size() % 2 != 0) put16(0);
        put32(style | WS_CHILD | WS_VISIBLE);
        put32(0);
        put16(static_cast<std::uint16_t>(x));
        put16(static_cast<std::uint16_t>(y));
        put16(static_cast<std::uint16_t>(cx));
        put16(static_cast<std::uint16_t>(cy));
        put16(id);
        putText(type);
        putText(text);
        put16(0);  // no creation data
        ++words_[itemsAt_];
    }

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void put16(std::uint16_t value) { words_.push_back(value); }
    void put32(DWORD value) {
        put16(static_cast<std::uint16_t>(value & 0xffff));
        put16(static_cast<std::uint16_t>(value >> 16));
    }
    void putText(const std::wstring& text) {
        for (wchar_t c : text) put16(static_cast<std::uint16_t>(c));
        put16(0);
    }

    std::vector<std::uint16_t> words_;
    std::size_t itemsAt_ = 0;
};

constexpr WORD kAnswer = 100;

struct InputState {
    int limit = 0;
    std::wstring answer;
};

INT_PTR CALLBACK inputProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SendDlgItemMessageW(dialog, kAnswer, EM_SETLIMITTEXT,
                            static_cast<WPARAM>(reinterpret_cast<const InputState*>(lParam)->limit), 0);
        return TRUE;  // the focus goes to the first control that takes it: the answer box
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            auto* state = reinterpret_cast<InputState*>(GetWindowLongPtrW(dialog, DWLP_USER));
            if (LOWORD(wParam) == IDOK) {
                state->answer = windowText(GetDlgItem(dialog, kAnswer));
            }
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

void showMessageBox(const std::string& prompt, const std::string& title, BoxIcon icon) {
    // No icon for greetings and farewells; the warning icon for a failure.
    const UINT type = MB_OK | MB_SETFOREGROUND | (icon == BoxIcon::Warning ? MB_ICONWARNING : 0u) |
                      (owner() == nullptr ? MB_TASKMODAL : 0u);
    MessageBoxW(owner(), toWide(prompt).c_str(), toWide(title).c_str(), type);
}

bool showQuestionBox(const std::string& prompt, const std::string& title) {
    const UINT type =
        MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION | MB_SETFOREGROUND | (owner() == nullptr ? MB_TASKMODAL : 0u);
    return MessageBoxW(owner(), toWide(prompt).c_str(), toWide(title).c_str(), type) == IDYES;
}

std::string showInputBox(const std::string& prompt, const std::string& title, int limit) {
    useCommonControls();
    // Dialog units: the prompt above an answer box as wide as the box, OK and Cancel beside.
    DialogTemplate layout(toWide(title), 260, 70);
    layout.add(L"STATIC", toWide(prompt), 0xffff, SS_LEFT | SS_NOPREFIX, 7, 7, 190, 34);
    layout.add(L"EDIT", L"", kAnswer, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 48, 246, 14);
    layout.add(L"BUTTON", L"OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 203, 7, 50, 14);
    layout.add(L"BUTTON", L"Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 203, 25, 50, 14);
    InputState state{.limit = limit, .answer = {}};
    const INT_PTR closed = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), layout.get(), owner(), inputProc,
                                                   reinterpret_cast<LPARAM>(&state));
    return closed == IDOK ? toUtf8(state.answer) : std::string();
}

}  // namespace korvax::toolkit::backend
