// Prints what choosing a file costs the window's thread now that the file is read on the file
// list frame's reading threads, beside what the same read costs a thread that does it itself
// (as the window's thread once did): processor time of the thread, and the time from the
// choice until the frame shows the file and its thumbnail box's picture.
// Without files, it makes a HEIF of a million empty boxes before its meta box from the samples
// (and one of ten million with --ten-million) and chooses that, then the sample photos given.
// Usage: choice_thread_bench [--ten-million] [FILE...]
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "viewer/file_list_frame.h"
#include "viewer/loading/chosen_file.h"
#include "viewer/loading/picture_loader.h"
#include "viewer/picture_viewer.h"

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

QString SamplePath(const char* relative) {
    return QDir(QStringLiteral(IVEL_SAMPLES_DIR)).absoluteFilePath(QString::fromLatin1(relative));
}

// The sample HEIF with count empty boxes after its file-type box; empty when the sample is missing.
QString MakeHeifWithFreeBoxes(int count) {
    QFile sample(SamplePath("formats/cheers_1440x960.heic"));
    if (!sample.open(QIODevice::ReadOnly)) return QString();
    const QByteArray heif = sample.readAll();
    const auto ftypSize = static_cast<qsizetype>(static_cast<uint8_t>(heif[2]) << 8 | static_cast<uint8_t>(heif[3]));
    const QByteArray freeBox(
        "\0\0\0\x08"
        "free",
        8);
    const QString path = QDir::temp().filePath(QStringLiteral("ivel-choice-bench-%1-free-boxes.heic").arg(count));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return QString();
    out.write(heif.left(ftypSize));
    const QByteArray run = freeBox.repeated(100000);
    for (int written = 0; written < count; written += 100000) out.write(run);
    out.write(heif.mid(ftypSize));
    return path;
}

// Chooses path in frame, by a drop, and waits without spinning until it is shown with its box's
// picture. Each answer is taken by the frame before it is looked at here. Prints the window thread's processor time and
// the time that took.
void ChooseInFrame(ivel::TfrmIDL& frame, const QString& path, bool print) {
    auto* loader = frame.findChild<ivel::TPictureLoader*>(QStringLiteral("pictureLoader"));
    QEventLoop loop;
    auto quitWhenDone = [&] {
        if (!frame.ReadPending() && !frame.PicturesPending()) loop.quit();
    };
    const QList<QMetaObject::Connection> connections = {
        QObject::connect(&frame, &ivel::TfrmIDL::OnAfterImageSelect, &loop, quitWhenDone),
        QObject::connect(&frame, &ivel::TfrmIDL::OnImageNotShown, &loop, quitWhenDone),
        QObject::connect(loader, &ivel::TPictureLoader::PictureReady, &loop, quitWhenDone),
        QObject::connect(loader, &ivel::TPictureLoader::PictureFailed, &loop, quitWhenDone)};
    QElapsedTimer wall;
    wall.start();
    const double before = ThreadCpuSeconds();
    frame.OonAfterFileDrop({path});
    if (frame.ReadPending() || frame.PicturesPending()) loop.exec();
    const double windowThread = ThreadCpuSeconds() - before;
    const qint64 shownAfter = wall.elapsed();
    for (const auto& connection : connections) QObject::disconnect(connection);
    if (!print) return;

    const double beforeRead = ThreadCpuSeconds();
    const ivel::TChosenFile read = ivel::ReadChosenFile(path, QSize());
    const double readThread = ThreadCpuSeconds() - beforeRead;
    std::printf(
        "%s\n  window thread %.4f s of processor time (the same read done on this thread, as the window once did: %.4f "
        "s); "
        "shown with its box's picture after %lld ms%s%s\n",
        qPrintable(QDir::toNativeSeparators(path)), windowThread, readThread, static_cast<long long>(shownAfter),
        read.Message.isEmpty() ? "" : "; ", qPrintable(read.Message));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const bool tenMillion = files.removeAll(QStringLiteral("--ten-million")) > 0;
    QStringList made;
    if (files.isEmpty()) {
        for (const int count : tenMillion ? QList<int>{1000000, 10000000} : QList<int>{1000000})
            if (const QString path = MakeHeifWithFreeBoxes(count); !path.isEmpty()) made.append(path);
        files = made;
        for (const char* sample : {"exif-org/canon-ixus.jpg", "formats/cheers_1440x960.heic"})
            files.append(SamplePath(sample));
    }
    ivel::TfrmPicView pictureViewer;
    ivel::TfrmIDL frame(pictureViewer);
    frame.InitFrame(Qt::black);
    // The frame's first choice also lays out its widgets and loads fonts: not counted.
    ChooseInFrame(frame, SamplePath("exif-org/canon-ixus.jpg"), false);
    for (const QString& path : files) ChooseInFrame(frame, path, true);
    for (const QString& path : made) QFile::remove(path);
    return 0;
}
