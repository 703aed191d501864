// Program file names on Linux and other Unix systems, the name alone; the program's fonts come
// with the system's font package; timers on time through a wake-up of the kernel's own at the
// timer's due time.
#include "platform.h"

#include <sys/timerfd.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <ctime>

namespace app {

namespace {

constexpr std::int64_t NsPerS = 1'000'000'000;
constexpr std::int64_t NsPerMs = 1'000'000;

// A one-off wake-up of the event loop at a moment of the monotonic clock, the clock the
// toolkit's timers run on. The kernel keeps this moment to the microsecond, where the poll of
// a one-second wait may end a millisecond late; it is gone once it has come.
class WakeUp : public QSocketNotifier {
public:
    WakeUp(int fd, QObject* parent) : QSocketNotifier(fd, QSocketNotifier::Read, parent)
    {
        connect(this, &QSocketNotifier::activated, this, [this] {
            setEnabled(false);
            std::uint64_t expirations = 0;
            [[maybe_unused]] const ssize_t read =
                ::read(socket(), &expirations, sizeof expirations);
            deleteLater();
        });
    }
    ~WakeUp() override { ::close(socket()); }
};

}  // namespace

QString programFileName(const QString& name) { return name; }

void startOnTime(QTimer& timer)
{
    timer.start();
    // Armed after the timer started, so that the loop wakes no earlier than the timer is due
    // (a few microseconds later at most) and finds it due.
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) return;  // the timer alone then, a little late
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t due = now.tv_sec * NsPerS + now.tv_nsec + timer.interval() * NsPerMs;
    itimerspec at{};
    at.it_value.tv_sec = due / NsPerS;
    at.it_value.tv_nsec = due % NsPerS;
    if (timerfd_settime(fd, TFD_TIMER_ABSTIME, &at, nullptr) != 0) {
        ::close(fd);
        return;
    }
    new WakeUp(fd, &timer);
}

void loadProgramFonts(const QString&) {}

}  // namespace app
