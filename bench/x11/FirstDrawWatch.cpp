// first_draw_watch: starts a program on an X display and times, from
// outside, its window's map and first drawing as the X server sees them.
// The same watcher serves a Qt program on Xvfb and a Windows program under
// Wine, so both sides of a comparison are timed the same way.
//
//   first_draw_watch [--min-size W,H] [--quiet MS] [--click X,Y,CW,CH] -- PROGRAM ARGS...
//
// Every window made on the root (a top-level without a window manager) gets
// a DAMAGE object as it is created. A window counts once it is mapped and at
// least W x H (default 120 x 120). Printed, in milliseconds from the fork:
//   map_ms     the window mapped
//   draw_ms    the X server's first drawing into it after the map
//   drawn_ms   its last drawing before MS (default 300) ms without any
//   peak_rss_kb  the process's peak resident memory then (VmHWM of the
//                window's _NET_WM_PID, else of the forked process)
// With --click, once the window is drawn, the pointer clicks at X,Y of its
// client area (CW x CH pixels; the frame Wine draws itself is what the X
// window has around it), and the next such window is timed from the click:
//   click_map_ms, click_draw_ms, click_drawn_ms, click_peak_rss_kb.
// Then the program is ended (SIGTERM, then SIGKILL after 3 s).
//
// The DAMAGE and XTEST requests are written by hand on libxcb's generic
// request path, so that only libxcb's own development files are needed.

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>
#include <signal.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>

namespace {

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

pid_t started = 0; // the program, once forked

// Ends the program too, so that a failed run leaves nothing behind.
[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "first_draw_watch: %s\n", what);
    if (started > 0) {
        kill(started, SIGKILL);
        waitpid(started, nullptr, 0);
    }
    std::exit(1);
}

struct Extension {
    std::uint8_t major = 0;
    std::uint8_t firstEvent = 0;
};

Extension QueryExtension(xcb_connection_t* x, const char* name)
{
    xcb_query_extension_reply_t* reply =
        xcb_query_extension_reply(x, xcb_query_extension(x, std::strlen(name), name), nullptr);
    if (!reply || !reply->present)
        Fail("the X server lacks an extension this needs (DAMAGE, XTEST)");
    const Extension ext{reply->major_opcode, reply->first_event};
    std::free(reply);
    return ext;
}

// Sends one request of `words` 32-bit words whose first byte is the
// extension's major opcode and second its minor opcode.
unsigned SendRaw(xcb_connection_t* x, std::uint32_t* request, int words, bool hasReply)
{
    iovec parts[3]; // xcb_send_request needs two spare entries before the request
    parts[2].iov_base = request;
    parts[2].iov_len = static_cast<std::size_t>(words) * 4;
    xcb_protocol_request_t info{1, nullptr, static_cast<std::uint8_t>(request[0] & 0xff),
                                static_cast<std::uint8_t>(hasReply ? 0 : 1)};
    return xcb_send_request(x, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &info);
}

std::uint32_t Header(std::uint8_t major, std::uint8_t minor, int words)
{
    return major | (minor << 8) | (static_cast<std::uint32_t>(words) << 16);
}

void DamageQueryVersion(xcb_connection_t* x, const Extension& damage)
{
    std::uint32_t request[3] = {Header(damage.major, 0, 3), 1, 1};
    const unsigned sequence = SendRaw(x, request, 3, true);
    xcb_generic_error_t* error = nullptr;
    void* reply = xcb_wait_for_reply(x, sequence, &error);
    std::free(error);
    if (!reply)
        Fail("DAMAGE version query failed");
    std::free(reply);
}

void DamageCreate(xcb_connection_t* x, const Extension& damage, xcb_window_t window)
{
    // Level 0: a report for each drawing, so that nothing needs subtracting.
    std::uint32_t request[4] = {Header(damage.major, 1, 4), xcb_generate_id(x), window, 0};
    SendRaw(x, request, 4, false);
}

void FakeInput(xcb_connection_t* x, const Extension& xtest, std::uint8_t type, std::uint8_t detail,
               xcb_window_t root, int rootX, int rootY)
{
    std::uint32_t request[9] = {Header(xtest.major, 2, 9), static_cast<std::uint32_t>(type | (detail << 8)), 0, root, 0, 0,
                                static_cast<std::uint16_t>(rootX) | (static_cast<std::uint32_t>(rootY & 0xffff) << 16),
                                0, 0};
    SendRaw(x, request, 9, false);
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

pid_t WindowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netWmPid)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

long PeakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

struct Window {
    int x = 0, y = 0, width = 0, height = 0;
    bool mapped = false;
    double mappedAt = 0;
};

// What one timed window gave.
struct Timing {
    xcb_window_t window = XCB_NONE;
    double mapMs = -1, drawMs = -1, drawnMs = -1;
    long peakKb = -1;
};

} // namespace

int main(int argc, char** argv)
{
    int minWidth = 120, minHeight = 120, quietMs = 300, timeoutMs = 30000;
    int clickX = -1, clickY = -1, clientWidth = 0, clientHeight = 0;
    int arg = 1;
    for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg) {
        if (!std::strcmp(argv[arg], "--min-size") && arg + 1 < argc)
            std::sscanf(argv[++arg], "%d,%d", &minWidth, &minHeight);
        else if (!std::strcmp(argv[arg], "--quiet") && arg + 1 < argc)
            quietMs = std::atoi(argv[++arg]);
        else if (!std::strcmp(argv[arg], "--click") && arg + 1 < argc)
            std::sscanf(argv[++arg], "%d,%d,%d,%d", &clickX, &clickY, &clientWidth, &clientHeight);
        else
            Fail("usage: first_draw_watch [--min-size W,H] [--quiet MS] [--click X,Y,CW,CH] -- PROGRAM ARGS...");
    }
    if (arg + 1 >= argc)
        Fail("no program given");
    char** program = argv + arg + 1;

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        Fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const Extension damage = QueryExtension(x, "DAMAGE");
    const Extension xtest = clickX >= 0 ? QueryExtension(x, "XTEST") : Extension{};
    DamageQueryVersion(x, damage);
    const xcb_atom_t netWmPid = Atom(x, "_NET_WM_PID");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // the mask is in force

    const double launched = NowMs();
    const pid_t child = fork();
    if (child < 0)
        Fail("cannot fork");
    if (child == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    started = child;

    std::map<xcb_window_t, Window> windows;
    Timing timings[2];
    int phase = 0; // 0: the first window; 1: the window the click opens
    double phaseStart = launched;
    double lastDrawing = -1;
    bool done = false;
    const int phases = clickX >= 0 ? 2 : 1;
    while (!done) {
        int wait = 100;
        if (lastDrawing >= 0)
            wait = std::max(0, static_cast<int>(lastDrawing + quietMs - NowMs()) + 1);
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            poll(&fd, 1, wait);
            event = xcb_poll_for_event(x);
        }
        if (xcb_connection_has_error(x))
            Fail("the X connection broke");
        const double now = NowMs();
        if (!event) {
            if (lastDrawing >= 0 && now >= lastDrawing + quietMs) {
                Timing& t = timings[phase];
                t.drawnMs = lastDrawing - phaseStart;
                const pid_t pid = WindowPid(x, t.window, netWmPid);
                t.peakKb = PeakRssKb(pid > 0 ? pid : child);
                lastDrawing = -1;
                if (++phase == phases) {
                    done = true;
                } else {
                    const Window& w = windows[t.window];
                    const int border = (w.width - clientWidth) / 2;
                    const int top = w.height - clientHeight - border;
                    const int px = w.x + border + clickX, py = w.y + top + clickY;
                    FakeInput(x, xtest, XCB_MOTION_NOTIFY, 0, root, px, py);
                    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
                    usleep(50000);
                    phaseStart = NowMs();
                    FakeInput(x, xtest, XCB_BUTTON_PRESS, 1, root, px, py);
                    FakeInput(x, xtest, XCB_BUTTON_RELEASE, 1, root, px, py);
                    xcb_flush(x);
                }
            }
            if (now - launched > timeoutMs)
                Fail("no window drawn in time");
            if (waitpid(child, nullptr, WNOHANG) == child) {
                started = 0;
                Fail("the program ended before its window was drawn");
            }
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (e->parent == root) {
                windows[e->window] = {e->x, e->y, e->width, e->height, false, 0};
                DamageCreate(x, damage, e->window);
                xcb_flush(x);
            }
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            const auto it = windows.find(e->window);
            if (it != windows.end()) {
                it->second.x = e->x;
                it->second.y = e->y;
                it->second.width = e->width;
                it->second.height = e->height;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const auto it = windows.find(e->window);
            if (it != windows.end()) {
                it->second.mapped = true;
                it->second.mappedAt = now;
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
            const auto it = windows.find(e->window);
            if (it != windows.end())
                it->second.mapped = false;
        } else if (type == XCB_DESTROY_NOTIFY) {
            windows.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
        } else if (type == damage.firstEvent) {
            // DamageNotify: the drawable is the second word.
            xcb_window_t drawable;
            std::memcpy(&drawable, reinterpret_cast<const char*>(event) + 4, 4);
            const auto it = windows.find(drawable);
            Timing& t = timings[phase];
            if (it != windows.end() && it->second.mapped && it->second.width >= minWidth &&
                it->second.height >= minHeight && (t.window == XCB_NONE || t.window == drawable) &&
                (phase == 0 || drawable != timings[0].window)) {
                if (t.window == XCB_NONE) {
                    t.window = drawable;
                    t.mapMs = it->second.mappedAt - phaseStart;
                    t.drawMs = now - phaseStart;
                }
                lastDrawing = now;
            }
        }
        std::free(event);
    }

    std::printf("map_ms=%.1f draw_ms=%.1f drawn_ms=%.1f peak_rss_kb=%ld", timings[0].mapMs, timings[0].drawMs,
                timings[0].drawnMs, timings[0].peakKb);
    if (phases == 2)
        std::printf(" click_map_ms=%.1f click_draw_ms=%.1f click_drawn_ms=%.1f click_peak_rss_kb=%ld",
                    timings[1].mapMs, timings[1].drawMs, timings[1].drawnMs, timings[1].peakKb);
    std::printf("\n");
    std::fflush(stdout);

    kill(child, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return 0;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 0;
}
