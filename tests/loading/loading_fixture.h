#pragma once
// Files for the loading tests: samples, and files of every kind made in a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "reader/img_data.h"

namespace ivel {

inline QString SamplePath(const char* relative) {
    return QDir::cleanPath(QDir(QStringLiteral(IVEL_SAMPLES_DIR)).absoluteFilePath(QString::fromLatin1(relative)));
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file of `folder` holding exactly `bytes`, and returns its path.
inline QString WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

// A file of the tests' own data folder.
inline QString TestDataPath(const char* relative) {
    return QDir::cleanPath(QDir(QStringLiteral(IVEL_TEST_DATA_DIR)).absoluteFilePath(QString::fromLatin1(relative)));
}

// A small camera JPEG with an EXIF thumbnail: 640 x 480, thumbnail 160 x 120.
inline QByteArray CameraJpeg() { return ReadBytes(SamplePath("exif-org/canon-ixus.jpg")); }

// The camera JPEG whose image directory's Orientation says value.
QByteArray CameraJpegTurned(int orientation);

// What the file-level reader keeps of a container file (its kind by its first bytes, the
// pictures its container lists, the main picture's size and turn), read by that container's
// reader into imgData; imgData's EXIF stays as it was.
void ReadContainerInto(const QString& path, TimgData& imgData);

// Where the picture data of a JPEG begins: just after its start-of-scan segment.
int ScanDataStart(const QByteArray& jpeg);

// The mean difference of the channels of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b);

// Special files in a folder of their own.
QString MakeFifo(const QString& path);
QString MakeSocket(const QString& path);
QString MakeLink(const QString& path, const QString& target);
// A file of `size` bytes that begins with `start` and holds no blocks beyond it.
QString MakeSparseFile(const QString& path, const QByteArray& start, qint64 size);

}  // namespace ivel
