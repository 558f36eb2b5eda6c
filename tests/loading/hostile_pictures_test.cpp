// Pictures whose structure lies, made from the samples: the reader's walk refuses them before
// a codec sees their bytes, the file is still chosen and its metadata shown, and the box is
// told why in words. Pictures too large for the memory a decode may take are refused before
// the decode starts.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <optional>

#include "loading_fixture.h"
#include "samples.h"
#include "viewer/core/viewer_document.h"
#include "viewer/loading/active_file.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/picture_budget.h"

namespace ivel {
namespace {

const QSize kBox(120, 90);

QByteArray Be32(uint32_t value) {
    const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                          static_cast<char>(value)};
    return QByteArray(bytes, 4);
}

// The CRC of PNG chunks (ISO 3309), bit by bit.
uint32_t Crc32(const QByteArray& bytes) {
    uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// libpng checks the CRC of critical chunks, not of the text chunks it is told to skip.
QByteArray PngChunk(const char* type, const QByteArray& data, uint32_t declared) {
    return Be32(declared) + QByteArray(type, 4) + data + Be32(Crc32(QByteArray(type, 4) + data));
}

constexpr qsizetype kPngSignature = 8;
constexpr qsizetype kPngHeaderChunk = 25;

// A real PNG with a text chunk after its header whose length claims 0x7FFFFFF0 bytes.
QByteArray PngWithLyingTextChunk() {
    const QByteArray png = ReadBytes(SamplePath("formats/photoshop-8x12-rgb24-all-metadata.png"));
    const qsizetype afterHeader = kPngSignature + kPngHeaderChunk;
    return png.left(afterHeader) + PngChunk("tEXt", QByteArray("Comment\0hello", 13), 0x7FFFFFF0) +
           png.mid(afterHeader);
}

// A real PNG whose header claims a picture of width x height.
QByteArray PngClaiming(uint32_t width, uint32_t height) {
    QByteArray png = ReadBytes(SamplePath("formats/photoshop-8x12-rgb24-all-metadata.png"));
    QByteArray header = png.mid(kPngSignature + 8, 13);
    header.replace(0, 8, Be32(width) + Be32(height));
    return png.replace(kPngSignature, kPngHeaderChunk, PngChunk("IHDR", header, 13));
}

// A real HEIF with empty boxes after its file-type box, before its meta box.
QByteArray HeifWithFreeBoxes(int count) {
    const QByteArray heif = ReadBytes(SamplePath("formats/cheers_1440x960.heic"));
    const auto ftypSize = static_cast<qsizetype>(static_cast<uint8_t>(heif[2]) << 8 | static_cast<uint8_t>(heif[3]));
    return heif.left(ftypSize) + (Be32(8) + QByteArray("free")).repeated(count) + heif.mid(ftypSize);
}

QByteArray Le32(uint32_t value) {
    const char bytes[] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 24)};
    return QByteArray(bytes, 4);
}

// A real WebP with a chunk after its RIFF header that claims 0x7FFFFFF0 bytes.
QByteArray WebPWithLyingChunk() {
    const QByteArray webp = ReadBytes(SamplePath("formats/HTC_Desire.webp"));
    constexpr qsizetype kRiffHeader = 12;
    return webp.left(kRiffHeader) + "ICCP" + Le32(0x7FFFFFF0) + "icc profile" + webp.mid(kRiffHeader);
}

// A real JPEG XL container with a box after its file-type box that claims 0x7FFFFFF0 bytes.
QByteArray JxlWithLyingBox() {
    const QByteArray jxl = ReadBytes(SamplePath("formats/Reagan.jxl"));
    constexpr qsizetype kSignatureAndFileType = 12 + 20;
    return jxl.left(kSignatureAndFileType) + Be32(0x7FFFFFF0) + "free" + jxl.mid(kSignatureAndFileType);
}

class HostilePicturesTest : public testing::Test {
protected:
    QString Make(const QString& name, const QByteArray& bytes) const {
        return WriteFile(QDir(dir_.path()), name, bytes);
    }

    // The problem of the picture the box would show, and of the full view's; none when they decode.
    static std::optional<TLoadProblem> ProblemOf(TActiveFile& file, TPictureRole role, const QSize& box,
                                                 QString* reason = nullptr) {
        try {
            file.Pictures().Picture(role, box);
        } catch (const TCannotShow& error) {
            if (reason) *reason = error.Reason();
            return error.Problem();
        }
        return std::nullopt;
    }

    QTemporaryDir dir_;
    ViewerDocument metadata_;
};

TEST_F(HostilePicturesTest, LyingStructuresAreRefusedBeforeAnyCodecAndTheFileIsStillChosen) {
    SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* what;
        QString path;
        QSize size;          // the fact shown, from the reader's walk alone
        const char* reason;  // part of what the box says
    } cases[] = {
        {"PNG text chunk claiming 0x7FFFFFF0 bytes", Make(QStringLiteral("text.png"), PngWithLyingTextChunk()),
         QSize(8, 12), "PNG chunk 'tEXt' at offset 33: the chunk declares 2147483632 bytes"},
        {"WebP chunk claiming 0x7FFFFFF0 bytes", Make(QStringLiteral("chunk.webp"), WebPWithLyingChunk()), QSize(),
         "WebP chunk 'ICCP' at offset 12: the chunk declares 2147483632 bytes"},
        {"JPEG XL box claiming 0x7FFFFFF0 bytes", Make(QStringLiteral("box.jxl"), JxlWithLyingBox()), QSize(),
         "box 'free' at offset 32 runs"},
        {"HEIF with a million empty boxes before its meta box",
         Make(QStringLiteral("boxes.heic"), HeifWithFreeBoxes(1000000)), QSize(), "more than 65536 boxes in the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TActiveFile file(c.path, metadata_);
        EXPECT_EQ(file.Pictures().Size(), c.size);
        const std::optional<TPictureRole> box = file.Pictures().Choice().ForBox(true);
        ASSERT_TRUE(box);
        QString reason;
        EXPECT_EQ(ProblemOf(file, *box, kBox, &reason), TLoadProblem::DamagedStructure);
        EXPECT_TRUE(reason.startsWith(QStringLiteral("Its picture is not decoded: the file's structure is damaged (")))
            << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
        EXPECT_EQ(ProblemOf(file, *file.Pictures().Choice().Largest(), QSize()), TLoadProblem::DamagedStructure);
    }
    // The same samples, sound, decode.
    for (const char* sample : {"formats/photoshop-8x12-rgb24-all-metadata.png", "formats/HTC_Desire.webp",
                               "formats/Reagan.jxl", "formats/cheers_1440x960.heic"}) {
        TActiveFile file(SamplePath(sample), metadata_);
        EXPECT_EQ(ProblemOf(file, *file.Pictures().Choice().Largest(), QSize()), std::nullopt) << sample;
    }
}

TEST_F(HostilePicturesTest, PicturesPastTheMemoryBudgetAreRefusedBeforeTheyAreDecoded) {
    SKIP_WITHOUT_SAMPLES();
    // 4 bytes a pixel for Qt's readers: the largest square within the budget, and one past it.
    const uint32_t side = 16384;
    ASSERT_EQ(QtDecodeBytes(qint64{side} * side), kDecodeMemoryBudget);
    const QString within = Make(QStringLiteral("within.png"), PngClaiming(side, side));
    const QString past = Make(QStringLiteral("past.png"), PngClaiming(side + 1, side));

    // Made whole (Qt's PNG reader scales as it reads, so only a full-size picture is that large).
    TActiveFile large(past, metadata_);
    EXPECT_EQ(QSize(large.Width(), large.Height()), QSize(side + 1, side));
    QString reason;
    const QLocale before;  // the sizes are written in the user's number format
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ProblemOf(large, TPictureRole::Picture, QSize(), &reason), TLoadProblem::TooLarge);
    QLocale::setDefault(before);
    EXPECT_EQ(reason, QStringLiteral("Its picture is too large to show: decoding it takes 1,025 MB of memory, more "
                                     "than the 1,024 MB a picture may take."));
    // Made for the box it fits, as does one within the budget: the decode is tried, and fails on
    // the file's few rows of data.
    EXPECT_NE(ProblemOf(large, TPictureRole::Picture, kBox), TLoadProblem::TooLarge);
    TActiveFile fits(within, metadata_);
    EXPECT_NE(ProblemOf(fits, TPictureRole::Picture, QSize()), TLoadProblem::TooLarge);
}

}  // namespace
}  // namespace ivel
