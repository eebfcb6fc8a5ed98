// Starts a program under the X server of $DISPLAY and reports how long it took
// until its first top-level window was mapped and painted once, and the
// program's peak resident memory (VmHWM) at that moment. The program is then
// stopped. It sees nothing of the probe: the paint is observed through the
// X server's DAMAGE extension, so every program is measured the same way.
//
//   veltrane_startup_probe [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//
// Prints "<milliseconds> <VmHWM in kB>" on one line; exits 1 with a reason
// when the program ends or times out before it paints.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string &reason)
{
    std::fprintf(stderr, "veltrane_startup_probe: %s\n", reason.c_str());
    std::exit(1);
}

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    double timeoutSeconds = 30;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeoutSeconds = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc)
        fail("usage: veltrane_startup_probe [--timeout SECONDS] PROGRAM [ARGUMENTS...]");

    int screenNumber = 0;
    xcb_connection_t *x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x))
        fail("cannot connect to the X server of DISPLAY");
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the X server has no DAMAGE extension");
    Reply<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    // Told of every top-level window as it is created and mapped. The round
    // trip makes sure the server listens before the program starts.
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootEvents);
    Reply<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0)
        fail(std::string("cannot start ") + argv[first]);

    // A program creates its window long before it maps and paints it, so a
    // damage object made on creation sees the first paint. The window's
    // background is None: mapping alone damages nothing.
    std::set<xcb_window_t> created;
    std::set<xcb_window_t> mapped;
    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(timeoutSeconds));
    Clock::time_point painted{};
    while (painted == Clock::time_point{}) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail(std::string(argv[first]) + " ended before its window was painted");
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail(std::string(argv[first]) + " painted no window in time");
        }
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&fd, 1, 20);
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const Reply<xcb_generic_event_t> owned(event);
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (e->parent == root && created.insert(e->window).second) {
                    xcb_damage_create(x, xcb_generate_id(x), e->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(x);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (created.count(e->window))
                    mapped.insert(e->window);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (mapped.count(e->drawable)) {
                    painted = Clock::now();
                    break;
                }
            }
        }
        if (xcb_connection_has_error(x))
            fail("lost the connection to the X server");
    }

    // Held still while its peak is read.
    kill(pid, SIGSTOP);
    const long peakKb = peakResidentKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);

    const double ms = std::chrono::duration<double, std::milli>(painted - start).count();
    std::printf("%.2f %ld\n", ms, peakKb);
    return 0;
}
