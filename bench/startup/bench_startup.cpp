// Times the start of m2080config to its first painted main window beside the start of a
// bare Qt window, each as a fresh process, alternately, and prints both and their ratio.
//
// usage: bench_startup [--runs N]      (default 20; needs a display: xvfb-run works)
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {
struct Run {
    double wallMs = -1;  // from starting the program to its "painted" line
    double cpuMs = 0;    // user and system time of the whole run (it ends right after painting)
};

double childCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Run timeOnce(const QString& program, const QProcessEnvironment& env, const QStringList& args = {}) {
    const double cpuBefore = childCpuMs();
    Run run;
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    while (process.waitForReadyRead(10000)) {
        if (process.readAllStandardOutput().contains("painted")) {
            run.wallMs = double(clock.nsecsElapsed()) / 1e6;
            process.waitForFinished(5000);
            run.cpuMs = childCpuMs() - cpuBefore;
            return run;
        }
    }
    process.kill();
    process.waitForFinished(2000);
    std::fprintf(stderr, "%s did not report a painted window: %s\n", qPrintable(program),
                 process.readAllStandardError().constData());
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void report(const char* name, const std::vector<double>& v) {
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    std::printf("  %-24s median %7.1f ms   mean %7.1f ms   min %7.1f ms   max %7.1f ms\n", name,
                median(v), mean, *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int runs = 20;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--runs"))
        runs = std::max(1, args[2].toInt());
    else if (args.size() != 1) {
        std::fputs("usage: bench_startup [--runs N]\n", stderr);
        return 2;
    }
    const QDir dir(QCoreApplication::applicationDirPath());
    const QString bare = dir.filePath(QStringLiteral("m2080bench_bare"));
    const QString probe = dir.filePath(QStringLiteral("m2080bench_probe"));
    const auto least = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };

    // The tool's settings and instance lock in a folder of their own.
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("M2080_CONFIG_DIR"), config.path());

    struct Subject {
        const char* name;
        QString program;
        QStringList args;
        std::vector<double> wall, cpu;
    };
    std::vector<Subject> subjects = {
        {"bare Qt window", bare, {}, {}, {}},
        {"bare window, one label", bare, {QStringLiteral("--label")}, {}, {}},
        {"m2080config", probe, {}, {}, {}}};
    // One start of each first: the first run of the tool stores its settings, and the
    // system's caches fill.
    for (Subject& s : subjects)
        if (timeOnce(s.program, env, s.args).wallMs < 0) return 1;
    for (int i = 0; i < runs; ++i)
        for (Subject& s : subjects) {
            const Run run = timeOnce(s.program, env, s.args);
            if (run.wallMs < 0) return 1;
            s.wall.push_back(run.wallMs);
            s.cpu.push_back(run.cpuMs);
        }
    std::printf("%d runs each, in turn\n", runs);
    std::printf("wall time, start of the process to the first painted window:\n");
    for (const Subject& s : subjects) report(s.name, s.wall);
    std::printf(
        "CPU time, user + system, to the first painted window (less disturbed by a busy "
        "machine):\n");
    for (const Subject& s : subjects) report(s.name, s.cpu);
    const Subject& tool = subjects[2];
    for (int k = 0; k < 2; ++k)
        std::printf(
            "m2080config / %s: wall median %.2f, wall minimum %.2f, CPU median %.2f (target: at "
            "most 1.30)\n",
            subjects[k].name, median(tool.wall) / median(subjects[k].wall),
            least(tool.wall) / least(subjects[k].wall), median(tool.cpu) / median(subjects[k].cpu));
    return 0;
}
