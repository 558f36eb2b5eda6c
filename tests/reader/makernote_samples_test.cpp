// Maker notes read from whole files: real camera files, and crafted files that put the same
// maker note in a JPEG and in a TIFF-family file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "tests/reader/container_fixtures.h"
#include "tests/reader/fixtures.h"
#include "samples.h"

namespace ivel {
namespace {

using Lines = std::vector<std::string>;

// Collects the printed form of the Group 1 entries, which are the maker note's, in the order they
// are stored. The tests compare this order too, so the entries must not be sorted or merged here.
Lines MakerLines(const TimgData& data) {
    Lines lines;
    // A load that finds no metadata leaves ExifInfo null. An empty list then stands for "no maker
    // lines", so callers can use the result without a check of their own.
    if (!data.ExifInfo) return lines;
    for (const TTagEntry& e : data.ExifInfo->Tags)
        if (e.Group == 1) lines.push_back(TagLineOf(e));
    return lines;
}

struct SampleCase {
    const char* file;
    // Whether the maker note must be decoded. When true, the load must succeed and give at least
    // one maker line; when false, no maker line may appear, and the load itself is allowed to
    // fail.
    bool decoded;
    Lines someLines;  // each must be among the maker lines, in this order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SampleCase. Without it, a failing case would be printed as a dump of the struct's bytes.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.file; }

// Expected lines are compared whole, so doubled spaces, padding inside quotes and dots all count.
// An entry whose text spans several lines, such as ExposureInfo2, is still one element with "\r\n"
// inside it.
const SampleCase kSamples[] = {
    {"makernotes/Canon.jpg",
     true,
     {"Self Timer =  0", "Image Size = Large", "Long focal =  55", "Short focal =  18",
      "ExposureInfo2 = \r\nWhite balance = Auto\r\nSequence Number =  3\r\nOpticalZoom Step =  8"
      "\r\nAF point =  0\r\nFlash bias = 0 EV\r\nDistance =  1",
      "ImageType = \"CRW:EOS DIGITAL REBEL CMOS RAW\"", "OwnerName = \"Phil Harvey\""}},
    {"makernotes/Casio.jpg",
     true,
     {"RecordingMode = Single Shutter", "FlashMode = Red Eye Reduction", "DigitalZoom = Off",
      "CCDSensitivity = Normal"}},
    {"makernotes/Casio2.jpg",
     true,
     {"Thumbnail Dimensions = 320, 240", "AF Point Position = 176, 352, 120, 240", "Record Mode = Normal",
      "Focus Mode = Auto Focus", "Time Zone = \"New York\""}},
    // No EXIF segment at all: the fields of its APP1 "QVCI" record.
    {"makernotes/CasioQVCI.jpg",
     true,
     {"Quality = Economy", "Date Time Original = 1998:10:24 12:08:57", "Model Type = KX-778",
      "Manufacture Index = 98082901", "Manufacture Code = 98000829"}},
    {"makernotes/FujiFilm.jpg",
     true,
     {"Quality = \"NORMAL \"", "FlashMode = Red-eye reduction", "AEWarning = AE good"}},
    {"makernotes/Minolta.jpg",
     true,
     {"Exposure Mode = Program", "ISO = 100", "Exposure Time = 1/181", "F Number = 5.7", "Focal Length = 41.4 mm",
      "Date = 2002:06:01", "Time = 12:37:27", "Focus Area = Wide Focus (normal)", "Camera Settings = 56 settings",
      "Compressed Image Size = 2396300", "Preview Image Start = 13030",
      "PIMdata = \"PrintIM.0100............................\""}},
    {"makernotes/Nikon.jpg", true, {"Family ID = \"....\"", "ISO Speed = 0, 0", "Color Mode = \"COLOR\""}},
    {"makernotes/NikonD70.jpg",
     true,
     {"Family ID = \"0210\"", "Lens information = 18.0-70.0(mm)  F3.5-F4.5", "Color Mode = Mode 2 (Adobe RGB)"}},
    {"makernotes/Nikon.nef",
     true,
     {"Quality = \"RAW    \"", "Lens information = 18.0-70.0(mm)  F3.5-F4.5", "Color Mode = Mode 2 (Adobe RGB)"}},
    {"formats/Nikon_247-1.nef",
     true,
     {"Lens Type = D", "Lens = 50mm f/1.8 D", "Lens ID = AF Nikkor 50mm f/1.8D", "Lens Data Version = 0101",
      "Serial Number = \"NO= 1005a431        \"", "Shutter Count = 2870"}},
    {"formats/Canon_R6_pruned.cr3",
     true,
     {"RF Lens Type = Canon RF 70-200mm F2.8L IS USM", "Lens Model = \"RF70-200mm F2.8 L IS USM\"",
      "Internal Serial Number = \"KQ0121813\"", "Lens Serial Number = 0230001122"}},
    {"makernotes/Olympus.jpg",
     true,
     {"JpegQual = SQ", "Macro = Normal", "Black & White Mode = Off", "Focal Plane Diagonal = 7.80 mm",
      "Lens Distortion Parameters = -215, -388, -418, -185, -310, -314", "Firmware = \"SR951\"",
      "Picture Info = \"[pictureInfo] Resolution=1 [Camera Info] Type=SR951\""}},
    {"makernotes/Sanyo.jpg",
     true,
     {"Special Mode = 0, 0, 0", "JpegQuality = Fine/Very High", "Sequential Shot = None",
      "Record Shutter Release = Record while down", "Flash Mode = Red eye"}},
    {"makernotes/ExifTool.tif", false, {}},
    {"exif-org/canon-ixus.jpg",
     true,
     {"Macro mode = Normal", "Self Timer =  2", "Compression Rate = Basic",
      "OwnerName = \"Tom Rowan and Sarah Clifton\""}},
    {"exif-org/fujifilm-finepix40i.jpg", true, {"FlashMode = On", "PictureMode = Portrait scene"}},
    {"exif-org/kodak-dc240.jpg",
     true,
     {"Date Created = 1999:05:25", "Time Created = 21:00:09.62", "Exposure Time = 1/32", "F Number = F3.9"}},
    {"exif-org/nikon-e950.jpg",
     true,
     {"FamilyID = \"08.00\"", "Quality = 2 Mpixel Fine", "ImageAdjustment = Contrast+", "ISOSpeed = ISO80",
      "Converter = Not used"}},
    {"exif-org/olympus-c960.jpg", true, {"JpegQual = HQ", "Camera ID = \"OLYMPUS DIGITAL CAMERA..........\""}},
    {"exif-org/ricoh-rdc5300.jpg",
     true,
     {"Firmware Version = 2.07", "Red Gain = 76", "Blue Gain = 60", "Green Gain = 42"}},
    {"exif-org/sanyo-vpcsx550.jpg", true, {"JpegQuality = Fine/Medium Low", "DigiZoom = 0/10"}},
    {"cameras/Nikon_COOLPIX_P1.jpg",
     true,
     {"Date Stamp Mode = Off", "Retouch History = 0, 0, 0, 0, 0", "Image Stabilization = \"VR-OFF     \"",
      "AF Response = \"STANDARD \""}},
    // Its note begins with its directory; the version "MLT0" is the first entry's value.
    {"cameras/Konica_Minolta_DiMAGE_Z3.jpg",
     true,
     {"Compressed Image Size = 1953682", "Preview Image Length = 47355", "Scene Mode = Standard",
      "Color Mode = Natural", "Quality = Fine", "Teleconverter = None"}},
    {"cameras/Panasonic_DMC-FZ30.jpg",
     true,
     {"Image Quality = High", "Firmware Version = 0.1.0.21", "Image Stabilization = On (Optical)",
      "Internal Serial Number = S010604030293", "Time Since Power On = 0:00:33.03", "Rotation = Rotate 270 CW"}},
    {"formats/phone-IMG_2927.heic",
     true,
     {"Maker Note Version = 11", "Run Time Since Power Up = 2 days 9:58:53.685", "AE Stable = Yes",
      "Acceleration Vector = -0.0996 -0.9882 -0.0651", "Focus Distance Range = 7.53 - 18.22 m",
      "Content Identifier = \"1745E022-9712-43C7-B024-F308EC6413CB\"", "Image Capture Type = Photo"}},
    {"formats/IMG_1361.dng",
     true,
     {"Maker Note Version = 12", "Run Time Since Power Up = 1:21:45.158", "Camera Type = Back Normal",
      "Focus Position = 55"}},
};

// Holds no state; it exists to give TEST_P its parameter type.
class MakerNoteSamples : public ::testing::TestWithParam<SampleCase> {};

// Checks each real file in three ways: whether its note was decoded, whether the listed lines
// occur in order among possibly many others, and that no placeholder label gets through to the
// output.
TEST_P(MakerNoteSamples, ShowsTheMakerEntries) {
    SKIP_WITHOUT_SAMPLES();
    const SampleCase& c = GetParam();
    TimgData data(TBuildMode::RenderAndStore);
    // A file without metadata (an APP1 that is no EXIF) loads as none, with no maker lines.
    const bool loaded = data.LoadImageFile(fixtures::SampleDir() + "/" + c.file);
    // Only a case with decoded false may fail to load. For such a case both outcomes pass here,
    // and the next check ties the error text to whichever one happened.
    ASSERT_TRUE(loaded || !c.decoded);
    EXPECT_EQ(data.ErrorText, loaded ? "<none>" : "Not an EXIF file");
    const Lines lines = MakerLines(data);
    // A null ExifInfo cannot hide a failure: with decoded true, MakerLines would then be empty and
    // the check after this block would fail.
    if (data.ExifInfo) {
        EXPECT_EQ(data.ExifInfo->MakerNoteDecoded != 0, c.decoded);
    }
    EXPECT_EQ(lines.empty(), !c.decoded);
    // Start of the part not yet matched. Each hit moves it just past the found line, so the
    // expected lines must form an ordered subsequence: in Canon.jpg "Image Size = Large" is
    // searched for only after "Self Timer =  0". A text listed twice would need two separate
    // lines.
    auto from = lines.begin();
    for (const std::string& expected : c.someLines) {
        const auto found = std::find(from, lines.end(), expected);
        EXPECT_NE(found, lines.end()) << expected;
        // After a miss the position stays put, so one missing line is reported alone and the later
        // ones are still looked for from the same place.
        if (found != lines.end()) from = found + 1;
    }
    for (const std::string& line : lines) {
        // The label ends at the first " = ", so a multi-line entry such as "ExposureInfo2 =
        // \r\nWhite balance = Auto" yields "ExposureInfo2". A line without the separator is taken
        // whole, since find then returns npos.
        const std::string label = line.substr(0, line.find(" = "));
        EXPECT_NE(label, "Skip");
        EXPECT_NE(label, "Unknown");
    }
}

// Names each case after its file, because GoogleTest accepts only letters, digits and underscores
// and requires unique names. "makernotes/Canon.jpg" becomes "makernotesCanonjpg". Two paths that
// differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(RealFiles, MakerNoteSamples, ::testing::ValuesIn(kSamples), [](const auto& test) {
    std::string name = test.param.file;
    // The cast to unsigned char is needed because isalnum has undefined behaviour for a negative
    // char value.
    name.erase(
        std::remove_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }),
        name.end());
    return name;
});

TEST(MakerNoteSamplesCanon, CameraSettingsComeBeforeTheirArrayEntry) {
    SKIP_WITHOUT_SAMPLES();
    TimgData data(TBuildMode::RenderAndStore);
    ASSERT_TRUE(data.LoadImageFile(fixtures::SampleDir() + "/makernotes/Canon.jpg"));
    const std::vector<TTagEntry>& tags = data.ExifInfo->Tags;
    const auto array =
        std::find_if(tags.begin(), tags.end(), [](const TTagEntry& e) { return e.Name == "ExposureInfo1"; });
    // Must stop the test on failure: the lines below dereference the iterator and use it as the
    // end of a loop.
    ASSERT_NE(array, tags.end());
    EXPECT_EQ(array->Group, 1u);
    EXPECT_EQ(array->Tag, 0x0001);

    // Every setting line of the array's text is a named entry stored just before it.
    std::string expected;
    // Rebuilds the array's text from its parts. The single settings are the Group 1 entries with
    // Tag 0, and each adds a line break followed by its own line, so the result starts with "\r\n"
    // and does not end with one.
    for (auto it = tags.begin(); it != array; ++it) {
        if (it->Group == 1 && it->Tag == 0) expected += "\r\n" + TagLineOf(*it);
    }
    EXPECT_EQ(array->Text, expected);
    // Nineteen characters are two for the line break, fifteen for "Self Timer =  0" and two for
    // the next break. This pins the first setting and shows that another follows, which comparing
    // two built strings alone would not.
    EXPECT_EQ(array->Text.substr(0, 19), "\r\nSelf Timer =  0\r\n");
    EXPECT_EQ(data.ExifInfo->ValueByName("Focal Units"), " 1");
    EXPECT_EQ(data.ExifInfo->ValueByName("Flash Mode"), "Not fired");

    // The MakerNote entry itself follows all maker entries.
    const auto makerNote = std::find_if(tags.begin(), tags.end(), [](const TTagEntry& e) { return e.Tag == 0x927C; });
    ASSERT_NE(makerNote, tags.end());
    // Starts at the MakerNote entry itself, so that entry must also lie outside Group 1.
    for (auto it = makerNote; it != tags.end(); ++it) EXPECT_NE(it->Group, 1u);
}

// A Canon maker note (offsets counted from the TIFF header) with one value outside its entry.
std::string CanonTiff(bool bigEndian, uint16_t declaredCount = 0) {
    using namespace fixtures;
    TiffBuilder tiff(bigEndian);
    // Directory 0 names the camera maker and points to directory 1, the EXIF directory that will
    // hold the note.
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Ascii(0x0110, "Canon EOS"), tiff.Pointer(0x8769, 1)});
    const EntryMaker note{NumberWriter{bigEndian}};
    // Builds the note for a given position in the TIFF data. "Owner name" is longer than the four
    // bytes an entry can hold, so it is stored after the directory and its offset depends on
    // noteOffset.
    const auto makerNote = [&](uint32_t noteOffset) {
        std::vector<Entry> entries = {note.Short(0x0008, {42}), note.Ascii(0x0009, "Owner name")};
        std::string bytes = DirectoryBytes(NumberWriter{bigEndian}, entries, noteOffset);
        // Overwrites only the leading entry count. The bytes that follow stay as they were, so the
        // directory claims more entries than the note contains. Zero keeps the true count.
        if (declaredCount != 0) bytes.replace(0, 2, NumberWriter{bigEndian}.U16(declaredCount));
        return tiff.Undefined(0x927C, bytes);
    };
    // The layout takes two passes. The first uses offset 0 just to give the note its size and
    // place; the second asks where that place is and rebuilds the note for it. This works because
    // the offset does not change the note's length.
    tiff.AddDirectory({tiff.Raw(0x9000, kUndefined, 4, "0220"), makerNote(0)});
    // ValueOffset(1, 1) means directory 1, second entry. If entries are added before the note or
    // reordered, this index has to change with them.
    tiff.SetEntries(1, {tiff.Raw(0x9000, kUndefined, 4, "0220"), makerNote(tiff.ValueOffset(1, 1))});
    return tiff.Build();
}

// Feeds the same TIFF bytes in twice, once wrapped in a JPEG's EXIF segment and once as a file of
// their own. The note's offsets must resolve equally although the TIFF header sits at a different
// file position.
TEST(MakerNoteSamplesCrafted, JpegAndTiffFileGiveTheSameMakerEntries) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string tiff = CanonTiff(bigEndian);
        TimgData jpeg(TBuildMode::RenderAndStore);
        ASSERT_TRUE(jpeg.LoadImageBytes("crafted.jpg", fixtures::JpegFile({fixtures::ExifSegment(tiff)})));
        TimgData tif(TBuildMode::RenderAndStore);
        ASSERT_TRUE(tif.LoadImageBytes("crafted.tif", tiff));
        const Lines expected = {"ImageNumber = 42", "OwnerName = \"Owner name\""};
        EXPECT_EQ(MakerLines(jpeg), expected);
        EXPECT_EQ(MakerLines(tif), expected);
        EXPECT_EQ(jpeg.ExifInfo->BigEndian, bigEndian);
    }
}

TEST(MakerNoteSamplesCrafted, DamagedMakerDirectoryEndsOnlyItsOwnWalk) {
    // Count 65535 with two entries present: the walk stops at the end of the maker note, the
    // rest of the file is read and the load succeeds.
    const std::string tiff = CanonTiff(false, 65535);
    // At twelve bytes an entry, the declared count would need 786,420 bytes, far more than the
    // note or the file has.
    TimgData data(TBuildMode::RenderAndStore);
    ASSERT_TRUE(data.LoadImageBytes("damaged.jpg", fixtures::JpegFile({fixtures::ExifSegment(tiff)})));
    EXPECT_EQ(data.ErrorText, "<none>");
    // The exact comparison also rules out extra entries made from bytes behind the two real ones.
    EXPECT_EQ(MakerLines(data), (Lines{"ImageNumber = 42", "OwnerName = \"Owner name\""}));
    EXPECT_EQ(data.ExifInfo->ValueByName("Make"), "Canon");
    // The raw MakerNote entry is kept even though its directory is damaged; IndexByName gives -1
    // for a name that is absent.
    EXPECT_NE(data.ExifInfo->IndexByName("MakerNote"), -1);
}

// GE's note counts its offsets from its first byte; a camera that counts them from the TIFF
// header instead puts them past the note's end, where the EXIF data holds the values.
TEST(MakerNoteSamplesCrafted, GeneralImagingNoteFromEitherOrigin) {
    using namespace fixtures;
    for (const bool bigEndian : {false, true}) {
        for (const bool fromTiffHeader : {false, true}) {
            SCOPED_TRACE(std::string(bigEndian ? "big-endian" : "little-endian") +
                         (fromTiffHeader ? ", from the TIFF header" : ", from the note"));
            TiffBuilder tiff(bigEndian);
            const EntryMaker note{NumberWriter{bigEndian}};
            const auto makerNote = [&](uint32_t noteOffset) {
                // Only "E1050" is too long to fit inside its entry, so it is the value that shows
                // whether the right origin was chosen. The other two read the same either way.
                const std::vector<Entry> entries = {note.Short(0x0202, {1}), note.Ascii(0x0207, "E1050"),
                                                    note.Ascii(0x0300, "GE")};
                constexpr uint32_t kDirectoryAt = 18;
                // The explicit length keeps the two zero bytes, at which a plain C string would
                // end. The resize then pads the header with zeros up to the directory.
                std::string bytes("GE\0\0", 4);
                bytes.resize(kDirectoryAt, '\0');
                // The last argument is the directory's distance from the origin its offsets count
                // from. For a note at 100 that is 118 from the TIFF header, but 18 from the note.
                bytes += DirectoryBytes(NumberWriter{bigEndian}, entries,
                                        fromTiffHeader ? noteOffset + kDirectoryAt : kDirectoryAt);
                return tiff.Undefined(0x927C, bytes);
            };
            tiff.AddDirectory({tiff.Ascii(0x010F, "GE"), tiff.Pointer(0x8769, 1)});
            tiff.AddDirectory({makerNote(0)});
            // Second layout pass, as in CanonTiff; here the note is the first entry of its
            // directory, hence index 0.
            tiff.SetEntries(1, {makerNote(tiff.ValueOffset(1, 0))});
            TimgData data(TBuildMode::RenderAndStore);
            ASSERT_TRUE(data.LoadImageBytes("ge.jpg", JpegFile({ExifSegment(tiff.Build())})));
            EXPECT_EQ(MakerLines(data), (Lines{"Macro = On", "GE Model = \"E1050\"", "GE Make = \"GE\""}));
        }
    }
}

TEST(MakerNoteSamplesCrafted, OffsetsPastTheEndNeverCrash) {
    using namespace fixtures;
    for (const bool bigEndian : {false, true}) {
        TiffBuilder tiff(bigEndian);
        const EntryMaker note{NumberWriter{bigEndian}};
        // Counts and offsets are chosen so that their 32-bit sums wrap: 0xFFFFFFF0 + 64 gives
        // 0x30, and 0x7FFFFFFF shorts take 0xFFFFFFFE bytes, which plus 0x10 gives 0x0E. A range
        // check done in 32 bits would accept both. The valid entry comes last, so it is reached
        // only if the walk goes on past the bad ones.
        const std::string bytes = DirectoryBytes(
            NumberWriter{bigEndian},
            {note.AtOffset(0x0009, kAscii, 64, 0xFFFFFFF0u), note.AtOffset(0x0001, kShort, 0x7FFFFFFF, 0x10),
             note.AtOffset(0x0006, kAscii, 0xFFFFFFFFu, 0x7FFFFFFF), note.Short(0x0008, {7})},
            0);
        tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Pointer(0x8769, 1)});
        tiff.AddDirectory({tiff.Undefined(0x927C, bytes)});
        TimgData data(TBuildMode::RenderAndStore);
        ASSERT_TRUE(data.LoadImageBytes("far.jpg", JpegFile({ExifSegment(tiff.Build())})));
        const Lines lines = MakerLines(data);
        // Must stop the test on an empty list, because back() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty());
        // Only the last line is fixed; the test leaves open whether the unreadable entries produce
        // lines of their own.
        EXPECT_EQ(lines.back(), "ImageNumber = 7");
    }
}

TEST(MakerNoteSamplesCrafted, MakerWhiteBalanceWinsByNameWhenItsExifTagComesLater) {
    using namespace fixtures;
    TiffBuilder tiff(true);
    const EntryMaker note{NumberWriter{false}};  // Fujifilm notes are little-endian
    // The header is the eight letters and a little-endian 12, the offset of the directory that
    // follows directly. The same 12 is passed to DirectoryBytes. Tag 0x1002 is put before 0x1001
    // so that the expected lines show stored order, not tag order.
    const std::string fuji =
        std::string("FUJIFILM\x0c\0\0\0", 12) +
        DirectoryBytes(NumberWriter{false}, {note.Short(0x1002, {256}), note.Short(0x1001, {3})}, 12);
    tiff.AddDirectory({tiff.Ascii(0x010F, "FUJIFILM"), tiff.Pointer(0x8769, 1)});
    // The note precedes the standard white balance (0xA403) and sharpness (0xA40A) entries, so the
    // maker's entries are stored before the EXIF ones. This order is what the test is about.
    tiff.AddDirectory({tiff.Undefined(0x927C, fuji), tiff.Short(0xA403, {0}), tiff.Short(0xA40A, {0})});
    TimgData data(TBuildMode::RenderAndStore);
    ASSERT_TRUE(data.LoadImageBytes("fuji.jpg", JpegFile({ExifSegment(tiff.Build())})));
    EXPECT_EQ(MakerLines(data), (Lines{"WhiteBalance = Daylight", "Sharpness = Normal"}));
    // Lookup by name has to give the maker's value 256, shown as Daylight, and not the 0 of the
    // later EXIF tag.
    EXPECT_EQ(data.ExifInfo->ValueByName("WhiteBalance"), "Daylight");
    EXPECT_EQ(data.ExifInfo->ValueByName("Sharpness"), "Normal");
    // The flag describes the EXIF data, so reading a little-endian note must leave it unchanged.
    EXPECT_TRUE(data.ExifInfo->BigEndian);
}

// Notes with a header and a byte order of their own, in EXIF data of the other byte order and
// without an EXIF version (as a PNG's eXIf chunk may be): a newer Nikon note and an OM System
// note with its equipment directory, read alike from a JPEG, a TIFF and a PNG.
std::string OwnOrderNotesTiff(const std::string& make, bool exifBigEndian) {
    using namespace fixtures;
    // The two orders always differ, so a reader that kept using the EXIF order inside the note
    // would misread it.
    const bool noteBigEndian = !exifBigEndian;
    const NumberWriter order{noteBigEndian};
    const EntryMaker note{order};
    std::string bytes;
    if (make == "NIKON") {
        // Ten header bytes are followed by a complete TIFF header: order mark, 42, and 8 as the
        // offset of the directory. Offsets count from that inner header, so the directory is at 8
        // there and at 18 in the note. The note's place in the file does not matter, and one
        // layout pass is enough.
        bytes = std::string("Nikon\0\2\x10\0\0", 10) + (noteBigEndian ? "MM" : "II") + order.U16(42) + order.U32(8) +
                DirectoryBytes(order, {note.Short(0x0002, {0, 200}), note.Ascii(0x0004, "FINE      ")}, 8);
    } else {
        // Twelve bytes of name, two of order mark and two of number make 16, where the main
        // directory starts. Offsets count from the note's first byte.
        const std::string header = std::string("OM SYSTEM\0\0\0", 12) + (noteBigEndian ? "MM" : "II") + order.U16(4);
        const std::vector<Entry> equipment = {note.Ascii(0x0101, "BHP123456"), note.Ascii(0x0202, "ABD987654")};
        // Built with a zero offset first, only to measure it. The equipment directory comes right
        // after it, and the rebuilt entry with the real offset has the same size because the value
        // fits inside the entry.
        std::vector<Entry> main = {note.Raw(0x2010, 13, 1, order.U32(0))};
        const uint32_t equipmentAt = 16 + DirectorySize(main);
        main = {note.Raw(0x2010, 13, 1, order.U32(equipmentAt))};
        bytes = header + DirectoryBytes(order, main, 16) + DirectoryBytes(order, equipment, equipmentAt);
    }
    TiffBuilder tiff(exifBigEndian);
    tiff.AddDirectory({tiff.Ascii(0x010F, make), tiff.Pointer(0x8769, 1)});
    tiff.AddDirectory({tiff.Undefined(0x927C, bytes)});
    return tiff.Build();
}

TEST(MakerNoteSamplesCrafted, NotesInTheirOwnByteOrderReadAlikeFromEveryFileKind) {
    using namespace fixtures;
    // The first element spells out the pair type so that the list's type can be deduced; the
    // second then needs only braces.
    for (const auto& [make, expected] :
         {std::pair<std::string, Lines>{"NIKON", {"ISO Speed = 0, 200", "Quality = \"FINE      \""}},
          {"OM Digital Solutions", {"Serial Number = \"BHP123456\"", "Lens Serial Number = \"ABD987654\""}}}) {
        for (const bool exifBigEndian : {false, true}) {
            SCOPED_TRACE(make + (exifBigEndian ? " big-endian EXIF" : " little-endian EXIF"));
            const std::string tiff = OwnOrderNotesTiff(make, exifBigEndian);
            // The same TIFF bytes go into three containers, so any difference in the result comes
            // from how the file is opened, not from the note.
            for (const auto& [name, bytes] :
                 {std::pair<std::string, std::string>{"x.jpg", JpegFile({ExifSegment(tiff)})},
                  {"x.tif", tiff},
                  {"x.png", PngFile({PngChunk("eXIf", tiff)})}}) {
                SCOPED_TRACE(name);
                TimgData data(TBuildMode::RenderAndStore);
                ASSERT_TRUE(data.LoadImageBytes(name, bytes));
                // The padding blanks of "FINE      " are part of the expected text: quoted values
                // are shown untrimmed.
                EXPECT_EQ(MakerLines(data), expected);
                EXPECT_NE(data.ExifInfo->MakerNoteDecoded, 0);
            }
        }
    }
}

}  // namespace
}  // namespace ivel
