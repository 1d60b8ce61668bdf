// SPDX-License-Identifier: GPL-3.0-or-later
// Times a desktop program from outside, as a person at the screen meets it, on an X
// display without compositing:
//   start-up  from just before the program is started to its first painted window: the
//             last drawing in the watched area before the area stays still for a while;
//   Enter     from the key press (sent through the XTEST extension) to the last drawing
//             in the watched area that the press caused, repeated;
//   memory    the program's peak resident size (VmHWM) once its window has settled.
// Drawing is seen through the DAMAGE extension on the root window, which reports every
// rectangle drawn on the screen. The program gets nothing to tell it is watched.
//
//   ostrelix-observe [--presses=N] [--area=X,Y,W,H] [--trace] -- PROGRAM [ARGUMENTS...]
//
// --area is the watched area in screen pixels (default: the whole screen); the program
// is started in the present folder. --trace lists every rectangle drawn on stderr, with
// its time from the start and a star where it meets the area. Prints one line per figure:
//   startup_ms 231.4
//   peak_kb 61234
//   enter_ms 8.1 7.9 ... (one per press, in order)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Area {
    int x = 0, y = 0, w = 1 << 20, h = 1 << 20;
    bool Meets(const XRectangle& r) const {
        return r.x < x + w && x < r.x + r.width && r.y < y + h && y < r.y + r.height;
    }
};

class Observer {
  public:
    Observer(Display* display, const Area& area, bool trace)
        : display_(display), area_(area), trace_(trace), start_(Clock::now()) {
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) Fail("no DAMAGE extension");
        int event = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
            Fail("no XTEST extension");
        root_ = DefaultRootWindow(display_);
        damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
        XSync(display_, False);
        Drain();
    }

    // Waits for drawing in the area, at most `wait`, and then for the area to stay still
    // for `quiet`. Returns the time of the last drawing, or nothing drawn.
    bool LastDrawing(Clock::duration wait, Clock::duration quiet, Clock::time_point& last) {
        bool seen = false;
        const Clock::time_point deadline = Clock::now() + wait;
        for (;;) {
            const Clock::time_point until = seen ? last + quiet : deadline;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (XPending(display_) == 0) {
                if (left.count() <= 0) return seen;
                pollfd fd{ConnectionNumber(display_), POLLIN, 0};
                poll(&fd, 1, static_cast<int>(left.count()) + 1);
            }
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                const Clock::time_point now = Clock::now();
                if (event.type != damageEvent_ + XDamageNotify) continue;
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (trace_) {
                    std::fprintf(stderr, "%9.2f ms  %4d,%4d %4dx%-4d%s\n", Ms(now - start_),
                                 notify.area.x, notify.area.y, notify.area.width,
                                 notify.area.height, area_.Meets(notify.area) ? "  *" : "");
                }
                if (area_.Meets(notify.area)) {
                    seen = true;
                    last = now;
                }
            }
        }
    }

    void PressEnter() {
        const KeyCode key = XKeysymToKeycode(display_, XK_Return);
        XTestFakeKeyEvent(display_, key, True, CurrentTime);
        XTestFakeKeyEvent(display_, key, False, CurrentTime);
        XFlush(display_);
    }

    // Asks the window manager to activate the program's window, so that keys go to it.
    void Activate(pid_t pid) {
        const Atom clients = XInternAtom(display_, "_NET_CLIENT_LIST", False);
        const Atom wmPid = XInternAtom(display_, "_NET_WM_PID", False);
        const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        for (const Window window : WindowList(root_, clients)) {
            const std::vector<Window> owner = WindowList(window, wmPid, XA_CARDINAL);
            if (owner.empty() || static_cast<pid_t>(owner.front()) != pid) continue;
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = active;
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2;  // from a pager, as a person would
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &event);
            XSetInputFocus(display_, window, RevertToParent, CurrentTime);
            XFlush(display_);
            return;
        }
    }

    void Drain() {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "ostrelix-observe: %s\n", what);
        std::exit(2);
    }

  private:
    std::vector<Window> WindowList(Window window, Atom property, Atom type = XA_WINDOW) {
        std::vector<Window> list;
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, property, 0, 1024, False, type, &actual, &format,
                               &count, &after, &data) == Success &&
            data != nullptr && format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            list.assign(items, items + count);
        }
        if (data != nullptr) XFree(data);
        return list;
    }

    Display* display_;
    Area area_;
    bool trace_;
    Clock::time_point start_;
    Window root_ = None;
    Damage damage_ = None;
    int damageEvent_ = 0;
};

long PeakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    int presses = 20;
    bool trace = false;
    Area area;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
        if (std::strncmp(argv[first], "--presses=", 10) == 0) presses = std::atoi(argv[first] + 10);
        if (std::strcmp(argv[first], "--trace") == 0) trace = true;
        if (std::strncmp(argv[first], "--area=", 7) == 0 &&
            std::sscanf(argv[first] + 7, "%d,%d,%d,%d", &area.x, &area.y, &area.w, &area.h) != 4)
            Observer::Fail("--area=X,Y,W,H");
    }
    if (first >= argc)
        Observer::Fail("usage: ostrelix-observe [options] -- PROGRAM [ARGUMENTS...]");

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) Observer::Fail("cannot open the display");
    Observer observer(display, area, trace);

    const Clock::time_point launched = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) Observer::Fail("cannot start the program");
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    int status = 0;
    Clock::time_point painted;
    if (!observer.LastDrawing(std::chrono::seconds(30), std::chrono::milliseconds(300), painted) ||
        waitpid(pid, &status, WNOHANG) != 0) {
        kill(pid, SIGKILL);
        Observer::Fail("the program drew nothing in the watched area");
    }
    std::printf("startup_ms %.1f\n", Ms(painted - launched));
    std::printf("peak_kb %ld\n", PeakKilobytes(pid));
    std::fflush(stdout);

    observer.Activate(pid);
    Clock::time_point settled;
    observer.LastDrawing(std::chrono::milliseconds(500), std::chrono::milliseconds(300), settled);

    std::printf("enter_ms");
    for (int i = 0; i < presses; ++i) {
        observer.Drain();
        const Clock::time_point pressed = Clock::now();
        observer.PressEnter();
        Clock::time_point drawn;
        if (!observer.LastDrawing(std::chrono::seconds(5), std::chrono::milliseconds(200), drawn)) {
            std::printf(" -");
            continue;
        }
        std::printf(" %.2f", Ms(drawn - pressed));
    }
    std::printf("\n");

    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return 0;
}
