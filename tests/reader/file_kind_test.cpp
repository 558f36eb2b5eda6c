// The kind of a file told from its first bytes, and where a TIFF header starts in a container's
// EXIF bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "reader/containers/container_metadata.h"
#include "reader/file_kind.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace std::string_literals;

// An ISO base media file's first box: ftyp with its major brand, a minor version and the
// compatible brands; declaredSize replaces the box's size when not 0.
std::string FileTypeBox(const std::string& major, const std::vector<std::string>& compatible,
                        uint32_t declaredSize = 0) {
    std::string brands;
    for (const std::string& brand : compatible) brands += brand;
    // The 16 fixed bytes are the size field, "ftyp", the major brand and the minor version, four
    // each, so two compatible brands give 24. A declared size changes only the number written;
    // every brand is still appended, which lets a test place brands beyond the box's stated end.
    const auto size = declaredSize != 0 ? declaredSize : static_cast<uint32_t>(16 + brands.size());
    // Box sizes are big-endian, hence the fixed NumberWriter{true}. The s suffix keeps the four
    // zero bytes of the minor version; as a plain literal they would read as an empty string and
    // shift the brands forward.
    return fixtures::NumberWriter{true}.U32(size) + "ftyp" + major + "\0\0\0\0"s + brands;
}

// One row of the table below. `name` becomes the last part of the test's name, so it has to be
// unique in the list and made of letters, digits or underscores, as GoogleTest requires.
struct KindCase {
    const char* name;
    std::string head;
    TFileKind kind;
};

class FileKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FileKindTest, FirstBytesTellTheKind) { EXPECT_EQ(FileKindOf(GetParam().head), GetParam().kind); }

// Heads are std::string literals with the s suffix so that their zero bytes count. Near misses sit
// beside the matches: "CR" counts only at offset 8, and one byte later the file is plain TIFF. For
// ftyp boxes the rows fix a precedence: "crx " wins even as a compatible brand next to "heic", a
// specific major brand beats the compatible ones, and mif1 or msf1 leaves the choice to the
// compatible brands, with Heif when none decides. A declared size of 20 leaves room for one
// compatible brand, and 12 ends before the 16 fixed bytes do.
INSTANTIATE_TEST_SUITE_P(
    Heads, FileKindTest,
    ::testing::Values(
        KindCase{"Jpeg", "\xFF\xD8\xFF\xE1"s, TFileKind::Jpeg},
        KindCase{"TiffLittleEndian", "II*\0\x08\0\0\0"s, TFileKind::Tiff},
        KindCase{"TiffBigEndian", "MM\0*\0\0\0\x08"s, TFileKind::Tiff},
        KindCase{"Cr2", "II*\0\x10\0\0\0CR\x02\0"s, TFileKind::Cr2},
        KindCase{"CrElsewhereIsPlainTiff", "II*\0\x10\0\0\0\0CR"s, TFileKind::Tiff},
        KindCase{"OrfRO", "IIRO\x08\0\0\0"s, TFileKind::Orf}, KindCase{"OrfRS", "IIRS\x08\0\0\0"s, TFileKind::Orf},
        KindCase{"OrfBigEndian", "MMOR\0\0\0\x08"s, TFileKind::Orf},
        KindCase{"Rw2", "IIU\0\x18\0\0\0"s, TFileKind::Rw2},
        KindCase{"TiffHeaderCutShort", "II*\0"s, TFileKind::Unknown},
        KindCase{"Raf", "FUJIFILMCCD-RAW 0201"s, TFileKind::Raf},
        KindCase{"Png", "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s, TFileKind::Png},
        KindCase{"WebP", "RIFF\x10\0\0\0WEBPVP8X"s, TFileKind::WebP},
        KindCase{"RiffOfAnotherKind", "RIFF\x10\0\0\0AVI LIST"s, TFileKind::Unknown},
        KindCase{"JxlContainer", "\0\0\0\x0CJXL \r\n\x87\n\0\0\0\x14"s, TFileKind::JxlContainer},
        KindCase{"JxlCodestream", "\xFF\x0A\xFA"s, TFileKind::JxlCodestream},
        KindCase{"Bmp", "BM\x36\0\0\0"s, TFileKind::Bmp},
        KindCase{"HeicMajor", FileTypeBox("heic", {"mif1", "heic"}), TFileKind::Heif},
        KindCase{"GenericMajorHeicCompatible", FileTypeBox("mif1", {"mif1", "heic"}), TFileKind::Heif},
        KindCase{"GenericAlone", FileTypeBox("msf1", {"iso8"}), TFileKind::Heif},
        KindCase{"AvifMajor", FileTypeBox("avif", {"mif1", "miaf"}), TFileKind::Avif},
        KindCase{"AvifSequence", FileTypeBox("avis", {"msf1"}), TFileKind::Avif},
        KindCase{"GenericMajorAvifCompatible", FileTypeBox("mif1", {"mif1", "avif", "miaf"}), TFileKind::Avif},
        KindCase{"SpecificMajorWins", FileTypeBox("heic", {"avif"}), TFileKind::Heif},
        KindCase{"CanonRaw", FileTypeBox("crx ", {"crx ", "isom"}), TFileKind::Cr3},
        KindCase{"CanonBrandAmongOthers", FileTypeBox("isom", {"heic", "crx "}), TFileKind::Cr3},
        KindCase{"VideoBrands", FileTypeBox("mp42", {"isom", "mp42"}), TFileKind::Unknown},
        // The box's own size ends its brands: "avif" lies after it.
        KindCase{"BrandPastTheBox", FileTypeBox("isom", {"mp41", "avif"}, 20), TFileKind::Unknown},
        KindCase{"BoxTooSmall", FileTypeBox("heic", {}, 12), TFileKind::Unknown},
        KindCase{"Empty", ""s, TFileKind::Unknown}, KindCase{"Text", "Hello, world"s, TFileKind::Unknown}),
    [](const ::testing::TestParamInfo<KindCase>& row) { return std::string(row.param.name); });

// Twenty "isom" brands put "heic" at offset 16 + 20 * 4 = 96 of a 100-byte box. The whole box is
// passed in, so Unknown shows that FileKindOf itself stops looking before that offset. The second
// check has "heic" at offset 20, where it is found, so position alone makes the difference.
TEST(FileKindTest, BrandsAfterTheHeadAreNotRead) {
    std::vector<std::string> brands(20, "isom");
    brands.push_back("heic");
    const std::string box = FileTypeBox("isom", brands);
    EXPECT_EQ(FileKindOf(box), TFileKind::Unknown);
    EXPECT_EQ(FileKindOf(FileTypeBox("isom", {"isom", "heic"})), TFileKind::Heif);
}

TEST(FileKindTest, SampleFilesAreToldByContent) {
    SKIP_WITHOUT_SAMPLES();
    // The DNG and one of the NEF files are expected as plain Tiff: these raw formats open with an
    // ordinary TIFF header and have no kind of their own here.
    const struct {
        const char* file;
        TFileKind kind;
    } samples[] = {
        {"formats/32Bit-72dpi-sRGB-800x600.avif", TFileKind::Avif},
        {"formats/Canon_R6_pruned.cr3", TFileKind::Cr3},
        {"formats/HTC_Desire.webp", TFileKind::WebP},
        {"formats/Nikon_D1X.webp", TFileKind::WebP},
        {"formats/IMG_1361.dng", TFileKind::Tiff},
        {"formats/Nikon_247-1.nef", TFileKind::Jpeg},  // named .nef, but a JPEG
        {"formats/Reagan.jxl", TFileKind::JxlContainer},
        {"formats/cheers_1440x960.heic", TFileKind::Heif},
        {"formats/phone-IMG_2927.heic", TFileKind::Heif},
        {"formats/photoshop-8x12-rgb24-all-metadata.png", TFileKind::Png},
        {"makernotes/Nikon.nef", TFileKind::Tiff},
        {"makernotes/ExifTool.tif", TFileKind::Tiff},
        {"makernotes/BMP.bmp", TFileKind::Bmp},
        {"cameras/Canon_40D.jpg", TFileKind::Jpeg},
    };
    for (const auto& sample : samples) {
        const std::string bytes = fixtures::ReadFileBytes(fixtures::SampleDir() + "/" + sample.file);
        // Only the head is passed, which checks that kFileKindHeadBytes bytes are enough for real
        // files; substr copes with a shorter file. A file that can't be opened reads as empty and
        // fails here as a wrong kind, with its name printed.
        EXPECT_EQ(FileKindOf(bytes.substr(0, kFileKindHeadBytes)), sample.kind) << sample.file;
    }
}

// The result is the offset of the byte order mark, or npos. "Exif" and two zeros take six bytes,
// hence 6; with a single zero the header would sit at 5, which is refused. The ORF and RW2
// variants of the magic number count as headers too.
TEST(TiffHeaderAtTest, HeaderAtTheStartOrAfterTheExifPrefix) {
    const struct {
        std::string bytes;
        size_t at;
    } cases[] = {
        {"II*\0\x08\0\0\0"s, 0},
        {"MM\0*\0\0\0\x08"s, 0},
        {"IIRO\x08\0\0\0"s, 0},
        {"IIU\0\x18\0\0\0"s, 0},
        {"Exif\0\0MM\0*\0\0\0\x08"s, 6},
        {"Exif\0\0II*\0\x08\0\0\0"s, 6},
        {"Exif\0II*\0\x08\0\0\0"s, std::string::npos},  // one zero byte only
        {"Exif\0\0"s, std::string::npos},
        {"II*\0"s, std::string::npos},  // no room for the first directory's offset
        {"JFIF\0\0II*\0\x08\0\0\0"s, std::string::npos},
        {""s, std::string::npos},
    };
    for (const auto& c : cases) EXPECT_EQ(TiffHeaderAt(c.bytes), c.at) << c.bytes;
}

}  // namespace
}  // namespace ivel
