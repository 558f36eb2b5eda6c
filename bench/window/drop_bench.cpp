// Prints the time the window takes to list a drop of many picture files (sorting them,
// filling the list, showing the first) and what each listed file costs in memory.
// Usage: drop_bench [COUNT [PICTURE]]   (offscreen unless QT_QPA_PLATFORM is set)
// With a count of 1 and a large camera picture it shows what choosing one file costs.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <time.h>
#include <unistd.h>

#include "shell/main_window.h"
#include "shell/settings.h"
#include "viewer/file_list_frame.h"
#include "viewer/ivel_form.h"
#include "viewer/picture_viewer.h"

namespace {

long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QApplication application(argc, argv);
    QTemporaryDir dir;
    ivel::SetSettingsFileOverride(dir.filePath(QStringLiteral("ivel.ini")));
    const QString picture =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(IVEL_SAMPLES_DIR "/exif-org/canon-ixus.jpg");
    QFile::copy(picture, dir.filePath(QStringLiteral("original.jpg")));
    {
        QFile settings(dir.filePath(QStringLiteral("ivel.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write("[Main]\n");
    }

    // Links to one file, named so that the drop arrives in reverse order.
    QStringList paths;
    const QByteArray original = QFile::encodeName(dir.filePath(QStringLiteral("original.jpg")));
    for (int i = count; i >= 1; --i) {
        const QString path = dir.filePath(QStringLiteral("photo-%1.JPG").arg(i, 6, 10, QLatin1Char('0')));
        if (::link(original.constData(), QFile::encodeName(path).constData()) != 0) return 1;
        paths.append(path);
    }

    ivel::TfrmMain shell;
    ivel::TfrmPicView pictureViewer;
    ivel::TfrmIvel viewer(shell, shell.AboutBox(), pictureViewer);
    shell.show();
    QApplication::processEvents();

    const long before = ResidentKilobytes();
    const double cpuBefore = CpuMilliseconds();
    QElapsedTimer timer;
    timer.start();
    shell.DropFiles(paths);
    // The first file is read off the window's thread and shown when it has been read.
    const ivel::TfrmIDL& frame = *shell.findChild<ivel::TfrmIDL*>(QStringLiteral("FrameIDL"));
    while (frame.ReadPending()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 dropped = timer.elapsed();
    QApplication::processEvents();
    const qint64 painted = timer.elapsed();
    const double cpu = CpuMilliseconds() - cpuBefore;
    paths.clear();
    const long after = ResidentKilobytes();

    std::printf("%d files listed: %lld ms until the first is shown, %lld ms until the window has drawn them\n",
                static_cast<int>(frame.FilePaths().size()), static_cast<long long>(dropped),
                static_cast<long long>(painted));
    std::printf("processor time: %.1f ms\n", cpu);
    std::printf("memory: %.0f bytes per listed file (path %lld characters)\n", (after - before) * 1024.0 / count,
                static_cast<long long>(frame.FilePaths().value(0).size()));
    return 0;
}
