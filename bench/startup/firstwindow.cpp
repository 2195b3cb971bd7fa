// Preloaded by bench_startup into the program it starts: notes when the
// libraries are loaded and ends the process once its first window has been
// exposed and painted, so that the run measures start-up and nothing else.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long long nowNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Written to the descriptor bench_startup names: "loaded <ns>".
void note(const char *what, long long ns) {
    if (const char *fd = std::getenv("BENCH_STARTUP_FD"))
        dprintf(std::atoi(fd), "%s %lld\n", what, ns);
}

struct Loaded {
    Loaded() { note("loaded", nowNs()); }
} loaded;

class FirstWindow : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!m_seen && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow *>(watched)->isExposed()) {
            m_seen = true;
            // The expose paints the window; end right after it.
            QTimer::singleShot(0, [] {
                note("painted", nowNs());
                _exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void watch() { QCoreApplication::instance()->installEventFilter(new FirstWindow); }

}

Q_COREAPP_STARTUP_FUNCTION(watch)
