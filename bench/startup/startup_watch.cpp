// Start-up as a user sees it, on an X server: the time from exec to the first
// top-level window whose pixels are drawn, and to the window that follows the
// dismissed ones (each dismissed by a key press as soon as it is painted),
// with the program's peak memory (VmHWM) at each, and the time from the
// first window's map to its first drawn picture; a bare Qt window is started
// in the same rounds, alternating, as the floor.
//
//   startup_watch PROGRAM FLOOR_PROGRAM [ROUNDS]
//
// PROGRAM's first painted window gets Return, its second Escape; its third is
// the menu. Prints the medians (and the highest menu peak) as `name: value
// unit` lines; with STARTUP_WATCH_VERBOSE set, every painted window as it
// comes. ROUNDS 0 runs each program once to its last window and prints
// nothing (a program run under a profiler: see startup_order.sh);
// STARTUP_WATCH_WAIT_S sets how long a run may take (20 s).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// A memory figure of a process's status (VmHWM: peak resident) in megabytes.
double statusMb(pid_t pid, const char* field = "VmHWM:")
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtod(line.c_str() + std::strlen(field), nullptr) / 1024.0;
    return -1;
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows vanish while watched

struct Run {
    bool ok = false;
    double firstMs = 0, firstPeakMb = 0;  // the first painted window
    double firstPaintMs = 0;              // its map to its first picture
    double lastMs = 0, lastPeakMb = 0;    // the window after the dismissed ones
};

class Watcher {
public:
    explicit Watcher(Display* dpy) : dpy_(dpy), root_(DefaultRootWindow(dpy))
    {
        int errorBase = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &errorBase)) {
            std::fprintf(stderr, "startup_watch: the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        int a, b, c, d;
        if (!XTestQueryExtension(dpy_, &a, &b, &c, &d)) {
            std::fprintf(stderr, "startup_watch: the X server has no XTEST extension\n");
            std::exit(1);
        }
        XSetErrorHandler(ignoreXErrors);
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        XSync(dpy_, False);
    }

    // Starts the program and follows its top-level windows until the one
    // after `dismiss.size()` dismissed windows is painted.
    Run run(const std::string& program, const std::vector<KeySym>& dismiss)
    {
        XSync(dpy_, True);  // forget what earlier runs left
        Run result;
        const double start = nowMs();
        const pid_t pid = fork();
        if (pid == 0) {
            // The program's own messages are not the bench's output.
            if (!verbose_) {
                freopen("/dev/null", "w", stdout);
                freopen("/dev/null", "w", stderr);
            }
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::map<Window, Damage> watched;
        std::set<Window> painted;
        std::map<Window, double> mappedAt;
        const double giveUpAt = start + waitMs_;
        bool done = false, ended = false;
        while (!done) {
            while (!done && XPending(dpy_)) {
                XEvent ev;
                XNextEvent(dpy_, &ev);
                if (ev.type == CreateNotify && ev.xcreatewindow.parent == root_) {
                    const Window w = ev.xcreatewindow.window;
                    watched[w] = XDamageCreate(dpy_, w, XDamageReportNonEmpty);
                } else if (ev.type == MapNotify && watched.count(ev.xmap.window)) {
                    mappedAt.emplace(ev.xmap.window, nowMs() - start);
                } else if (ev.type == DestroyNotify) {
                    watched.erase(ev.xdestroywindow.window);
                } else if (ev.type == damageEvent_ + XDamageNotify) {
                    const auto* de = reinterpret_cast<XDamageNotifyEvent*>(&ev);
                    XDamageSubtract(dpy_, de->damage, None, None);
                    const Window w = de->drawable;
                    if (painted.count(w) || !watched.count(w) || !drawn(w))
                        continue;
                    const double at = nowMs() - start;
                    const double peak = statusMb(pid);
                    const std::size_t index = painted.size();
                    painted.insert(w);
                    if (index == 0) {
                        result.firstMs = at;
                        result.firstPeakMb = peak;
                        const auto mapped = mappedAt.find(w);
                        result.firstPaintMs = at - (mapped != mappedAt.end() ? mapped->second : at);
                    }
                    if (verbose_)
                        std::fprintf(stderr, "%8.1f ms  %5.1f MB now, %5.1f MB peak: %s\n", at,
                                     statusMb(pid, "VmRSS:"), peak, name(w).c_str());
                    if (index < dismiss.size()) {
                        press(w, dismiss[index]);
                    } else {
                        result.lastMs = at;
                        result.lastPeakMb = peak;
                        result.ok = true;
                        done = true;
                    }
                }
            }
            if (done)
                break;
            const double left = giveUpAt - nowMs();
            ended = waitpid(pid, nullptr, WNOHANG) == pid;
            if (left <= 0 || ended) {
                std::fprintf(stderr, "startup_watch: %s ended or showed no window in time\n", program.c_str());
                break;
            }
            pollfd pfd{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&pfd, 1, static_cast<int>(std::min(left, 100.0)));
        }
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        for (const auto& [w, damage] : watched)
            XDamageDestroy(dpy_, damage);
        XSync(dpy_, True);
        return result;
    }

    bool verbose_ = std::getenv("STARTUP_WATCH_VERBOSE") != nullptr;
    double waitMs_ = std::getenv("STARTUP_WATCH_WAIT_S") ? std::atof(std::getenv("STARTUP_WATCH_WAIT_S")) * 1000 : 20000;

private:
    std::string name(Window w)
    {
        char* text = nullptr;
        std::string result = "(unnamed)";
        if (XFetchName(dpy_, w, &text) && text) {
            result = text;
            XFree(text);
        }
        return result;
    }

    // Mapped, and its pixels are not all one colour: the program has drawn it.
    bool drawn(Window w)
    {
        XWindowAttributes attrs{};
        if (!XGetWindowAttributes(dpy_, w, &attrs) || attrs.map_state != IsViewable || attrs.width < 2 ||
            attrs.height < 2)
            return false;
        XImage* image = XGetImage(dpy_, w, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const unsigned long first = XGetPixel(image, 0, 0);
        bool varied = false;
        for (int y = 0; y < attrs.height && !varied; y += 3)
            for (int x = 0; x < attrs.width && !varied; x += 3)
                varied = XGetPixel(image, x, y) != first;
        XDestroyImage(image);
        return varied;
    }

    void press(Window w, KeySym key)
    {
        const KeyCode code = XKeysymToKeycode(dpy_, key);
        XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        XFlush(dpy_);
    }

    Display* dpy_;
    Window root_;
    int damageEvent_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_watch PROGRAM FLOOR_PROGRAM [ROUNDS]\n");
        return 2;
    }
    const std::string program = argv[1], floor = argv[2];
    const int rounds = argc > 3 ? std::max(0, std::atoi(argv[3])) : 15;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startup_watch: no X display\n");
        return 1;
    }
    Watcher watcher(dpy);
    const std::vector<KeySym> signIn{XK_Return, XK_Escape};
    std::vector<double> first, menu, firstPeak, menuPeak, bare, firstPaint, barePaint;
    // The first round warms the file cache and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const Run p = watcher.run(program, signIn);
        const Run f = watcher.run(floor, {});
        if (!p.ok || !f.ok)
            return 1;
        if (round == 0)
            continue;
        first.push_back(p.firstMs);
        firstPeak.push_back(p.firstPeakMb);
        menu.push_back(p.lastMs);
        menuPeak.push_back(p.lastPeakMb);
        bare.push_back(f.lastMs);
        firstPaint.push_back(p.firstPaintMs);
        barePaint.push_back(f.firstPaintMs);
    }
    if (rounds == 0)
        return 0;
    std::printf("startup_to_first_window_ms: %.1f ms\n", median(first));
    std::printf("startup_to_menu_ms: %.1f ms\n", median(menu));
    std::printf("startup_floor_ms: %.1f ms\n", median(bare));
    std::printf("logo_paint_ms: %.1f ms\n", median(firstPaint));
    std::printf("floor_paint_ms: %.1f ms\n", median(barePaint));
    std::printf("startup_peak_mb: %.1f MB\n", median(firstPeak));
    std::printf("menu_peak_mb: %.1f MB\n", median(menuPeak));
    std::printf("menu_peak_max_mb: %.1f MB\n", *std::max_element(menuPeak.begin(), menuPeak.end()));
    XCloseDisplay(dpy);
    return 0;
}
