// Starts the program offscreen to its login screen, the first window it
// shows, and a bare Qt window the same way, several times each, and prints
// the median time from starting the process to the painted window and the
// median peak memory. A probe preloaded into both ends each run there and
// notes when the libraries were loaded, to split loading from running.
// Arguments: [runs] (15 when absent).
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

long long nowNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct Run {
    double totalMs = 0, loadMs = 0, peakMb = 0;
};

// One start of `program`, the probe preloaded; false when it did not reach its first window.
bool startOnce(const std::string &program, const std::vector<std::string> &args, Run &run) {
    int notes[2];
    if (pipe(notes) != 0)
        return false;
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("LD_PRELOAD=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string("LD_PRELOAD=") + FIRST_WINDOW_PROBE);
    env.push_back("BENCH_STARTUP_FD=" + std::to_string(notes[1]));
    std::vector<char *> envp, argv;
    for (std::string &v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, notes[0]);
    const long long started = nowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(notes[1]);
    if (spawned != 0) {
        close(notes[0]);
        return false;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(notes[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(notes[0]);

    long long loaded = 0, painted = 0;
    std::sscanf(text.c_str(), "loaded %lld\npainted %lld", &loaded, &painted);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted == 0)
        return false;
    run.totalMs = (painted - started) / 1e6;
    run.loadMs = (loaded - started) / 1e6;
    run.peakMb = usage.ru_maxrss / 1024.0;
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figures {
    double totalMs, loadMs, peakMb;
};

Figures measure(const std::string &program, const std::vector<std::string> &args, int runs) {
    std::vector<double> total, load, peak;
    for (int i = 0; i < runs + 2; ++i) {
        Run run;
        if (!startOnce(program, args, run)) {
            std::fprintf(stderr, "%s did not reach its first window\n", program.c_str());
            std::exit(1);
        }
        if (i < 2)
            continue; // the first runs fill the file cache
        total.push_back(run.totalMs);
        load.push_back(run.loadMs);
        peak.push_back(run.peakMb);
    }
    return {median(total), median(load), median(peak)};
}

void print(const char *what, const Figures &f) {
    std::printf("  %-28s %7.1f ms  (libraries loaded at %5.1f ms)  %6.1f MB peak\n", what, f.totalMs, f.loadMs,
                f.peakMb);
}

}

int main(int argc, char *argv[]) {
    if (argc > 1 && std::string(argv[1]) == "--bare") {
        QApplication app(argc, argv);
        QLabel window(QStringLiteral("Ordivo"));
        window.resize(400, 300);
        window.show();
        return app.exec();
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    // A program folder of its own: the program reads it as it starts.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("Ordivo"));
    if (!QFile::copy(QStringLiteral(ORDIVO_PROGRAM), program)) {
        std::fprintf(stderr, "cannot copy %s\n", ORDIVO_PROGRAM);
        return 1;
    }
    std::printf("Start-up to the first painted window, offscreen, median of %d runs:\n", runs);
    const Figures bare = measure(argv[0], {"--bare"}, runs);
    const Figures ordivo = measure(program.toStdString(), {}, runs);
    print("bare Qt window", bare);
    print("Ordivo, the login screen", ordivo);
    std::printf("  Ordivo against the bare window: %.2f x the time, %.2f x the memory\n",
                ordivo.totalMs / bare.totalMs, ordivo.peakMb / bare.peakMb);
    return 0;
}
