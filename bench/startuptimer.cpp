// Times programs from exec to their first window being mapped, and their peak memory, on the X
// display in $DISPLAY. It listens for the map on the root window, so no polling adds noise; the
// programs run in turn, round after round, so that a drift of the machine hits all alike.
//   startuptimer [-n ROUNDS] NAME=PROGRAM ...
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultRounds = 21;
constexpr int WarmUpRounds = 2;
constexpr int MapTimeoutMs = 20000;
constexpr int ExitTimeoutMs = 5000;
constexpr int ExitPollMs = 2;
constexpr double KilobytesPerMegabyte = 1024.0;

struct Program {
    std::string name;
    std::string path;
    std::vector<double> startMs;
    std::vector<double> peakMb;
};

struct Atoms {
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;
};

struct Run {
    double startMs = 0;
    double peakMb = 0;
};

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The process id a window names in _NET_WM_PID, or 0.
pid_t windowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return 0;
    return pid_t(*static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())));
}

pid_t start(const std::string& path)
{
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Asks the window to close as a window manager would, so that the program ends as when a user
// closes it (and leaves no lock behind for the next start).
void askToClose(xcb_connection_t* connection, xcb_window_t window, const Atoms& atoms)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.protocols;
    message.data.data32[0] = atoms.deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Waits for the program to end, ending it by force if it does not; its peak memory in MB.
double reap(pid_t pid, bool force)
{
    int status = 0;
    rusage usage{};
    const Clock::time_point t0 = Clock::now();
    while (!force && wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (msSince(t0) > ExitTimeoutMs) force = true;
        poll(nullptr, 0, ExitPollMs);
    }
    if (force) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
    }
    return double(usage.ru_maxrss) / KilobytesPerMegabyte;
}

// Starts the program, waits for a top-level window of its own to be mapped, then ends it.
bool timeOnce(xcb_connection_t* connection, const Atoms& atoms, const Program& program, Run& run)
{
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = start(program.path);
    if (pid < 0) return false;
    bool mapped = false;
    xcb_window_t window = XCB_WINDOW_NONE;
    const int fd = xcb_get_file_descriptor(connection);
    while (!mapped && msSince(t0) < MapTimeoutMs) {
        pollfd wait{fd, POLLIN, 0};
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) return false;  // died before its window
            poll(&wait, 1, 1);
            continue;
        }
        if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect) {
                const double at = msSince(t0);
                if (windowPid(connection, map->window, atoms.pid) == pid) {
                    run.startMs = at;
                    window = map->window;
                    mapped = true;
                }
            }
        }
        std::free(event);
    }
    if (mapped) askToClose(connection, window, atoms);
    run.peakMb = reap(pid, !mapped);
    return mapped;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = DefaultRounds;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        const auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "usage: %s [-n ROUNDS] NAME=PROGRAM ...\n", argv[0]);
            return 2;
        }
        programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}});
    }
    if (programs.empty()) {
        std::fprintf(stderr, "usage: %s [-n ROUNDS] NAME=PROGRAM ...\n", argv[0]);
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "No X display: set DISPLAY to a running X server.\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    Atoms atoms;
    atoms.pid = atom(connection, "_NET_WM_PID");
    atoms.protocols = atom(connection, "WM_PROTOCOLS");
    atoms.deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    xcb_flush(connection);

    for (int round = 0; round < WarmUpRounds + rounds; ++round) {
        for (Program& program : programs) {
            Run run;
            if (!timeOnce(connection, atoms, program, run)) {
                std::fprintf(stderr, "%s: no window was mapped\n", program.name.c_str());
                return 1;
            }
            if (round < WarmUpRounds) continue;
            program.startMs.push_back(run.startMs);
            program.peakMb.push_back(run.peakMb);
        }
    }
    xcb_disconnect(connection);

    std::printf("%d rounds, programs in turn; whole-process figures, medians\n", rounds);
    std::printf("%-14s %10s %10s %10s %10s", "program", "start ms", "min ms", "max ms", "peak MB");
    for (const Program& floor : programs) std::printf("  %14s", ("/ " + floor.name).c_str());
    std::printf("\n");
    for (const Program& program : programs) {
        const double start = median(program.startMs);
        const double peak = median(program.peakMb);
        std::printf("%-14s %10.1f %10.1f %10.1f %10.1f", program.name.c_str(), start,
                    *std::min_element(program.startMs.begin(), program.startMs.end()),
                    *std::max_element(program.startMs.begin(), program.startMs.end()), peak);
        for (const Program& floor : programs) {
            std::printf("  %5.3f %+6.1fMB", start / median(floor.startMs),
                        peak - median(floor.peakMb));
        }
        std::printf("\n");
    }
    return 0;
}
