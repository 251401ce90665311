// Time from starting the program to its menu window being shown, and the
// resident memory then: the median of several runs of the real executable.
#include "bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

using corvanta::bench::median;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Taken from this program's own folder, so the working directory does not matter.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../app/corvanta"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CORVANTA_QUIT_WHEN_MENU_SHOWN"), QStringLiteral("1"));

    constexpr int kRuns = 9;
    std::vector<double> millis, megabytes;
    // Ten launches give nine figures.
    for (int run = 0; run < kRuns + 1; ++run) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        child.start(program, {});
        QByteArray line;
        // Output can arrive in pieces, so they are joined until a newline comes. The 10 seconds
        // limit each wait, not the whole loop, which also ends when the child exits.
        while (!line.contains('\n') && child.waitForReadyRead(10000))
            line += child.readAllStandardOutput();
        // Read before waiting for the exit, so that the child's shutdown is not counted.
        const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        child.waitForFinished(10000);
        // A child that failed to start or stayed silent leaves the line empty and also ends here.
        if (!line.startsWith("menu_shown")) {
            std::fprintf(stderr, "startup bench: %s did not report its menu\n", qPrintable(program));
            return 1;
        }
        if (run == 0)
            continue;  // the first run warms the file cache
        millis.push_back(elapsed);
        // The number after the equals sign is in kilobytes: "=81920" becomes 80.0 MB.
        const long kb = line.mid(line.indexOf('=') + 1).trimmed().toLong();
        megabytes.push_back(static_cast<double>(kb) / 1024.0);
    }
    std::printf("startup_to_menu_ms: %.1f ms\n", median(millis));
    std::printf("startup_rss_mb: %.1f MB\n", median(megabytes));
    return 0;
}
