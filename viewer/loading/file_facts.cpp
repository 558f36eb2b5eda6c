/*
 * Turns a file's name, size, pixel dimensions and last-write time into list membership and display
 * text. The functions keep no state; the caller supplies each value.
 */
#include "viewer/loading/file_facts.h"

#include <QLocale>
#include <QStringList>

#include "common/file_date_text.h"

namespace ivel {

namespace {

QString ExtensionOf(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot).toUpper();
}

}  // namespace

bool IsImageFile(const QString& fileName) {
    const QString extension = ExtensionOf(fileName);
    for (const char* listed : kPictureExtensions)
        if (extension.compare(QLatin1String(listed), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString FileSizeText(qint64 bytes) {
    qint64 kilobytes = bytes / 1024;
    const qint64 rest = bytes % 1024;
    // A half goes to the even number: 1536 bytes give 1 with a rest of 512, so 1 becomes 2 KB,
    // while 2560 bytes stay at 2 KB.
    if (rest > 512 || (rest == 512 && kilobytes % 2 != 0)) ++kilobytes;
    return QString::number(kilobytes) + QStringLiteral(" KB");
}

QString MegapixelText(int width, int height) {
    const double megapixels = static_cast<double>(width) * static_cast<double>(height) / 1000000.0;
    return QLocale().toString(megapixels, 'f', 2);
}

QString FileTimeText(const QDateTime& lastWrite) {
    const QTime time = lastWrite.time();
    QDateTime evenSeconds = lastWrite;
    // Rebuilding the time from whole seconds also drops the milliseconds: 10:15:07.900 becomes
    // 10:15:06.
    evenSeconds.setTime(QTime(time.hour(), time.minute(), time.second() - time.second() % 2));
    return FileDateText(evenSeconds);
}

}  // namespace ivel
