// The picture's size read from its header by this program alone, as the file is chosen: it
// must be what the codec reads, and fail as the codec's own header read fails.
#include "viewer/loading/picture_header.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "loading_fixture.h"
#include "samples.h"
#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/picture_decoding.h"

namespace ivel {
namespace {

// The Qt reader is the one coding here that is given a format name; the JPEG and JPEG XL sources
// leave it empty.
TPictureSource Source(TPictureCoding coding, const char* format = "") {
    TPictureSource source;
    source.Coding = coding;
    source.Format = QByteArray(format);
    return source;
}

// Both functions get the same open file and source, so a difference can only come from how each
// reads the size. No expected sizes are written down, and new JPEG samples are taken in without a
// change here.
TEST(PictureHeader, SizesAreThoseTheCodecsRead) {
    SKIP_WITHOUT_SAMPLES();
    std::vector<std::pair<QString, TPictureSource>> files;
    QDirIterator jpegs(SamplePath(""), {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (jpegs.hasNext()) files.emplace_back(jpegs.next(), Source(TPictureCoding::JpegFile));
    files.emplace_back(SamplePath("formats/Reagan.jxl"), Source(TPictureCoding::JxlFile));
    files.emplace_back(SamplePath("makernotes/BMP.bmp"), Source(TPictureCoding::QtReader, "bmp"));
    // Keeps the loop from passing over next to nothing when the folder search finds few files: two
    // are added by name, so at least nine JPEGs must turn up.
    ASSERT_GT(files.size(), 10U);
    for (const auto& [path, source] : files) {
        const TFileSource file(path);
        EXPECT_EQ(StoredSizeOf(file, source), ReadPictureSourceSize(file, source)) << path.toStdString();
    }
}

class PictureHeaderFiles : public testing::Test {
protected:
    // Gives the reason StoredSizeOf threw, or nothing when it returned. On a throw the assignment
    // never happens, so size keeps the caller's value. The counter gives each call a fresh file
    // name within the test's folder.
    std::optional<TLoadProblem> ProblemOf(const QByteArray& bytes, const TPictureSource& source, QSize* size) {
        const TFileSource file(WriteFile(QDir(dir_.path()), QStringLiteral("f%1").arg(++made_), bytes));
        try {
            *size = StoredSizeOf(file, source);
        } catch (const TCannotShow& error) {
            return error.Problem();
        }
        return std::nullopt;
    }
    QTemporaryDir dir_;
    int made_ = 0;
};

// The length field is big-endian and includes its own two bytes: a payload of 300 gives 302,
// stored as 01 2E. The payload can therefore be at most 65533 bytes.
QByteArray Segment(uint8_t marker, const QByteArray& payload) {
    const auto length = static_cast<int>(payload.size() + 2);
    return QByteArray("\xFF", 1) + static_cast<char>(marker) + static_cast<char>(length >> 8) +
           static_cast<char>(length & 0xFF) + payload;
}

// A frame header of 8-bit samples, height then width, one component.
QByteArray Frame(uint8_t marker, int width, int height) {
    // Sides are big-endian, so 640 x 480 is stored as 01 E0 02 80. The last three bytes describe
    // the single component: its id, its 1 x 1 sampling and its quantisation table. The nine bytes
    // together are a complete payload for one component.
    const char fields[] = {8,
                           static_cast<char>(height >> 8),
                           static_cast<char>(height),
                           static_cast<char>(width >> 8),
                           static_cast<char>(width),
                           1,
                           1,
                           0x11,
                           0};
    return Segment(marker, QByteArray(fields, sizeof fields));
}

// The signature and 12 zero bytes fill the 14-byte file header, then comes the info header's size
// as a little-endian 32-bit number, which must stay below 256 here. The sides thus start at offset
// 18: two 16-bit numbers for a size of 12, two 32-bit ones for 40. The zeros at the end stand in
// for the remaining header fields.
QByteArray Bmp(int headerSize, const QByteArray& sides) {
    QByteArray bmp("BM", 2);
    bmp += QByteArray(12, '\0');
    bmp += static_cast<char>(headerSize);
    bmp += QByteArray(3, '\0');
    return bmp + sides + QByteArray(40, '\0');
}

// A row with no problem must yield its size; a row with one must leave the size unset. In the
// top-row-first BMP the height F0 FF FF FF is -16, whose sign gives the row order, so 16 is
// expected. In the JPEG XL row, 43 01 is read from the lowest bit up: 1 for a small header, 1 in
// five bits for the height, 5 in three bits for the ratio. The width is 16 * 16 / 9, rounded down
// to 28.
TEST_F(PictureHeaderFiles, OddButReadableHeadersAndDamagedOnes) {
    const QByteArray soi("\xFF\xD8", 2);
    const QByteArray app1 = Segment(0xE1, QByteArray(300, 'x'));
    const TPictureSource jpeg = Source(TPictureCoding::JpegFile);
    const TPictureSource bmp = Source(TPictureCoding::QtReader, "bmp");
    const TPictureSource jxl = Source(TPictureCoding::JxlFile);
    const struct {
        const char* what;
        QByteArray bytes;
        TPictureSource source;
        std::optional<TLoadProblem> problem;
        QSize size;
    } cases[] = {
        {"JPEG after metadata", soi + app1 + Frame(0xC0, 640, 480), jpeg, {}, {640, 480}},
        {"JPEG with fill bytes and stray bytes",
         soi + "\xFF\xFF\xFF" + app1 + "junk" + Frame(0xC2, 33, 17),
         jpeg,
         {},
         {33, 17}},
        {"lossless JPEG frame", soi + Frame(0xC3, 640, 480), jpeg, TLoadProblem::NotAPicture, {}},
        {"JPEG scan before its frame",
         soi + Segment(0xDA, "x") + Frame(0xC0, 8, 8),
         jpeg,
         TLoadProblem::NotAPicture,
         {}},
        {"JPEG of zero lines", soi + Frame(0xC0, 640, 0), jpeg, TLoadProblem::NotAPicture, {}},
        {"JPEG cut inside its metadata", soi + app1.left(100), jpeg, TLoadProblem::FileEnded, {}},
        {"not a JPEG", QByteArray("GIF89a"), jpeg, TLoadProblem::NotAPicture, {}},
        {"BMP of the oldest header", Bmp(12, QByteArray("\x20\x00\x10\x00", 4)), bmp, {}, {32, 16}},
        {"BMP stored top row first", Bmp(40, QByteArray("\x20\x00\x00\x00\xF0\xFF\xFF\xFF", 8)), bmp, {}, {32, 16}},
        {"BMP of no width", Bmp(40, QByteArray(8, '\0')), bmp, TLoadProblem::NotAPicture, {}},
        // A small size header: height (1 + 1) * 8, ratio 16:9.
        {"JPEG XL codestream, a width by ratio", QByteArray("\xFF\x0A\x43\x01", 4), jxl, {}, {28, 16}},
        {"JPEG XL codestream cut short", QByteArray("\xFF\x0A", 2), jxl, TLoadProblem::FileEnded, {}},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a failing one is compared with an invalid size and not with
        // the size of the case before.
        QSize size;
        EXPECT_EQ(ProblemOf(c.bytes, c.source, &size), c.problem) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
    }
}

}  // namespace
}  // namespace ivel
