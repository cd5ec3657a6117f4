// Preloaded into a program by the start benchmark: as soon as the first main window of the
// program has been painted, it writes the monotonic clock (nanoseconds) and the peak resident
// memory (kB) to the descriptor named by BENCH_MELDUNG_FD and ends the process.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long SpitzeKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char zeile[256];
    long kb = -1;
    while (std::fgets(zeile, sizeof zeile, status) != nullptr) {
        if (std::strncmp(zeile, "VmHWM:", 6) == 0) {
            kb = std::strtol(zeile + 6, nullptr, 10);
        }
    }
    std::fclose(status);
    return kb;
}

void Melden() {
    timespec jetzt{};
    clock_gettime(CLOCK_MONOTONIC, &jetzt);
    const long long ns = static_cast<long long>(jetzt.tv_sec) * 1000000000LL + jetzt.tv_nsec;
    const char* fd = std::getenv("BENCH_MELDUNG_FD");
    char text[64];
    const int laenge = std::snprintf(text, sizeof text, "%lld %ld\n", ns, SpitzeKb());
    if (fd != nullptr && laenge > 0) {
        [[maybe_unused]] const ssize_t n = ::write(std::atoi(fd), text, static_cast<std::size_t>(laenge));
    }
    std::_Exit(0);
}

// Watches the paint events of every widget; once a main window has been painted, the report
// follows as soon as the event loop has finished that paint.
class Beobachter : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (!gemeldet_ && ereignis->type() == QEvent::Paint && objekt->isWidgetType()) {
            QWidget* fenster = static_cast<QWidget*>(objekt)->window();
            if (qobject_cast<QMainWindow*>(fenster) != nullptr && fenster->isVisible()) {
                gemeldet_ = true;
                QTimer::singleShot(0, Melden);
            }
        }
        return false;
    }

private:
    bool gemeldet_ = false;
};

void Einrichten() {
    QCoreApplication::instance()->installEventFilter(new Beobachter);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Einrichten)
