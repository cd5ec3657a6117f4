// Start to the first painted main window: each program and a bare Qt main window, started as a
// new process on the benchmarks' headless platform (its large screen, `KopflosePlattform`) with a
// small library preloaded that reports the moment the first main window has been painted and the
// peak memory by then.
#include "bench/bench_main.h"
#include "bench/roh_io.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {
namespace {

std::filesystem::path ProgrammOrdner() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

long long JetztNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Ergebnis {
    long long ns = -1;
    long spitzeKb = -1;
};

// Starts the program and waits for the report of its first painted main window.
Ergebnis Starten(const std::filesystem::path& programm, const std::vector<std::string>& argumente,
                 int fd[2]) {
    std::vector<std::string> umgebung;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string eintrag = *e;
        if (eintrag.rfind("QT_QPA_PLATFORM=", 0) != 0 && eintrag.rfind("LD_PRELOAD=", 0) != 0 &&
            eintrag.rfind("XDG_CONFIG_HOME=", 0) != 0) {
            umgebung.push_back(eintrag);
        }
    }
    umgebung.push_back("QT_QPA_PLATFORM=" + KopflosePlattform());
    umgebung.push_back("LD_PRELOAD=" + (ProgrammOrdner() / "libbench_erste_zeichnung.so").string());
    umgebung.push_back("XDG_CONFIG_HOME=" + (ArbeitsOrdner() / "config").string());
    umgebung.push_back("BENCH_MELDUNG_FD=" + std::to_string(fd[1]));
    std::vector<char*> envp;
    for (std::string& e : umgebung) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args{programm.string()};
    args.insert(args.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    Ergebnis ergebnis;
    const long long start = JetztNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return ergebnis;
    }
    std::string text;
    pollfd p{fd[0], POLLIN, 0};
    while (text.find('\n') == std::string::npos && poll(&p, 1, 30000) > 0) {
        char puffer[128];
        const ssize_t n = ::read(fd[0], puffer, sizeof puffer);
        if (n <= 0) {
            break;
        }
        text.append(puffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    long long ende = 0;
    if (std::sscanf(text.c_str(), "%lld %ld", &ende, &ergebnis.spitzeKb) == 2) {
        ergebnis.ns = ende - start;
    }
    return ergebnis;
}

void Start(benchmark::State& state, const std::string& programm, const std::vector<std::string>& argumente) {
    int fd[2];
    if (::pipe(fd) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    long spitze = 0;
    Starten(ProgrammOrdner() / programm, argumente, fd); // unmeasured: the libraries into the page cache
    for (auto _ : state) {
        const Ergebnis e = Starten(ProgrammOrdner() / programm, argumente, fd);
        if (e.ns < 0) {
            state.SkipWithError("the program reported no painted window");
            break;
        }
        state.SetIterationTime(static_cast<double>(e.ns) / 1e9);
        spitze = std::max(spitze, e.spitzeKb);
    }
    ::close(fd[0]);
    ::close(fd[1]);
    state.counters["spitze_mb"] = static_cast<double>(spitze) / 1024.0;
}

const bool registriert = [] {
    auto manuell = [](benchmark::internal::Benchmark* b) { b->UseManualTime()->Iterations(5); };
    // Manual time: from the spawn to the report of the painted window.
    manuell(Registrieren("start/qt_fenster", [](auto& s) { Start(s, "bench_qt_fenster", {}); }));
    manuell(Registrieren("start/kalvo2001", [](auto& s) { Start(s, "kalvo2001", {}); }));
    manuell(Registrieren("start/quastor2000", [](auto& s) { Start(s, "quastor2000", {}); }));
    return true;
}();

} // namespace
} // namespace bench
