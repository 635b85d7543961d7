// The chart's control on Win32: a window class of the game's own, painting the shared drawing
// with GDI, and telling assistive tools it is a chart with a name and a description.
#include "toolkit/chart.h"
#include "toolkit/win32/native.h"

#include <oleacc.h>

namespace korvax::toolkit::backend {

namespace {

COLORREF gdiColour(const Colour& colour) { return RGB(colour.red, colour.green, colour.blue); }

// Paints the chart for WM_PAINT into a memory bitmap, which is copied to the screen in one BitBlt.
// The bitmap is filled with the button face colour. The shared drawing's strokes and texts are
// laid on it, in the window's font and with the system's button text colour as ink. A focus
// rectangle is added while the chart has the focus.
void paint(HWND hwnd, const NativeControl& control) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    RECT area{};
    GetClientRect(hwnd, &area);
    // Drawn off screen first: a chart of many lines would flicker drawn stroke by stroke.
    HDC canvas = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
    HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
    FillRect(canvas, &area, GetSysColorBrush(COLOR_BTNFACE));
    // The font is the one WM_SETFONT stored, fetched back through WM_GETFONT. The previous font is
    // kept so it can be put back before the memory DC is deleted.
    HGDIOBJ oldFont = SelectObject(canvas, reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(canvas, &metrics);
    // The drawing measures its labels through this: the font's height in pixels, and a function
    // giving a text's width as GDI draws it on this canvas. The layout therefore fits the font the
    // texts are drawn in.
    const detail::ChartFont font{static_cast<int>(metrics.tmHeight), [canvas](const std::string& text) {
                                     const std::wstring wide = toWide(text);
                                     SIZE size{};
                                     GetTextExtentPoint32W(canvas, wide.c_str(), static_cast<int>(wide.size()), &size);
                                     return static_cast<int>(size.cx);
                                 }};
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    const auto drawing = detail::drawChart(detail::chartOf(control), area.right, area.bottom, font,
                                           {GetRValue(ink), GetGValue(ink), GetBValue(ink)});
    for (const auto& stroke : drawing.strokes) {
        // Each stroke gets its own pen, selected only while its polyline is drawn and deleted
        // after, so no pen outlives the paint.
        HPEN pen = CreatePen(PS_SOLID, stroke.width, gdiColour(stroke.colour));
        HGDIOBJ oldPen = SelectObject(canvas, pen);
        std::vector<POINT> points;
        points.reserve(stroke.points.size());
        for (const auto& point : stroke.points) points.push_back({point.x, point.y});
        Polyline(canvas, points.data(), static_cast<int>(points.size()));
        SelectObject(canvas, oldPen);
        DeleteObject(pen);
    }
    // Transparent mode lets each text leave the face colour behind it instead of boxing it.
    SetBkMode(canvas, TRANSPARENT);
    for (const auto& text : drawing.texts) {
        SetTextColor(canvas, gdiColour(text.colour));
        const std::wstring wide = toWide(text.text);
        TextOutW(canvas, text.at.x, text.at.y, wide.c_str(), static_cast<int>(wide.size()));
    }
    // WM_SETFOCUS and WM_KILLFOCUS invalidate the window, so this rectangle comes and goes with
    // the focus.
    if (GetFocus() == hwnd) DrawFocusRect(canvas, &area);
    BitBlt(dc, 0, 0, area.right, area.bottom, canvas, 0, 0, SRCCOPY);
    // The old bitmap and font are selected back before the bitmap and the DC are deleted.
    SelectObject(canvas, oldFont);
    SelectObject(canvas, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    EndPaint(hwnd, &paint);
}

LRESULT CALLBACK chartProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_PAINT and WM_GETOBJECT pass to DefWindowProcW while this pointer is null.
    auto* control = reinterpret_cast<NativeControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_SETFONT:
        // The class keeps its font in a window property. A nonzero low word of lParam asks for a
        // redraw.
        SetPropW(hwnd, L"KorvaxFont", reinterpret_cast<HANDLE>(wParam));
        if (LOWORD(lParam) != 0) InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(GetPropW(hwnd, L"KorvaxFont"));
    case WM_PAINT:
        if (control == nullptr) break;
        paint(hwnd, *control);
        return 0;
    case WM_ERASEBKGND: return 1;  // painted whole
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    // A click only takes the focus, which repaints the chart with the focus rectangle.
    case WM_LBUTTONDOWN: SetFocus(hwnd); return 0;
    // The break still hands the message on to DefWindowProcW after the property is removed.
    case WM_NCDESTROY: RemovePropW(hwnd, L"KorvaxFont"); break;
    case WM_GETOBJECT: {
        if (control == nullptr) break;
        // The name and description are computed when a tool asks, so it reads the current name and
        // the chart's current description. The role and state are fixed.
        const AccessibleLook look{.name = [control] { return toWide(control->accessibleName); },
                                  .description = [control] { return toWide(detail::chartOf(*control).description); },
                                  .role = ROLE_SYSTEM_CHART,
                                  .state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY};
        LRESULT answer = 0;
        if (answerAccessibility(hwnd, wParam, lParam, look, answer)) return answer;
        break;
    }
    default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

const wchar_t* chartClass() {
    // Registered on the first call only. If registration throws, the static is left uninitialised,
    // so a later call tries again.
    static const wchar_t* const name = [] {
        WNDCLASSEXW type{};
        type.cbSize = sizeof(type);
        // The window is redrawn whole on any resize, since the drawing is laid out for the client
        // area's size.
        type.style = CS_HREDRAW | CS_VREDRAW;
        type.lpfnWndProc = chartProc;
        type.hInstance = GetModuleHandleW(nullptr);
        type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        type.lpszClassName = L"KorvaxZuzizidu.Chart";
        if (RegisterClassExW(&type) == 0) throw std::runtime_error("the chart's window class could not be registered");
        return type.lpszClassName;
    }();
    return name;
}

// Called when the chart changes: the chart is repainted, and assistive tools are told that its
// description, which follows the chart's data, changed.
void chartChanged(NativeControl& chart) {
    InvalidateRect(chart.hwnd, nullptr, FALSE);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, chart.hwnd, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace korvax::toolkit::backend
