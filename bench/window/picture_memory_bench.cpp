// Prints what choosing each file costs the window, as the file list frame chooses it: the
// processor time of the thread that chooses (the window's: the file's one read and whatever
// it does with the answers of the loader's threads) and the process's peak resident memory
// once the thumbnail box's picture has come, and with --full-view the full view's, opened
// after it.
// Usage: picture_memory_bench [--full-view] [--screen WxH] FILE...
#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "viewer/core/viewer_document.h"
#include "viewer/loading/active_file.h"
#include "viewer/loading/picture_loader.h"

namespace {

const QSize kThumbBox(120, 90);

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Waits for the loader's answers, keeping the pictures as the frame keeps them.
QString AwaitPictures(ivel::TFilePictures& pictures, ivel::TPictureLoader& loader) {
    QString problems;
    QEventLoop loop;
    const auto ready =
        QObject::connect(&loader, &ivel::TPictureLoader::PictureReady, &loop,
                         [&](ivel::TPicturePurpose, const ivel::TPictureJob& job, const QImage& picture) {
                             pictures.Keep(job.Role, job.Box, picture);
                             if (!loader.Pending()) loop.quit();
                         });
    const auto failed =
        QObject::connect(&loader, &ivel::TPictureLoader::PictureFailed, &loop,
                         [&](ivel::TPicturePurpose, const ivel::TPictureJob&, const QString&, const QString& reason) {
                             problems += QStringLiteral(" [") + reason + ']';
                             if (!loader.Pending()) loop.quit();
                         });
    if (loader.Pending()) loop.exec();
    QObject::disconnect(ready);
    QObject::disconnect(failed);
    return problems;
}

// What the frame asks for when a file is chosen, its full view closed: the box's picture; then,
// with fullView, what it asks for when the full view is opened.
QString ShowPictures(ivel::TActiveFile& file, ivel::TPictureLoader& loader, bool fullView, const QSize& screen) {
    ivel::TFilePictures& pictures = file.Pictures();
    if (const auto role = pictures.Choice().ForBox(true); role && !pictures.Ready(*role, kThumbBox))
        loader.Request(ivel::TPicturePurpose::Box, pictures.Job(*role, kThumbBox));
    QString problems = AwaitPictures(pictures, loader);
    if (const auto role = pictures.Choice().Largest(); fullView && role && !pictures.Ready(*role, screen))
        loader.Request(ivel::TPicturePurpose::FullView, pictures.Job(*role, screen));
    return problems + AwaitPictures(pictures, loader);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const bool fullView = files.removeAll(QStringLiteral("--full-view")) > 0;
    QSize screen(1920, 1080);
    if (const qsizetype at = files.indexOf(QStringLiteral("--screen")); at >= 0 && at + 1 < files.size()) {
        const QStringList sides = files[at + 1].split(QLatin1Char('x'));
        if (sides.size() == 2) screen = QSize(sides[0].toInt(), sides[1].toInt());
        files.remove(at, 2);
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "Usage: picture_memory_bench [--full-view] [--screen WxH] FILE...\n");
        return 2;
    }
    ivel::TPictureLoader loader;
    for (const QString& name : files) {
        ivel::ViewerDocument document;
        const double before = ThreadCpuSeconds();
        QString outcome;
        try {
            ivel::TActiveFile file(name, document, screen);
            outcome = ShowPictures(file, loader, fullView, screen);
        } catch (const std::exception& error) {
            outcome = QStringLiteral(" [") + QString::fromUtf8(error.what()) + ']';
        }
        std::printf("%s: window thread %.4f s of processor time, peak resident %ld MB%s\n", qPrintable(name),
                    ThreadCpuSeconds() - before, PeakResidentMegabytes(), qPrintable(outcome));
    }
    return 0;
}
