// Where a file's pictures come from, for every kind the window lists, and how they are decoded:
// the order the thumbnail box takes them in, the turn each gets, and decodes that are no
// longer wanted.
#include "viewer/loading/file_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loading_fixture.h"
#include "samples.h"
#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/picture_decoding.h"

namespace ivel {
namespace {

using TUse = TEmbeddedPicture::TUse;
using TCoding = TEmbeddedPicture::TCoding;

const QSize kBox(120, 90);

// The camera JPEG read as the file-level reader reads it, its thumbnail directory too.
std::unique_ptr<TimgData> CameraMetadata(const QByteArray& jpeg = CameraJpeg()) {
    auto img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
    img->LoadImageBytes("camera.jpg", jpeg.toStdString());
    if (img->HasThumbnailData()) img->ExifInfo->ReadThumbnailDirectory();
    return img;
}

TEmbeddedPicture Embedded(TUse use, uint64_t offset, uint64_t length, int32_t width = 0, int32_t height = 0) {
    TEmbeddedPicture picture;
    picture.Use = use;
    picture.Offset = offset;
    picture.Length = length;
    picture.Width = width;
    picture.Height = height;
    return picture;
}

TEmbeddedPicture HeifThumbnail(uint32_t itemId) {
    TEmbeddedPicture picture = Embedded(TUse::Thumbnail, 0, 0);
    picture.Coding = TCoding::HeifItem;
    picture.ItemId = itemId;
    return picture;
}

bool Covers(const QSize& size, const QSize& box) {
    return size.width() >= box.width() && size.height() >= box.height();
}

// Whether size is the smallest with its aspect that still covers box.
bool JustCovers(const QSize& size, const QSize& box) {
    return Covers(size, box) && (size.width() <= box.width() + 1 || size.height() <= box.height() + 1);
}

TEST(PictureChoice, TheBoxTakesTheOwnThumbnailThenTheLargestPreviewThenThePicture) {
    SKIP_WITHOUT_SAMPLES();
    using R = TPictureRole;
    const struct {
        const char* what;
        TFileKind kind;
        bool exifThumbnail;
        std::vector<TEmbeddedPicture> pictures;
        std::optional<R> box, boxWithoutThumbnail, largest;
        qint64 previewOffset;  // of the preview chosen, when there is one
    } cases[] = {
        {"JPEG with an EXIF thumbnail", TFileKind::Jpeg, true, {}, R::Thumbnail, R::Picture, R::Picture, 0},
        {"JPEG without", TFileKind::Jpeg, false, {}, R::Picture, R::Picture, R::Picture, 0},
        {"raw file: thumbnail and two previews",
         TFileKind::Tiff,
         false,
         {Embedded(TUse::Thumbnail, 100, 10, 160, 120), Embedded(TUse::Preview, 200, 50, 160, 120),
          Embedded(TUse::Preview, 300, 40, 1620, 1080)},
         R::Thumbnail,
         R::Preview,
         R::Preview,
         300},
        {"previews of unknown size: the longer",
         TFileKind::Orf,
         false,
         {Embedded(TUse::Preview, 200, 900), Embedded(TUse::Preview, 300, 40)},
         R::Preview,
         R::Preview,
         R::Preview,
         200},
        {"TIFF without a preview", TFileKind::Tiff, false, {}, R::Picture, R::Picture, R::Picture, 0},
        {"CR3: THMB and PRVW",
         TFileKind::Cr3,
         false,
         {Embedded(TUse::Thumbnail, 100, 10, 160, 120), Embedded(TUse::Preview, 300, 40, 1620, 1080)},
         R::Thumbnail,
         R::Preview,
         R::Preview,
         300},
        {"RAF: its JPEG",
         TFileKind::Raf,
         false,
         {Embedded(TUse::Preview, 148, 5000)},
         R::Preview,
         R::Preview,
         R::Preview,
         148},
        {"HEIF with a thumbnail item",
         TFileKind::Heif,
         false,
         {HeifThumbnail(2)},
         R::Thumbnail,
         R::Picture,
         R::Picture,
         0},
        {"HEIF without", TFileKind::Heif, false, {}, R::Picture, R::Picture, R::Picture, 0},
        {"raw file without any picture", TFileKind::Cr2, false, {}, std::nullopt, std::nullopt, std::nullopt, 0},
        {"a container's thumbnail before the EXIF one",
         TFileKind::Cr3,
         true,
         {Embedded(TUse::Thumbnail, 100, 10, 160, 120)},
         R::Thumbnail,
         R::Thumbnail,
         R::Thumbnail,
         0},
    };
    for (const auto& c : cases) {
        const auto img = c.exifThumbnail ? CameraMetadata() : std::make_unique<TimgData>(TBuildMode::RenderAndStore);
        img->EmbeddedPictures = c.pictures;
        const TPictureChoice choice = ChoosePictureSources(*img, c.kind);
        EXPECT_EQ(choice.ForBox(true), c.box) << c.what;
        EXPECT_EQ(choice.ForBox(false), c.boxWithoutThumbnail) << c.what;
        EXPECT_EQ(choice.Largest(), c.largest) << c.what;
        if (const auto& preview = choice.Source(R::Preview)) {
            EXPECT_EQ(preview->Offset, c.previewOffset) << c.what;
        }
        if (const auto& thumbnail = choice.Source(R::Thumbnail); thumbnail && !c.pictures.empty()) {
            EXPECT_NE(thumbnail->Coding, TPictureCoding::ThumbnailBytes) << c.what;
        }
    }
}

// HEIF's irot and imir and JPEG XL's codestream orientation are applied by their decoders; the
// EXIF Orientation describes the same turn again and is left alone for them.
TEST(PictureChoice, ExifOrientationTurnsEveryKindButThoseWhoseDecoderTurnsThem) {
    SKIP_WITHOUT_SAMPLES();
    const auto img = CameraMetadata(CameraJpegTurned(6));
    img->EmbeddedPictures = {Embedded(TUse::Preview, 100, 10)};
    const struct {
        TFileKind kind;
        int orientation;
    } cases[] = {{TFileKind::Jpeg, 6},         {TFileKind::Tiff, 6},         {TFileKind::Cr3, 6},  {TFileKind::Raf, 6},
                 {TFileKind::Png, 6},          {TFileKind::WebP, 6},         {TFileKind::Heif, 1}, {TFileKind::Avif, 1},
                 {TFileKind::JxlContainer, 1}, {TFileKind::JxlCodestream, 1}};
    for (const auto& c : cases) {
        const TPictureChoice choice = ChoosePictureSources(*img, c.kind);
        for (const auto& source : choice.Sources) {
            if (source) {
                EXPECT_EQ(source->Orientation, c.orientation) << static_cast<int>(c.kind);
            }
        }
    }
}

class FilePicturesTest : public ::testing::Test {
protected:
    // The pictures of path as the window chooses them, with metadata as given (the EXIF it
    // holds) and the container's own read of the file.
    std::unique_ptr<TFilePictures> Choose(const QString& path, std::unique_ptr<TimgData> img = nullptr,
                                          const QSize& largestBox = QSize()) {
        if (!img) img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
        ReadContainerInto(path, *img);
        file_ = std::make_shared<TFileSource>(path);
        return std::make_unique<TFilePictures>(file_, *img, largestBox);
    }
    QString Make(const QString& name, const QByteArray& bytes) const {
        return WriteFile(QDir(dir_.path()), name, bytes);
    }

    std::shared_ptr<TFileSource> file_;
    QTemporaryDir dir_;
};

TEST_F(FilePicturesTest, EveryKindShowsAPictureInTheBoxAndTheFullView) {
    SKIP_WITHOUT_SAMPLES();
    const struct {
        QString path;
        TPictureRole box;
        QSize thumbnail;  // empty: none of its own
        QSize size;       // the fact shown
        QSize full;
    } cases[] = {
        {SamplePath("formats/cheers_1440x960.heic"), TPictureRole::Thumbnail, {240, 160}, {1440, 960}, {1440, 960}},
        {SamplePath("formats/32Bit-72dpi-sRGB-800x600.avif"), TPictureRole::Picture, {}, {800, 600}, {800, 600}},
        {SamplePath("formats/HTC_Desire.webp"), TPictureRole::Picture, {}, {776, 909}, {776, 909}},
        {SamplePath("formats/Nikon_D1X.webp"), TPictureRole::Picture, {}, {600, 391}, {600, 391}},
        {SamplePath("formats/photoshop-8x12-rgb24-all-metadata.png"), TPictureRole::Picture, {}, {8, 12}, {8, 12}},
        {SamplePath("formats/Reagan.jxl"), TPictureRole::Picture, {}, {200, 130}, {200, 130}},
        {SamplePath("formats/Canon_R6_pruned.cr3"), TPictureRole::Thumbnail, {160, 120}, {1620, 1080}, {1620, 1080}},
        {SamplePath("formats/Nikon_247-1.nef"), TPictureRole::Picture, {}, {2000, 3008}, {2000, 3008}},
        {TestDataPath("formats/fujifilm-header.raf"), TPictureRole::Preview, {}, {100, 75}, {100, 75}},
        {TestDataPath("formats/panasonic-jpgfromraw.rw2"), TPictureRole::Preview, {}, {100, 75}, {100, 75}},
        {SamplePath("makernotes/BMP.bmp"), TPictureRole::Picture, {}, {8, 8}, {8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto pictures = Choose(c.path);
        EXPECT_EQ(pictures->Choice().ForBox(true), c.box);
        EXPECT_TRUE(pictures->Thumbnail().isNull());  // decoded by a job, not while chosen
        EXPECT_EQ(pictures->Size(), c.size);
        const QImage box = pictures->Picture(c.box, kBox);
        if (c.box == TPictureRole::Thumbnail) {
            EXPECT_EQ(box.size(), c.thumbnail);
            EXPECT_EQ(pictures->Thumbnail().size(), c.thumbnail);
        } else if (c.full.width() > kBox.width() && c.full.height() > kBox.height()) {
            // JPEG decoders stop at the smallest of their scales that covers the box.
            const TPictureCoding coding = pictures->Choice().Source(c.box)->Coding;
            const bool scaledByEighths = coding == TPictureCoding::JpegFile || coding == TPictureCoding::JpegPart;
            EXPECT_TRUE(scaledByEighths ? Covers(box.size(), kBox) && box.width() < c.full.width()
                                        : JustCovers(box.size(), kBox))
                << box.width() << " x " << box.height();
        } else {
            EXPECT_EQ(box.size(), c.full);  // never enlarged
        }
        EXPECT_EQ(pictures->Picture(*pictures->Choice().Largest(), QSize()).size(), c.full);
    }
}

// Pictures made straight at the size shown (from libheif's planes, libjxl's rows, Qt's PNG
// reader scaling as it reads) look as the whole picture scaled down does.
TEST_F(FilePicturesTest, PicturesMadeAtTheSizeShownAreTheWholePictureScaled) {
    SKIP_WITHOUT_SAMPLES();
    QImage gradient(900, 700, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    const QString png = dir_.filePath(QStringLiteral("gradient.png"));
    ASSERT_TRUE(gradient.save(png));
    for (const QString& path : {png, SamplePath("formats/Reagan.jxl"), SamplePath("formats/cheers_1440x960.heic")}) {
        SCOPED_TRACE(path.toStdString());
        const auto pictures = Choose(path);
        const TPictureSource& source = *pictures->Choice().Source(TPictureRole::Picture);
        const QImage made = DecodePictureSource(*file_, source, kBox);
        const QImage scaled = ScaledToCover(DecodePictureSource(*file_, source, QSize()), kBox);
        ASSERT_EQ(made.size(), scaled.size());
        EXPECT_TRUE(JustCovers(made.size(), kBox)) << made.width() << " x " << made.height();
        EXPECT_LT(MeanDifference(made, scaled), 6.0);  // means of whole pixels against Qt's weighted ones
    }
}

// A picture its codec decodes whole is decoded once, for the full view, and the box shows that
// one; a JPEG, which its decoder scales by eighths, is decoded for each at its own size.
TEST_F(FilePicturesTest, APictureDecodedWholeServesTheBoxAndTheFullViewFromOneDecode) {
    SKIP_WITHOUT_SAMPLES();
    const QSize screen(640, 480);
    QImage large(1600, 1200, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    const QString png = dir_.filePath(QStringLiteral("large.png"));
    ASSERT_TRUE(large.save(png));
    for (const QString& path : {png, SamplePath("formats/cheers_1440x960.heic"), SamplePath("formats/Reagan.jxl")}) {
        SCOPED_TRACE(path.toStdString());
        const auto pictures = Choose(path, nullptr, screen);
        const TPictureJob job = pictures->Job(TPictureRole::Picture, kBox);
        EXPECT_EQ(job.Box, screen);
        const QImage made = job.Run();
        EXPECT_TRUE(Covers(made.size(), screen) || made.size() == pictures->Size());
        pictures->Keep(job.Role, job.Box, made);
        const QImage* forBox = pictures->Ready(TPictureRole::Picture, kBox);
        ASSERT_NE(forBox, nullptr);
        EXPECT_EQ(forBox, pictures->Ready(TPictureRole::Picture, screen));
        EXPECT_EQ(pictures->Ready(TPictureRole::Picture, QSize()), nullptr);  // not the whole picture
    }
    // Decoded here and now for the box, it is the full view's too.
    const auto pictures = Choose(png, nullptr, screen);
    const QImage forBox = pictures->Picture(TPictureRole::Picture, kBox);
    EXPECT_TRUE(Covers(forBox.size(), screen));
    ASSERT_NE(pictures->Ready(TPictureRole::Picture, screen), nullptr);
    EXPECT_EQ(pictures->Ready(TPictureRole::Picture, screen)->cacheKey(), forBox.cacheKey());
    // A JPEG's box picture stays its own size, and serves no larger box.
    const auto jpeg = Choose(Make(QStringLiteral("camera.jpg"), CameraJpeg()), nullptr, screen);
    const TPictureJob job = jpeg->Job(TPictureRole::Picture, kBox);
    EXPECT_EQ(job.Box, kBox);
    jpeg->Keep(job.Role, job.Box, job.Run());
    EXPECT_NE(jpeg->Ready(TPictureRole::Picture, kBox), nullptr);
    EXPECT_EQ(jpeg->Ready(TPictureRole::Picture, screen), nullptr);
}

// A raw file's preview is a JPEG inside it: read from its place up to its length and no further,
// decoded at the smallest DCT scale that covers the box, turned as the file's EXIF says.
TEST_F(FilePicturesTest, APreviewIsDecodedFromItsPlaceAtReducedScaleAndTurned) {
    SKIP_WITHOUT_SAMPLES();
    const QByteArray preview = CameraJpeg();
    const QString path = Make(QStringLiteral("raw.rw2"), QByteArray(1000, 'x') + preview + QByteArray(500, 'y'));
    auto metadata = [&](int orientation, qint64 length) {
        auto img = CameraMetadata(CameraJpegTurned(orientation));
        img->FileKind = TFileKind::Rw2;
        img->EmbeddedPictures = {Embedded(TUse::Preview, 1000, static_cast<uint64_t>(length))};
        return img;
    };
    file_ = std::make_shared<TFileSource>(path);
    TFilePictures upright(file_, *metadata(1, preview.size()));
    EXPECT_EQ(upright.Size(), QSize(640, 480));
    EXPECT_EQ(upright.Picture(TPictureRole::Preview, kBox).size(), QSize(160, 120));
    EXPECT_EQ(upright.Picture(TPictureRole::Preview, QSize()).size(), QSize(640, 480));

    TFilePictures turned(file_, *metadata(6, preview.size()));
    EXPECT_EQ(turned.Picture(TPictureRole::Preview, kBox).size(), QSize(120, 160));
    EXPECT_EQ(turned.Picture(TPictureRole::Preview, QSize()).size(), QSize(480, 640));

    TFilePictures cut(file_, *metadata(1, preview.size() / 2));
    try {
        cut.Picture(TPictureRole::Preview, QSize());
        FAIL() << "decoded past the preview's length";
    } catch (const TCannotShow& error) {
        EXPECT_EQ(error.Problem(), TLoadProblem::FileEnded);
    }
}

// Each stored lying on its side with its red block top left, and told by its own format and by
// its EXIF to turn a quarter clockwise: turned once, it stands with the block top right.
TEST_F(FilePicturesTest, PicturesTheirFormatTurnsAreTurnedOnce) {
    SKIP_WITHOUT_SAMPLES();
    for (const char* name :
         {"pictures/irot-and-exif-orientation.heic", "pictures/orientation-and-exif-orientation.jxl"}) {
        SCOPED_TRACE(name);
        const auto pictures = Choose(TestDataPath(name), CameraMetadata(CameraJpegTurned(6)));
        EXPECT_EQ(pictures->Size(), QSize(64, 48));  // as stored
        const QImage picture = pictures->Picture(TPictureRole::Picture, QSize());
        ASSERT_EQ(picture.size(), QSize(48, 64));
        EXPECT_GT(QColor(picture.pixel(40, 4)).red(), 200);
        EXPECT_LT(QColor(picture.pixel(4, 4)).red(), 50);
    }
}

TEST_F(FilePicturesTest, FilesOfNoKindThisProgramKnowsAreNotPictures) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("just some text"), QByteArray("BM")}) {
        try {
            Choose(Make(QStringLiteral("odd.jpg"), bytes));
            FAIL() << bytes.toStdString();
        } catch (const TCannotShow& error) {
            EXPECT_EQ(error.Problem(), TLoadProblem::NotAPicture) << bytes.toStdString();
        }
    }
}

// Every decoder looks at the flag where it reads: a decode no longer wanted ends without a picture.
TEST_F(FilePicturesTest, ADecodeNoLongerWantedEndsWithoutAPicture) {
    SKIP_WITHOUT_SAMPLES();
    TPictureSource jpegPart;
    jpegPart.Coding = TPictureCoding::JpegPart;
    jpegPart.Offset = 1000;
    jpegPart.Length = CameraJpeg().size();
    TPictureSource png;
    png.Coding = TPictureCoding::QtReader;
    png.Format = "png";
    TPictureSource webp = png;
    webp.Format = "webp";
    const struct {
        QString path;
        TPictureSource source;
    } cases[] = {
        {SamplePath("exif-org/canon-ixus.jpg"), TPictureSource()},
        {Make(QStringLiteral("raw.cr2"), QByteArray(1000, 'x') + CameraJpeg()), jpegPart},
        {SamplePath("formats/cheers_1440x960.heic"),
         [] {
             TPictureSource heif;
             heif.Coding = TPictureCoding::HeifItem;
             return heif;
         }()},
        {SamplePath("formats/Reagan.jxl"),
         [] {
             TPictureSource jxl;
             jxl.Coding = TPictureCoding::JxlFile;
             return jxl;
         }()},
        {SamplePath("formats/photoshop-8x12-rgb24-all-metadata.png"), png},
        {SamplePath("formats/HTC_Desire.webp"), webp},
    };
    const TCancelFlag cancelled{true};
    for (const auto& c : cases) {
        const TFileSource file(c.path);
        EXPECT_FALSE(DecodePictureSource(file, c.source, kBox).isNull()) << c.path.toStdString();
        EXPECT_THROW(DecodePictureSource(file, c.source, kBox, cancelled), TCannotShow) << c.path.toStdString();
    }
}

// libheif is told the file's length when it is opened; a file cut short afterwards makes its reads
// come up short, which must end the decode with the reason, not stop the program.
TEST_F(FilePicturesTest, AHeifFileCutShortWhileDecodingSaysSo) {
    SKIP_WITHOUT_SAMPLES();
    const QString path = Make(QStringLiteral("cut.heic"), ReadBytes(SamplePath("formats/cheers_1440x960.heic")));
    const TFileSource file(path);
    QFile cut(path);
    ASSERT_TRUE(cut.resize(file.Size() / 3));
    TPictureSource heif;
    heif.Coding = TPictureCoding::HeifItem;
    try {
        DecodePictureSource(file, heif, kBox);
        ADD_FAILURE() << "a picture was made of a file cut short";
    } catch (const TCannotShow& error) {
        EXPECT_EQ(error.Problem(), TLoadProblem::FileEnded);
    }
}

}  // namespace
}  // namespace ivel
