// Times programs on the X display in $DISPLAY: from exec to their first window mapped and to its
// first paint, and their peak memory. It listens to the X server (map events on the root window,
// and every rectangle drawn on the screen, from a damage on the root opened before the exec), so
// no polling adds noise; the programs run in turn, round after round, so that a drift of the
// machine hits all alike.
// A window is painted at the last rectangle drawn inside it before the screen there stays still
// for a while: the end of its paint burst. The program's CPU time and peak memory are read then.
// Beside it the tool still reports what it used to call painted: the first damage of a Damage
// object made on the window at its map, which the X server reports at once for the whole window,
// drawn or not (the map plus one round trip), and the peak memory by then.
//   startuptimer [-n ROUNDS] [-c X,Y] [-d X,Y,MOTIONS,HZ] [-r] NAME=PROGRAM ...
// -c clicks at X,Y of the first window once it is painted, and times the click to the next
//    window of the program mapped and painted.
// -d then presses at X,Y of that window (after its first deal), moves the pointer MOTIONS times
//    at HZ per second and releases; the program's CPU time per motion is reported.
// -r prints one line per figure: NAME FIGURE MEDIAN MIN MAX.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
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
constexpr int FirstDealWaitMs = 1500;  // a game window deals one second after it opens
constexpr int SettleMs = 300;
// The screen inside a window stays this still after the last rectangle of its paint burst.
constexpr int BurstQuietMs = 250;
constexpr double KilobytesPerMegabyte = 1024.0;
constexpr double DragRadiusX = 120, DragRadiusY = 60;
constexpr double DragTurnMotions = 200;  // motions per turn of the figure the pointer draws

struct Program {
    std::string name;
    std::string path;
    std::map<std::string, std::vector<double>> figures;
};

struct Atoms {
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;
};

// The peak resident memory of a running process so far (VmHWM), in MB; 0 where unreadable.
double peakMbSoFar(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / KilobytesPerMegabyte;
    }
    return 0;
}

struct Options {
    int rounds = DefaultRounds;
    bool click = false;
    int clickX = 0, clickY = 0;
    bool drag = false;
    int dragX = 0, dragY = 0, motions = 0, hz = 0;
    bool raw = false;
};

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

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

// A thread's time on CPU so far, in microseconds; 0 where it cannot be read.
double threadMicroseconds(const std::string& task)
{
    std::ifstream stat(task + "/schedstat");
    double ns = 0;
    return stat >> ns ? ns / 1000.0 : 0;
}

// The time on CPU so far of all the process's threads, or of its main thread alone.
double cpuMicroseconds(pid_t pid, bool mainThreadOnly = false)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (mainThreadOnly) return threadMicroseconds(tasks + "/" + std::to_string(pid));
    double total = 0;
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        total += threadMicroseconds(tasks + "/" + entry->d_name);
    }
    closedir(dir);
    return total;
}

void sleepUntil(Clock::time_point when)
{
    const auto left = when - Clock::now();
    if (left <= Clock::duration::zero()) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec wait{time_t(ns / 1000000000), long(ns % 1000000000)};
    nanosleep(&wait, nullptr);
}

// A rectangle in root coordinates.
struct RootRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool meets(const xcb_rectangle_t& r) const
    {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

// One run of one program: its windows as they map and paint.
class Session {
public:
    Session(xcb_connection_t* connection, const Atoms& atoms, std::uint8_t damageEvent)
        : connection_(connection), atoms_(atoms), damageEvent_(damageEvent)
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }

    pid_t pid = 0;
    Clock::time_point t0;

    struct Window {
        xcb_window_t id = XCB_WINDOW_NONE;
        double mappedMs = -1;
        double damageMadeMs = -1;  // the first damage of the window's own Damage object
        xcb_damage_damage_t damage = XCB_NONE;
        double peakMbAtDamageMade = 0;
        RootRect area;
        double firstDrawnMs = -1;  // rectangles drawn inside it on the root
        double lastDrawnMs = -1;
        double cpuMsAtLastDrawn = 0;
    };
    std::vector<Window> windows;

    // Every rectangle drawn on the screen is reported from now until unwatchRoot().
    void watchRoot()
    {
        unwatchRoot();
        rootDamage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, rootDamage_, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // The server has the damage before anything is started.
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    void unwatchRoot()
    {
        if (rootDamage_ == XCB_NONE) return;
        xcb_damage_destroy(connection_, rootDamage_);
        xcb_flush(connection_);
        rootDamage_ = XCB_NONE;
    }

    // Handles events until `done` holds or the time runs out; false on a timeout or a death.
    template <class Done>
    bool pump(Done done, int timeoutMs)
    {
        const Clock::time_point begin = Clock::now();
        const int fd = xcb_get_file_descriptor(connection_);
        while (!done()) {
            if (msSince(begin) > timeoutMs) return false;
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (!event) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    pid = 0;
                    return false;
                }
                pollfd wait{fd, POLLIN, 0};
                poll(&wait, 1, 1);
                continue;
            }
            handle(event);
            std::free(event);
        }
        return true;
    }

    void handle(const xcb_generic_event_t* event)
    {
        const double at = msSince(t0);
        const int type = event->response_type & ~0x80;
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->override_redirect || windowPid(connection_, map->window, atoms_.pid) != pid)
                return;
            Window window;
            window.id = map->window;
            window.mappedMs = at;
            window.damage = xcb_generate_id(connection_);
            window.area = geometryOf(map->window);
            xcb_damage_create(connection_, window.damage, map->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection_);
            windows.push_back(window);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            // Top-level windows are the root's children: their place is in root coordinates.
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            for (Window& window : windows) {
                if (window.id == configure->window)
                    window.area = {configure->x, configure->y, configure->width, configure->height};
            }
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            if (damage->damage == rootDamage_) {
                // The topmost window the rectangle falls in is the one drawn on.
                for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
                    if (!it->area.meets(damage->area)) continue;
                    if (it->firstDrawnMs < 0) it->firstDrawnMs = at;
                    it->lastDrawnMs = at;
                    it->cpuMsAtLastDrawn = cpuMicroseconds(pid) / 1000.0;
                    break;
                }
                return;
            }
            for (Window& window : windows) {
                if (window.damage != damage->damage) continue;
                if (window.damageMadeMs < 0) {
                    window.damageMadeMs = at;
                    window.peakMbAtDamageMade = peakMbSoFar(pid);
                }
                xcb_damage_subtract(connection_, window.damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection_);
            }
        }
    }

    // The window's own Damage object has reported, and its paint burst is over.
    bool painted(std::size_t index) const
    {
        return windows.size() > index && windows[index].damageMadeMs >= 0 &&
               windows[index].lastDrawnMs >= 0 &&
               msSince(t0) - windows[index].lastDrawnMs >= BurstQuietMs;
    }

    // The root position of a point of a window.
    std::pair<int, int> onRoot(xcb_window_t window, int x, int y)
    {
        Reply<xcb_translate_coordinates_reply_t> reply(
            xcb_translate_coordinates_reply(
                connection_,
                xcb_translate_coordinates(connection_, window, root_, std::int16_t(x),
                                          std::int16_t(y)),
                nullptr),
            &std::free);
        return reply ? std::pair<int, int>(reply->dst_x, reply->dst_y) : std::pair<int, int>();
    }

    void fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0)
    {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, std::int16_t(x),
                            std::int16_t(y), 0);
        xcb_flush(connection_);
    }

    void pointerTo(int x, int y) { fake(XCB_MOTION_NOTIFY, 0, x, y); }

    void click(int x, int y)
    {
        pointerTo(x, y);
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
    }

    // Asks a window to close as a window manager would, so that the program ends as when a user
    // closes it (and leaves no lock behind for the next start).
    void askToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atoms_.protocols;
        message.data.data32[0] = atoms_.deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

    void forget()
    {
        unwatchRoot();
        for (const Window& window : windows) xcb_damage_destroy(connection_, window.damage);
        xcb_flush(connection_);
        windows.clear();
    }

private:
    RootRect geometryOf(xcb_window_t window)
    {
        Reply<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr),
            &std::free);
        if (!reply) return {};
        const auto [x, y] = onRoot(window, 0, 0);
        return {x, y, reply->width, reply->height};
    }

    xcb_connection_t* connection_;
    const Atoms& atoms_;
    std::uint8_t damageEvent_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_damage_damage_t rootDamage_ = XCB_NONE;
};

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

struct DragCpu {
    double all, mainThread;  // µs per motion
};

// Drags with the real pointer from the point, round a figure eight, and back; CPU per motion.
DragCpu dragCpuPerMotion(Session& session, xcb_window_t window, const Options& options)
{
    const auto [x0, y0] = session.onRoot(window, options.dragX, options.dragY);
    session.pointerTo(x0, y0);
    session.fake(XCB_BUTTON_PRESS, 1);
    const auto period = std::chrono::nanoseconds(1000000000LL / options.hz);
    const double cpu0 = cpuMicroseconds(session.pid);
    const double main0 = cpuMicroseconds(session.pid, true);
    Clock::time_point next = Clock::now();
    for (int i = 1; i <= options.motions; ++i) {
        const double turn = 2 * M_PI * i / DragTurnMotions;
        session.pointerTo(x0 + int(std::lround(DragRadiusX * std::sin(turn))),
                          y0 + int(std::lround(DragRadiusY * std::sin(2 * turn))));
        next += period;
        sleepUntil(next);
    }
    // Whatever the last motions asked for is painted before the figure is read.
    session.pump([] { return false; }, SettleMs);
    const double cpu = cpuMicroseconds(session.pid) - cpu0;
    const double main = cpuMicroseconds(session.pid, true) - main0;
    session.pointerTo(x0, y0);
    session.fake(XCB_BUTTON_RELEASE, 1);
    return {cpu / options.motions, main / options.motions};
}

// One run of a program; false when a window it should show never came.
bool runOnce(Session& session, const Program& program, const Options& options,
             std::map<std::string, double>& run, double& peakMb)
{
    session.watchRoot();
    session.t0 = Clock::now();
    session.pid = start(program.path);
    if (session.pid < 0) return false;
    bool ok = session.pump([&] { return session.painted(0); }, MapTimeoutMs);
    if (ok) {
        const Session::Window& window = session.windows[0];
        run["mapped ms"] = window.mappedMs;
        run["damage made ms"] = window.damageMadeMs;
        run["painted ms"] = window.lastDrawnMs;
        run["cpu to painted ms"] = window.cpuMsAtLastDrawn;
        run["peak MB at damage made"] = window.peakMbAtDamageMade;
        run["peak MB at painted"] = peakMbSoFar(session.pid);
    }
    if (ok && options.click) {
        session.pump([] { return false; }, SettleMs);
        const auto [x, y] = session.onRoot(session.windows[0].id, options.clickX, options.clickY);
        session.watchRoot();
        const double clicked = msSince(session.t0);
        const double cpu0 = cpuMicroseconds(session.pid) / 1000.0;
        session.click(x, y);
        ok = session.pump([&] { return session.painted(1); }, MapTimeoutMs);
        if (ok) {
            const Session::Window& window = session.windows[1];
            run["open mapped ms"] = window.mappedMs - clicked;
            run["open damage made ms"] = window.damageMadeMs - clicked;
            run["open painted ms"] = window.lastDrawnMs - clicked;
            run["open map to painted ms"] = window.lastDrawnMs - window.mappedMs;
            run["open cpu to painted ms"] = window.cpuMsAtLastDrawn - cpu0;
        }
        session.unwatchRoot();
    }
    if (ok && options.click && options.drag) {
        session.pump([] { return false; }, FirstDealWaitMs);
        const DragCpu cpu = dragCpuPerMotion(session, session.windows[1].id, options);
        run["drag cpu us/motion"] = cpu.all;
        run["drag main thread us/motion"] = cpu.mainThread;
    }
    const pid_t pid = session.pid;
    if (ok) {
        for (auto it = session.windows.rbegin(); it != session.windows.rend(); ++it) {
            session.askToClose(it->id);
            poll(nullptr, 0, ExitPollMs);
        }
    }
    session.forget();
    if (pid > 0) peakMb = reap(pid, !ok);
    return ok;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool parseInts(const char* text, std::vector<int*> into)
{
    std::string rest = text;
    for (int* value : into) {
        if (rest.empty()) return false;
        const auto comma = rest.find(',');
        *value = std::atoi(rest.substr(0, comma).c_str());
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    return rest.empty();
}

int usage(const char* self)
{
    std::fprintf(
        stderr, "usage: %s [-n ROUNDS] [-c X,Y] [-d X,Y,MOTIONS,HZ] [-r] NAME=PROGRAM ...\n", self);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc) {
            options.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "-c" && i + 1 < argc) {
            options.click = parseInts(argv[++i], {&options.clickX, &options.clickY});
            if (!options.click) return usage(argv[0]);
        } else if (arg == "-d" && i + 1 < argc) {
            options.drag = parseInts(
                argv[++i], {&options.dragX, &options.dragY, &options.motions, &options.hz});
            if (!options.drag || options.motions < 1 || options.hz < 1) return usage(argv[0]);
        } else if (arg == "-r") {
            options.raw = true;
        } else {
            const auto eq = arg.find('=');
            if (eq == std::string::npos || eq == 0) return usage(argv[0]);
            programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}});
        }
    }
    if (programs.empty()) return usage(argv[0]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "No X display: set DISPLAY to a running X server.\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "The X server has no DAMAGE extension.\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    Atoms atoms;
    atoms.pid = atom(connection, "_NET_WM_PID");
    atoms.protocols = atom(connection, "WM_PROTOCOLS");
    atoms.deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    xcb_flush(connection);

    Session session(connection, atoms, damage->first_event);
    for (int round = 0; round < WarmUpRounds + options.rounds; ++round) {
        for (Program& program : programs) {
            std::map<std::string, double> run;
            double peakMb = 0;
            if (!runOnce(session, program, options, run, peakMb)) {
                std::fprintf(stderr, "%s: a window never showed\n", program.name.c_str());
                return 1;
            }
            if (round < WarmUpRounds) continue;
            run["peak MB"] = peakMb;
            for (const auto& [figure, value] : run) program.figures[figure].push_back(value);
        }
    }
    xcb_disconnect(connection);

    if (options.raw) {
        for (const Program& program : programs) {
            for (const auto& [figure, values] : program.figures) {
                std::printf("%s\t%s\t%.3f\t%.3f\t%.3f\n", program.name.c_str(), figure.c_str(),
                            median(values), *std::min_element(values.begin(), values.end()),
                            *std::max_element(values.begin(), values.end()));
            }
        }
        return 0;
    }
    std::printf("%d rounds, programs in turn; whole-process figures, medians [min, max]\n",
                options.rounds);
    for (const Program& program : programs) {
        std::printf("%s\n", program.name.c_str());
        for (const auto& [figure, values] : program.figures) {
            const double m = median(values);
            std::printf("  %-20s %9.2f  [%.2f, %.2f]", figure.c_str(), m,
                        *std::min_element(values.begin(), values.end()),
                        *std::max_element(values.begin(), values.end()));
            const auto floor = programs.front().figures.find(figure);
            if (&program != &programs.front() && floor != programs.front().figures.end())
                std::printf("  %.3f x %s", m / median(floor->second),
                            programs.front().name.c_str());
            std::printf("\n");
        }
    }
    return 0;
}
