// Starts a program and prints the milliseconds until a top-level window with the given title is
// mapped on the X server, then ends the program and waits until the window is gone.
// Usage: window_shown TITLE PROGRAM [ARGUMENTS...]; prints nothing and exits with 1 when the
// window has not shown within 15 s.
//
// It sleeps on the server's events rather than asking over and over: a poller started every few
// milliseconds takes the processor from the program it times, and more so the slower that is.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// A window may be gone by the time it is asked about; that is no error here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool titled(Display* display, Window window, const char* title) {
    XTextProperty name{};
    if (XGetWMName(display, window, &name) == 0 || name.value == nullptr) return false;
    const bool same = std::strcmp(reinterpret_cast<const char*>(name.value), title) == 0;
    XFree(name.value);
    return same;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

bool anyShown(Display* display, const char* title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = viewable(display, children[i]) && titled(display, children[i], title);
    if (children != nullptr) XFree(children);
    return found;
}

// Waits up to the deadline for the next event from the server.
bool awaitEvent(Display* display, Clock::time_point deadline) {
    if (XPending(display) > 0) return true;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    timeval wait{static_cast<time_t>(left / 1000000), static_cast<suseconds_t>(left % 1000000)};
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(ConnectionNumber(display), &readable);
    return select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait) > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_shown TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const char* title = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_shown: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    // Top-level windows are the root's children: their mapping is reported on the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (program < 0) return 2;

    const auto deadline = start + std::chrono::seconds(15);
    bool shown = false;
    Clock::time_point shownAt{};
    while (!shown && awaitEvent(display, deadline)) {
        while (!shown && XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                // The title may come after the mapping: watch the window's properties too.
                XSelectInput(display, event.xmap.window, PropertyChangeMask);
                shown = titled(display, event.xmap.window, title);
            } else if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME) {
                shown = viewable(display, event.xproperty.window) && titled(display, event.xproperty.window, title);
            }
            if (shown) shownAt = Clock::now();
        }
    }
    if (shown) std::printf("%.1f\n", std::chrono::duration<double, std::milli>(shownAt - start).count());

    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    // The next start must not find this window still there.
    for (int i = 0; i < 500 && anyShown(display, title); ++i) usleep(10000);
    XCloseDisplay(display);
    return shown ? 0 : 1;
}
