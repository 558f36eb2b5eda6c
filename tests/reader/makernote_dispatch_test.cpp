// The maker-note dispatch: which maker table is used, where its directory starts inside the
// maker-note bytes and what its value offsets count from, for every placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/makers/makernote.h"

namespace ivel {
namespace {

// Where the maker note sits in a JPEG's EXIF block (position 9 is the TIFF header's first byte).
constexpr int32_t kNotePosition = 101;
constexpr int64_t kNoteOffsetFromHeader = kNotePosition - 9;

constexpr uint16_t kIfdType = 13;  // a directory pointer

struct NoteEntry {
    uint16_t tag;
    uint16_t type;
    std::string value;  // written in place when it fits in four bytes, else after the directory
};

std::string Bytes16(uint32_t v, bool bigEndian) {
    std::string out(2, '\0');
    out[bigEndian ? 0 : 1] = static_cast<char>(v >> 8);
    out[bigEndian ? 1 : 0] = static_cast<char>(v & 0xFF);
    return out;
}

std::string Bytes32(uint32_t v, bool bigEndian) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out += static_cast<char>((v >> shift) & 0xFF);
    }
    return out;
}

int UnitSize(uint16_t type) {
    if (type == kRational || type == kSRational) return 8;
    return type == kShort ? 2 : type == kLong || type == kFloat || type == kIfdType ? 4 : 1;
}

// A maker note: Header, padded with zeros up to Start, the directory, a zero link, then the
// values that do not fit in their entries. An offset written for a value at maker-note byte X
// is X + OffsetShift.
std::string BuildNote(const std::string& header, size_t start, const std::vector<NoteEntry>& entries, bool bigEndian,
                      int64_t offsetShift) {
    std::string note = header;
    note.resize(start, '\0');
    note += Bytes16(static_cast<uint32_t>(entries.size()), bigEndian);
    size_t valueAt = start + 2 + 12 * entries.size() + 4;
    std::string values;
    for (const NoteEntry& e : entries) {
        note += Bytes16(e.tag, bigEndian) + Bytes16(e.type, bigEndian);
        note += Bytes32(static_cast<uint32_t>(e.value.size() / UnitSize(e.type)), bigEndian);
        if (e.value.size() <= 4) {
            std::string inPlace = e.value;
            inPlace.resize(4, '\0');
            note += inPlace;
        } else {
            note +=
                Bytes32(static_cast<uint32_t>(static_cast<int64_t>(valueAt + values.size()) + offsetShift), bigEndian);
            values += e.value;
        }
    }
    note += Bytes32(0, bigEndian);
    return note + values;
}

// A reader at the point where the directory walk meets the MakerNote entry.
struct NoteReader {
    TimgData parent{TBuildMode::RenderAndStore};
    TImageInfo info{&parent, TBuildMode::RenderAndStore};

    NoteReader(const std::string& make, const std::string& note, bool bigEndian) {
        info.CameraMake = make;
        info.MakerNoteRaw = note;
        info.MakerNotePosition = kNotePosition;
        info.MakerNoteOffset = kNoteOffsetFromHeader;
        info.BigEndian = bigEndian;
        parent.ErrorText = "<none>";
    }

    bool Decode(bool isTiffFile = false) {
        info.IsTiffFile = isTiffFile;
        return TmsInfo::ReadMakerNote(info, info.BigEndian);
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const TTagEntry& e : info.Tags) lines.push_back(TagLineOf(e));
        return lines;
    }
};

using Lines = std::vector<std::string>;

const std::string kOutOfLineText = std::string("Outside\0", 8);

struct PlacementCase {
    const char* name;
    std::string make;
    std::string header;
    size_t start;
    int64_t offsetShift;  // value offsets count from this maker-note byte, negated
    uint16_t tag;
    const char* expectedLabel;
};

// Offsets relative to the TIFF header put maker-note byte X at X + (P - 9).
const PlacementCase kPlacements[] = {
    {"NikonHeader", "NIKON", std::string("Nikon\0\1\0", 8), 8, kNoteOffsetFromHeader, 0x0002, "FamilyID"},
    {"NikonPlain", "NIKON", "", 0, kNoteOffsetFromHeader, 0x0002, "ISO Speed"},
    {"Olympus", "OLYMPUS OPTICAL", std::string("OLYMP\0\1\0", 8), 8, kNoteOffsetFromHeader, 0x0207, "Firmware"},
    {"CasioQvc", "CASIO COMPUTER", std::string("QVC\0\0\0", 6), 6, kNoteOffsetFromHeader, 0x0002,
     "Thumbnail Dimensions"},
    {"CasioPlain", "CASIO", "", 0, kNoteOffsetFromHeader, 0x0002, "Quality"},
    {"Fujifilm", "FUJIFILM", std::string("FUJIFILM\x0c\0\0\0", 12), 12, 0, 0x1000, "Quality"},
    {"Canon", "Canon", "", 0, kNoteOffsetFromHeader, 0x0006, "ImageType"},
    {"Seiko", "SEIKO EPSON CORP.", std::string("EPSON\0\1\0", 8), 8, kNoteOffsetFromHeader, 0x0209, "CameraID"},
    {"Sanyo", "SANYO Electric Co.,Ltd.", std::string("SANYO\0\1\0", 8), 8, kNoteOffsetFromHeader, 0x0200,
     "Special Mode"},
    {"Minolta", "Minolta Co., Ltd.", "", 0, kNoteOffsetFromHeader, 0x0E00, "PIMdata"},
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class MakerNoteDispatchPlacement : public ::testing::TestWithParam<std::tuple<PlacementCase, bool>> {};

// Each placement reads a value inside its entry and one through its value offset, in either
// byte order of the EXIF data (Fujifilm notes are always little-endian).
TEST_P(MakerNoteDispatchPlacement, FindsDirectoryAndValuesOfEachMaker) {
    const auto& [c, bigEndian] = GetParam();
    const bool noteBigEndian = c.make == "FUJIFILM" ? false : bigEndian;
    const std::string note =
        BuildNote(c.header, c.start, {{c.tag, 2, kOutOfLineText}, {0x7777, 2, std::string("abc\0", 4)}}, noteBigEndian,
                  c.offsetShift);
    NoteReader reader(c.make, note, bigEndian);
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), Lines{std::string(c.expectedLabel) + " = \"Outside\""});
    EXPECT_EQ(reader.parent.ErrorText, "<none>");
    EXPECT_EQ(reader.info.BigEndian, bigEndian);
    ASSERT_EQ(reader.info.Tags.size(), 1u);
    EXPECT_EQ(reader.info.Tags[0].Group, 1u);
    EXPECT_EQ(reader.info.Tags[0].Tag, c.tag);
    EXPECT_EQ(reader.info.Tags[0].ValueType, kAscii);
}

INSTANTIATE_TEST_SUITE_P(AllMakers, MakerNoteDispatchPlacement,
                         ::testing::Combine(::testing::ValuesIn(kPlacements), ::testing::Bool()), [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) ? "BigEndian" : "LittleEndian");
                         });

// The newer Nikon kind: a 10-byte header, an 8-byte TIFF header of its own, the directory at
// byte 18 and value offsets from byte 10.
std::string NewerNikonNote(bool bigEndian) {
    const std::string header = std::string("Nikon\0\2\x10\0\0", 10) + (bigEndian ? "MM" : "II") +
                               Bytes16(42, bigEndian) + Bytes32(8, bigEndian);
    return BuildNote(header, 18, {{0x0002, 2, kOutOfLineText}}, bigEndian, -10);
}

struct NikonKindCase {
    const char* name;
    std::string make;
    std::string exifVersion;
    bool isTiffFile;
    std::string model;
    bool newerKind;
};

// The note's own header tells the kinds apart, whatever the EXIF version, the file kind or
// the Model say: a newer note in an EXIF 2.1 Coolpix file or in a PNG (no version at all) is
// read as such, and a note without the header never is.
const NikonKindCase kNikonKinds[] = {
    {"Version0220", "NIKON", "0220", false, "E775", true},
    {"Version0221MixedCaseMake", "Nikon Corp", "0221", false, "", true},
    {"Version0210Coolpix", "NIKON", "0210", false, "COOLPIX P1", true},
    {"NoVersionInAPng", "NIKON CORPORATION", "", false, "NIKON D70", true},
    {"TiffWithoutVersionDSeries", "NIKON CORPORATION", "", true, "NIKON D70", true},
    {"PlainNoteVersion0220", "NIKON", "0220", false, "E990", false},
    {"PlainNoteTiffDSeries", "NIKON", "", true, "NIKON D1X", false},
};

void PrintTo(const NikonKindCase& c, std::ostream* os) { *os << c.name; }

class MakerNoteDispatchNikonKind : public ::testing::TestWithParam<NikonKindCase> {};

TEST_P(MakerNoteDispatchNikonKind, ChoosesTheKindByTheNotesHeader) {
    const NikonKindCase& c = GetParam();
    // Big-endian data: a newer note read in the older layout cannot come out the same.
    const std::string note = c.newerKind ? NewerNikonNote(true)
                                         : BuildNote("", 0, {{0x0002, 2, kOutOfLineText}}, true, kNoteOffsetFromHeader);
    NoteReader reader(c.make, note, true);
    reader.info.ExifVersion = c.exifVersion;
    reader.info.CameraModel = c.model;
    EXPECT_TRUE(reader.Decode(c.isTiffFile));
    EXPECT_EQ(reader.Lines(), Lines{"ISO Speed = \"Outside\""});
}

INSTANTIATE_TEST_SUITE_P(Rules, MakerNoteDispatchNikonKind, ::testing::ValuesIn(kNikonKinds),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MakerNoteDispatch, NewerNikonIsReadInItsOwnByteOrder) {
    // Little-endian EXIF data (as an editor may rewrite it) around a note that stays big-endian.
    NoteReader reader("NIKON", NewerNikonNote(true), false);
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), Lines{"ISO Speed = \"Outside\""});
    EXPECT_FALSE(reader.info.BigEndian);
}

TEST(MakerNoteDispatch, NikonHeaderTestIsCaseSensitive) {
    // "NIKON" in capitals is not the header: the directory is looked for at byte 0, where
    // "NI" reads as a count far beyond the data, and the older table is not used.
    const std::string note =
        BuildNote(std::string("NIKON\0\1\0", 8), 8, {{0x0002, 2, kOutOfLineText}}, false, kNoteOffsetFromHeader);
    NoteReader reader("NIKON", note, false);
    reader.info.ExifVersion = "0210";
    EXPECT_TRUE(reader.Decode());
    for (const TTagEntry& e : reader.info.Tags) EXPECT_NE(e.Label, "FamilyID");
    EXPECT_EQ(reader.parent.ErrorText.rfind("Error Detected = ", 0), 0u);
}

TEST(MakerNoteDispatch, CasioQvcElsewhereThanTheStartIsThePlainKind) {
    std::string note = BuildNote("", 0, {{0x0002, 3, Bytes16(3, false)}}, false, kNoteOffsetFromHeader);
    note += "QVC";
    NoteReader reader("CASIO", note, false);
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), Lines{"Quality = Fine"});
}

TEST(MakerNoteDispatch, OlympusValueOutsideTheNoteComesFromTheExifBlock) {
    // The offset points past the maker note; Olympus falls back to position 9 + offset.
    std::string note = BuildNote(std::string("OLYMP\0\1\0", 8), 8, {{0x0207, 2, "12345678"}}, false, 0);
    note.resize(8 + 2 + 12 + 4);  // drop the value itself
    const uint32_t offset = 200;
    note.replace(8 + 2 + 8, 4, Bytes32(offset, false));
    NoteReader reader("OLYMPUS", note, false);
    reader.parent.Block = std::string(9 + offset - 1, 'x') + "Fallback" + std::string(8, 'y');
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), Lines{"Firmware = \"Fallback\""});
}

TEST(MakerNoteDispatch, UnknownOrShortMakesAreNotRecognised) {
    for (const std::string make : {"KONIC", "Kodak", "Cano", "", "FUJI", "OM"}) {
        NoteReader reader(make, BuildNote("", 0, {{0x0006, 2, kOutOfLineText}}, false, kNoteOffsetFromHeader), false);
        EXPECT_FALSE(reader.Decode()) << make;
        EXPECT_TRUE(reader.info.Tags.empty()) << make;
    }
}

TEST(MakerNoteDispatch, KnownMakeIsRecognisedWhateverTheWalkFinds) {
    NoteReader empty("canon", BuildNote("", 0, {}, false, 0), false);
    EXPECT_TRUE(empty.Decode());
    EXPECT_TRUE(empty.info.Tags.empty());

    NoteReader tooShort("Canon", "\x01", false);
    EXPECT_TRUE(tooShort.Decode());
    EXPECT_TRUE(tooShort.info.Tags.empty());
    EXPECT_EQ(tooShort.parent.ErrorText.rfind("Error Detected = ", 0), 0u) << tooShort.parent.ErrorText;
}

TEST(MakerNoteDispatch, DamagedDirectoryKeepsEntriesBeforeTheDamage) {
    // Count 65535 but only two entries present: the walk ends at the end of the data.
    std::string note = BuildNote("", 0, {{0x0006, 2, "ab"}, {0x0009, 2, "cd"}}, true, 0);
    note[0] = '\xFF';
    note[1] = '\xFF';
    NoteReader reader("Canon", note, true);
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), (Lines{"ImageType = \"ab\"", "OwnerName = \"cd\""}));
    EXPECT_EQ(reader.parent.ErrorText.rfind("Error Detected = ", 0), 0u) << reader.parent.ErrorText;
    EXPECT_TRUE(reader.info.BigEndian);
}

TEST(MakerNoteDispatch, FujifilmRestoresBigEndianAfterDamage) {
    NoteReader reader("FUJIFILM", std::string("FUJIFILM\x0c\0\0\0\xff\xff", 14), true);
    EXPECT_TRUE(reader.Decode());
    EXPECT_TRUE(reader.info.BigEndian);
    EXPECT_EQ(reader.parent.ErrorText.rfind("Error Detected = ", 0), 0u);
}

TEST(MakerNoteDispatch, ValuesAreFoundByTheNotesOffsetWhereverItsBlockShowsIt) {
    // A TIFF-family block shows its TIFF header at -7, an EXIF segment at 9: the note's values
    // are found by its offset from the header alone.
    NoteReader tiff("Canon", BuildNote("", 0, {{0x0006, 2, kOutOfLineText}}, false, kNoteOffsetFromHeader), false);
    tiff.info.MakerNotePosition = kNotePosition - 16;
    EXPECT_TRUE(tiff.Decode(true));
    EXPECT_EQ(tiff.Lines(), Lines{"ImageType = \"Outside\""});
}

// Make texts as cameras write them, beyond the first five letters of the maker's name.
struct MakeVariantCase {
    const char* name;
    std::string make;
    std::string header;
    size_t start;
    int64_t offsetShift;
    uint16_t tag;
    const char* expectedLabel;
};

const MakeVariantCase kMakeVariants[] = {
    {"FujiPhotoFilm", "FUJI PHOTO FILM CO., LTD.", std::string("\0\0\0\0\0\0\0\0\x0c\0\0\0", 12), 12, 0, 0x1000,
     "Quality"},
    {"KonicaMinolta", "KONICA MINOLTA", "", 0, kNoteOffsetFromHeader, 0x0E00, "PIMdata"},
    {"OmDigitalSolutions", "OM Digital Solutions", std::string("\0\0\0\0\0\0\0\0", 8), 8, kNoteOffsetFromHeader, 0x0207,
     "Firmware"},
    {"NikonCorporation", "NIKON CORPORATION", "", 0, kNoteOffsetFromHeader, 0x0002, "ISO Speed"},
};

void PrintTo(const MakeVariantCase& c, std::ostream* os) { *os << c.name; }

class MakerNoteDispatchMakeVariant : public ::testing::TestWithParam<MakeVariantCase> {};

TEST_P(MakerNoteDispatchMakeVariant, FindsTheMakersTable) {
    const MakeVariantCase& c = GetParam();
    const bool littleEndian = c.make.starts_with("FUJI");
    NoteReader reader(c.make, BuildNote(c.header, c.start, {{c.tag, 2, kOutOfLineText}}, !littleEndian, c.offsetShift),
                      !littleEndian);
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), Lines{std::string(c.expectedLabel) + " = \"Outside\""});
}

INSTANTIATE_TEST_SUITE_P(Makes, MakerNoteDispatchMakeVariant, ::testing::ValuesIn(kMakeVariants),
                         [](const auto& test) { return std::string(test.param.name); });

// A note with a header of its own is read by it under any Make: a camera sold under another
// maker's name, a file whose Make was lost or rewritten.
struct HeaderCase {
    const char* name;
    std::string header;
    size_t start;
    int64_t offsetShift;
    bool littleEndianNote;
    uint16_t tag;
    const char* expectedLabel;
    bool ownByteOrder;  // the note is read in its own byte order, whatever the EXIF data's
};

const HeaderCase kHeaders[] = {
    {"NikonNewer", std::string("Nikon\0\2\x10\0\0MM\0\x2a\0\0\0\x08", 18), 18, -10, false, 0x0002, "ISO Speed", true},
    {"NikonOlder", std::string("Nikon\0\1\0", 8), 8, kNoteOffsetFromHeader, false, 0x0002, "FamilyID", false},
    {"OlympusNewer", std::string("OLYMPUS\0II\3\0", 12), 12, 0, true, 0x0207, "Firmware", true},
    {"OmSystem", std::string("OM SYSTEM\0\0\0MM\4\0", 16), 16, 0, false, 0x0207, "Firmware", true},
    {"OlympusOlder", std::string("OLYMP\0\1\0", 8), 8, kNoteOffsetFromHeader, false, 0x0207, "Firmware", false},
    {"Epson", std::string("EPSON\0\1\0", 8), 8, kNoteOffsetFromHeader, false, 0x0209, "CameraID", false},
    {"CasioQvc", std::string("QVC\0\0\0", 6), 6, kNoteOffsetFromHeader, false, 0x0002, "Thumbnail Dimensions", false},
    {"Fujifilm", std::string("FUJIFILM\x0c\0\0\0", 12), 12, 0, true, 0x1000, "Quality", true},
    {"Sanyo", std::string("SANYO\0\1\0", 8), 8, kNoteOffsetFromHeader, false, 0x0200, "Special Mode", false},
    {"Apple", std::string("Apple iOS\0\0\1MM", 14), 14, 0, false, 0x000B, "Burst UUID", true},
    {"Panasonic", std::string("Panasonic\0\0\0", 12), 12, kNoteOffsetFromHeader, true, 0x0051, "Lens Type", false},
    {"PentaxAocBigEndian", std::string("AOC\0MM", 6), 6, kNoteOffsetFromHeader, false, 0x0229, "Serial Number", true},
    {"PentaxAocLittleEndian", std::string("AOC\0II", 6), 6, kNoteOffsetFromHeader, true, 0x0229, "Serial Number", true},
    {"Pentax", std::string("PENTAX \0II", 10), 10, 0, true, 0x0229, "Serial Number", true},
    {"RicohByPentax", std::string("RICOH\0MM", 8), 8, 0, false, 0x0229, "Serial Number", true},
    {"Ricoh", std::string("Ricoh\0\0\0", 8), 8, kNoteOffsetFromHeader, false, 0x0001, "Maker Note Type", false},
    {"Sigma", std::string("SIGMA\0\0\0\1\0", 10), 10, kNoteOffsetFromHeader, false, 0x0002, "Serial Number", false},
    {"Foveon", std::string("FOVEON\0\0\1\0", 10), 10, kNoteOffsetFromHeader, true, 0x0002, "Serial Number", false},
    {"LeicaM", std::string("LEICA\0\x08\0", 8), 8, kNoteOffsetFromHeader, true, 0x0303, "Lens Type", false},
    {"LeicaM240", std::string("LEICA\0\x02\xff", 8), 8, kNoteOffsetFromHeader, false, 0x0303, "Lens Type", false},
    {"LeicaCompact", std::string("LEICA\0\x06\0", 8), 8, 0, true, 0x0305, "Serial Number", false},
    {"LeicaM10", std::string("LEICA\0\x02\0", 8), 8, kNoteOffsetFromHeader, false, 0x034C, "User Profile", false},
    {"LeicaLayout9", std::string("LEICA\0\x09\0", 8), 8, kNoteOffsetFromHeader, true, 0x0305, "Serial Number", false},
    {"LeicaCameraAg", std::string("LEICA CAMERA AG\0\0\0", 18), 18, kNoteOffsetFromHeader, true, 0x0051, "Lens Type",
     false},
    {"SonyDsc", std::string("SONY DSC \0\0\0", 12), 12, kNoteOffsetFromHeader, true, 0xB020, "Creative Style", false},
    {"SonyMobile", std::string("SONY MOBILE\0", 12), 12, kNoteOffsetFromHeader, true, 0xB020, "Creative Style", false},
    {"SonyPic", std::string("SONY PIC\0\0\0\0", 12), 12, kNoteOffsetFromHeader, false, 0xB020, "Creative Style", false},
    {"SonyByHasselblad", std::string("VHAB     \0\0\0", 12), 12, kNoteOffsetFromHeader, true, 0xB020, "Creative Style",
     false},
    // Offsets count from byte 12, eight bytes before the directory.
    {"SonyEricsson", std::string("SEMC MS\0\0\0\0\0", 12), 20, -12, false, 0x2000, "Maker Note Version", false},
    {"OlympusForOthers", std::string("CAMER\0\1\0", 8), 8, kNoteOffsetFromHeader, true, 0x0207, "Firmware", false},
    {"OlympusForMinolta", std::string("MINOL\0\1\0", 8), 8, kNoteOffsetFromHeader, false, 0x0207, "Firmware", false},
    {"OlympusForPremier", std::string("PREMI\0\1\0", 8), 8, kNoteOffsetFromHeader, true, 0x0207, "Firmware", false},
    {"OlympusForSony", std::string("SONY PI\0\0\0\0\0", 12), 12, kNoteOffsetFromHeader, false, 0x0207, "Firmware",
     false},
    {"FujifilmForGeneralImaging", std::string("GENERALE\x0c\0\0\0", 12), 12, 0, true, 0x1000, "Quality", true},
    {"GeneralImaging", std::string("GE\0\0", 4), 18, 0, true, 0x0207, "GE Model", false},
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class MakerNoteDispatchHeader : public ::testing::TestWithParam<std::tuple<HeaderCase, std::string>> {};

TEST_P(MakerNoteDispatchHeader, ReadsTheNoteByItsHeaderWhateverTheMake) {
    const auto& [c, make] = GetParam();
    // EXIF data in the other byte order than the note's where the note has its own.
    const bool noteBigEndian = !c.littleEndianNote;
    const bool exifBigEndian = c.ownByteOrder ? !noteBigEndian : noteBigEndian;
    NoteReader reader(make, BuildNote(c.header, c.start, {{c.tag, 2, kOutOfLineText}}, noteBigEndian, c.offsetShift),
                      exifBigEndian);
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), Lines{std::string(c.expectedLabel) + " = \"Outside\""});
    EXPECT_EQ(reader.info.BigEndian, exifBigEndian);
}

INSTANTIATE_TEST_SUITE_P(Headers, MakerNoteDispatchHeader,
                         ::testing::Combine(::testing::ValuesIn(kHeaders),
                                            ::testing::Values(std::string(), std::string("Leica Camera AG"))),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param).empty() ? "NoMake" : "OtherMake");
                         });

TEST(MakerNoteDispatch, MinoltaVersionEntryIsItsHeader) {
    const std::string note =
        BuildNote("", 0, {{0x0000, 7, "MLT0"}, {0x0E00, 2, kOutOfLineText}}, true, kNoteOffsetFromHeader);
    NoteReader reader("", note, true);
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), Lines{"PIMdata = \"Outside\""});
}

// A Minolta note whose every value offset lies 76 bytes past its value (as the DiMAGE Z3
// writes them) is read where its values lie, with a reason; a note whose offsets are right,
// or whose one offset went astray, is read as it stands.
TEST(MakerNoteDispatch, MinoltaValuesOffByOneAmountAreReadWhereTheyLie) {
    for (const bool bigEndian : {false, true}) {
        const std::vector<NoteEntry> entries = {{0x0000, 7, "MLT0"},
                                                {0x0E00, 2, kOutOfLineText},
                                                {0x0104, kSRational, Bytes32(3, bigEndian) + Bytes32(10, bigEndian)},
                                                {0x7777, 7, std::string(100, 'z')}};
        NoteReader shifted("KONICA MINOLTA", BuildNote("", 0, entries, bigEndian, kNoteOffsetFromHeader + 76),
                           bigEndian);
        EXPECT_TRUE(shifted.Decode());
        EXPECT_EQ(shifted.Lines(), (Lines{"PIMdata = \"Outside\"", "Flash Exposure Compensation = 3/10"}));
        ASSERT_EQ(shifted.parent.Warnings.size(), 1u);
        EXPECT_NE(shifted.parent.Warnings[0].find("76 bytes past"), std::string::npos);

        NoteReader right("KONICA MINOLTA", BuildNote("", 0, entries, bigEndian, kNoteOffsetFromHeader), bigEndian);
        EXPECT_TRUE(right.Decode());
        EXPECT_EQ(right.Lines(), shifted.Lines());
        EXPECT_TRUE(right.parent.Warnings.empty());

        std::string astray = BuildNote("", 0, entries, bigEndian, kNoteOffsetFromHeader);
        astray.replace(2 + 12 + 12 + 8, 4, Bytes32(0x7FFFFF00, bigEndian));
        NoteReader damaged("KONICA MINOLTA", astray, bigEndian);
        damaged.parent.Block = std::string(64, 'x');
        EXPECT_TRUE(damaged.Decode());
        EXPECT_EQ(damaged.Lines(), (Lines{"PIMdata = \"Outside\"", "Flash Exposure Compensation = "}));
    }
}

// The newer Olympus layout: the main directory points at sub-directories whose offsets, like
// its own, count from the note's first byte, in the note's own byte order.
// An Olympus note whose main directory points at an equipment and a camera-settings
// directory after it; its offsets count from note byte -offsetShift.
std::string OlympusNewerNote(bool bigEndian, const std::string& header, size_t start, int64_t offsetShift = 0) {
    const std::vector<NoteEntry> equipment = {{0x0101, 2, std::string("BH1234567\0", 10)},
                                              {0x0201, 1, std::string("\0\x10\0\x01", 4)},
                                              {0x0202, 2, std::string("ABC987654\0", 10)}};
    const std::vector<NoteEntry> settings = {{0x0200, 3, Bytes16(3, bigEndian)}};
    const auto withPointers = [&](uint32_t equipmentAt, uint32_t settingsAt) {
        const auto shifted = [offsetShift](uint32_t at) { return static_cast<uint32_t>(at + offsetShift); };
        return BuildNote(header, start,
                         {{0x0207, 2, std::string("E-M1\0\0\0\0", 8)},
                          {0x2010, kIfdType, Bytes32(shifted(equipmentAt), bigEndian)},
                          {0x2020, kIfdType, Bytes32(shifted(settingsAt), bigEndian)}},
                         bigEndian, offsetShift);
    };
    const auto mainSize = static_cast<uint32_t>(withPointers(0, 0).size());
    const auto equipmentSize = static_cast<uint32_t>(BuildNote("", 0, equipment, bigEndian, 0).size());
    return withPointers(mainSize, mainSize + equipmentSize) +
           BuildNote("", 0, equipment, bigEndian, mainSize + offsetShift) +
           BuildNote("", 0, settings, bigEndian, mainSize + equipmentSize + offsetShift);
}

TEST(MakerNoteDispatch, OlympusNewerLayoutReadsItsSubDirectories) {
    for (const bool bigEndian : {false, true}) {
        const std::string mark = bigEndian ? "MM" : "II";
        for (const auto& [header, start] :
             {std::pair{std::string("OLYMPUS\0", 8) + mark + "\3\0", size_t{12}},
              std::pair{std::string("OM SYSTEM\0\0\0", 12) + mark + "\4\0", size_t{16}}}) {
            SCOPED_TRACE(header);
            // The EXIF data in the other byte order: the note's own mark rules.
            NoteReader reader("OM Digital Solutions", OlympusNewerNote(bigEndian, header, start), !bigEndian);
            EXPECT_TRUE(reader.Decode());
            EXPECT_EQ(reader.Lines(),
                      (Lines{"Firmware = \"E-M1\"", "Serial Number = \"BH1234567\"", "Lens Type = 0, 16, 0, 1",
                             "Lens Serial Number = \"ABC987654\"", "Exposure Mode = Aperture-priority AE"}));
            EXPECT_EQ(reader.parent.ErrorText, "<none>");
        }
    }
}

TEST(MakerNoteDispatch, OlympusOlderLayoutReadsItsSubDirectoriesFromTheTiffHeader) {
    // The E-System bodies that write the older header point at the same directories, with
    // offsets from the EXIF data's TIFF header like the rest of their note.
    for (const bool bigEndian : {false, true}) {
        NoteReader reader("OLYMPUS IMAGING CORP.",
                          OlympusNewerNote(bigEndian, std::string("OLYMP\0\1\0", 8), 8, kNoteOffsetFromHeader),
                          bigEndian);
        EXPECT_TRUE(reader.Decode());
        EXPECT_EQ(reader.Lines(),
                  (Lines{"Firmware = \"E-M1\"", "Serial Number = \"BH1234567\"", "Lens Type = 0, 16, 0, 1",
                         "Lens Serial Number = \"ABC987654\"", "Exposure Mode = Aperture-priority AE"}));
    }
}

TEST(MakerNoteDispatch, OlympusNewerValueOutsideTheNoteIsNotTakenFromTheExifBlock) {
    std::string note = BuildNote(std::string("OLYMPUS\0II\3\0", 12), 12, {{0x0207, 2, "12345678"}}, false, 0);
    note.resize(12 + 2 + 12 + 4);
    note.replace(12 + 2 + 8, 4, Bytes32(200, false));
    NoteReader reader("OLYMPUS", note, false);
    reader.parent.Block = std::string(400, 'x');
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(), Lines{"Firmware = \"\""});
}

TEST(MakerNoteDispatch, LeicaByPanasonicIsToldByTheMakeBesideTheHeader) {
    const std::string note =
        BuildNote(std::string("LEICA\0\0\0", 8), 8, {{0x0051, 2, kOutOfLineText}}, false, kNoteOffsetFromHeader);
    NoteReader panasonicMade("LEICA", note, false);
    EXPECT_TRUE(panasonicMade.Decode());
    EXPECT_EQ(panasonicMade.Lines(), Lines{"Lens Type = \"Outside\""});
    // Under that Make, layout bytes of no layout of Leica's own name Panasonic's note too.
    for (const std::string_view layout : {std::string_view("\x03\0", 2), std::string_view("\x0b\0", 2)}) {
        const std::string other = BuildNote("LEICA" + std::string(1, '\0') + std::string(layout), 8,
                                            {{0x0051, 2, kOutOfLineText}}, true, kNoteOffsetFromHeader);
        NoteReader later("LEICA", other, true);
        EXPECT_TRUE(later.Decode());
        EXPECT_EQ(later.Lines(), Lines{"Lens Type = \"Outside\""});
    }
    // Leica's own M8 writes its own layout after the same bytes.
    const std::string m8Note =
        BuildNote(std::string("LEICA\0\0\0", 8), 8, {{0x0303, 2, kOutOfLineText}}, false, kNoteOffsetFromHeader);
    NoteReader leicaMade("Leica Camera AG", m8Note, false);
    EXPECT_TRUE(leicaMade.Decode());
    EXPECT_EQ(leicaMade.Lines(), Lines{"Serial Number = \"Outside\""});
    // Under Leica's own Make, a layout not read keeps its reason.
    NoteReader unknownLayout("Leica Camera AG", std::string("LEICA\0\x03\0", 8) + std::string(30, '\0'), false);
    EXPECT_FALSE(unknownLayout.Decode());
    EXPECT_FALSE(unknownLayout.parent.Warnings.empty());
}

// Sony's headerless note is read under the Sony-made Hasselblads' Make; Hasselblad's own
// bodies, and Sony Ericsson's phones, write notes of other layouts, not read.
TEST(MakerNoteDispatch, HeaderlessSonyNoteUnderOtherMakes) {
    const std::string sony = BuildNote("", 0, {{0xB020, 2, kOutOfLineText}}, false, kNoteOffsetFromHeader);
    for (const auto& [make, model, read] :
         {std::tuple{"HASSELBLAD", "Lunar", true}, std::tuple{"HASSELBLAD", "Stellar II", true},
          std::tuple{"HASSELBLAD", "Lusso", true}, std::tuple{"Hasselblad", "X1D", false},
          std::tuple{"HASSELBLAD", "H6D-100c", false}}) {
        SCOPED_TRACE(std::string(make) + " " + model);
        NoteReader reader(make, sony, false);
        reader.info.CameraModel = model;
        EXPECT_EQ(reader.Decode(), read);
        EXPECT_EQ(reader.Lines(), read ? Lines{"Creative Style = \"Outside\""} : Lines{});
    }
    // Sony Ericsson's note is read by its phones' own table, not as a camera's.
    const std::string phone = BuildNote("", 0, {{0xB020, 2, kOutOfLineText}, {0x2000, 7, "0100"}}, true, -12);
    NoteReader ericsson("Sony Ericsson", std::string("SEMC MS\0\0\0\0\0\0\0\0\0\0\0\0\0", 20) + phone, true);
    EXPECT_TRUE(ericsson.Decode());
    EXPECT_EQ(ericsson.Lines(), Lines{"Maker Note Version = \"0100\""});
}

TEST(MakerNoteDispatch, SamsungSecondKindBeginsWithItsVersionEntry) {
    for (const bool bigEndian : {false, true}) {
        const std::string note =
            BuildNote("", 0, {{0x0001, 7, "0100"}, {0xA002, 2, kOutOfLineText}}, bigEndian, kNoteOffsetFromHeader);
        NoteReader reader("SAMSUNG", note, bigEndian);
        EXPECT_TRUE(reader.Decode());
        EXPECT_EQ(reader.Lines(), (Lines{"Maker Note Version = \"0100\"", "Serial Number = \"Outside\""}));
    }
    // The first kind, whose layout is not read, keeps its reason.
    NoteReader older("SAMSUNG", "STMN100" + std::string(40, '\0'), false);
    EXPECT_FALSE(older.Decode());
    EXPECT_TRUE(older.info.Tags.empty());
}

TEST(MakerNoteDispatch, DjiSpeedsAndAnglesAreFloats) {
    const auto floatBytes = [](float value, bool bigEndian) {
        return Bytes32(std::bit_cast<uint32_t>(value), bigEndian);
    };
    for (const bool bigEndian : {false, true}) {
        const std::string note = BuildNote(
            "", 0, {{0x0003, kFloat, floatBytes(-1.5F, bigEndian)}, {0x0009, kFloat, floatBytes(-90, bigEndian)}},
            bigEndian, kNoteOffsetFromHeader);
        NoteReader reader("DJI", note, bigEndian);
        EXPECT_TRUE(reader.Decode());
        EXPECT_EQ(reader.Lines(), (Lines{"Speed X = -1.5 m/s", "Camera Pitch = -90 deg"}));
    }
}

// Hostile notes of every maker that is read by its header, and of those read by their Make
// alone: a value offset far outside the note, a note cut short inside its directory, and a
// count far beyond the entries there. None may read outside the note's bytes or stop the load;
// the entries before the damage stay.
struct HostileCase {
    std::string name;
    std::string make;
    std::string header;
    size_t start;
    int64_t offsetShift;
    bool noteBigEndian;
    bool exifBigEndian;
    uint16_t tag;
    std::string label;
};

std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases;
    for (const HeaderCase& c : kHeaders) {
        const bool noteBigEndian = !c.littleEndianNote;
        cases.push_back({c.name, "", c.header, c.start, c.offsetShift, noteBigEndian,
                         c.ownByteOrder ? !noteBigEndian : noteBigEndian, c.tag, c.expectedLabel});
    }
    cases.push_back({"Samsung", "SAMSUNG", "", 0, kNoteOffsetFromHeader, false, false, 0x0001, "Maker Note Version"});
    cases.push_back({"Dji", "DJI", "", 0, kNoteOffsetFromHeader, true, true, 0x0001, "Make"});
    cases.push_back({"LeicaByPanasonic", "LEICA", std::string("LEICA\0\0\0", 8), 8, kNoteOffsetFromHeader, false, false,
                     0x0051, "Lens Type"});
    cases.push_back({"LeicaM8", "Leica Camera AG", std::string("LEICA\0\0\0", 8), 8, kNoteOffsetFromHeader, false,
                     false, 0x0303, "Serial Number"});
    return cases;
}

enum class Damage { OffsetOutsideTheNote, CutShort, LyingCount };

std::string DamageName(Damage damage) {
    switch (damage) {
        case Damage::OffsetOutsideTheNote: return "OffsetOutside";
        case Damage::CutShort: return "CutShort";
        case Damage::LyingCount: return "LyingCount";
    }
    return "";
}

class MakerNoteHostile : public ::testing::TestWithParam<std::tuple<HostileCase, Damage>> {};

TEST_P(MakerNoteHostile, StaysInsideTheNoteAndKeepsWhatCameBefore) {
    const auto& [c, damage] = GetParam();
    std::string note = BuildNote(c.header, c.start, {{c.tag, 2, kOutOfLineText}}, c.noteBigEndian, c.offsetShift);
    const size_t entry = c.start + 2;
    switch (damage) {
        case Damage::OffsetOutsideTheNote: note.replace(entry + 8, 4, Bytes32(0x7FFFFF00, c.noteBigEndian)); break;
        case Damage::CutShort: note.resize(entry + 6); break;
        case Damage::LyingCount: note.replace(c.start, 2, Bytes16(0xFFFF, c.noteBigEndian)); break;
    }
    NoteReader reader(c.make, note, c.exifBigEndian);
    reader.parent.Block = std::string(64, 'x');
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.info.BigEndian, c.exifBigEndian);
    const Lines lines = reader.Lines();
    switch (damage) {
        case Damage::OffsetOutsideTheNote:
            EXPECT_EQ(lines, Lines{c.label + " = \"\""});
            EXPECT_EQ(reader.parent.ErrorText, "<none>");
            break;
        case Damage::CutShort:
            EXPECT_EQ(lines, Lines{});
            EXPECT_EQ(reader.parent.ErrorText.rfind("Error Detected = ", 0), 0u);
            EXPECT_FALSE(reader.parent.Warnings.empty());
            break;
        case Damage::LyingCount:
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), c.label + " = \"Outside\"");
            EXPECT_EQ(reader.parent.ErrorText.rfind("Error Detected = ", 0), 0u);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMaker, MakerNoteHostile,
    ::testing::Combine(::testing::ValuesIn(HostileCases()),
                       ::testing::Values(Damage::OffsetOutsideTheNote, Damage::CutShort, Damage::LyingCount)),
    [](const auto& test) { return std::get<0>(test.param).name + DamageName(std::get<1>(test.param)); });

TEST(MakerNoteDispatch, OlympusSubDirectoryOutsideTheNoteIsLeftWithAReason) {
    // 62 is the note's end: a directory there has not even its count.
    for (const uint32_t at : {0x7FFFFFF0u, 0xFFFFFFFFu, 62u}) {
        SCOPED_TRACE(at);
        const std::string note = BuildNote(std::string("OLYMPUS\0II\3\0", 12), 12,
                                           {{0x0207, 2, std::string("E-M1\0\0\0\0", 8)},
                                            {0x2010, kIfdType, Bytes32(at, false)},
                                            {0x2020, kIfdType, Bytes32(12, false)}},
                                           false, 0);
        ASSERT_EQ(note.size(), 62u);
        NoteReader reader("OLYMPUS", note, false);
        EXPECT_TRUE(reader.Decode());
        EXPECT_FALSE(reader.parent.Warnings.empty());
        // The main directory read as camera settings finds none of their tags.
        EXPECT_EQ(reader.Lines(), Lines{"Firmware = \"E-M1\""});
    }
}

// Kodak's older cameras keep a record of fixed fields; a note too short for a field leaves it out.
TEST(MakerNoteDispatch, KodakRecordFields) {
    std::string note(0x50, '\0');
    note.replace(0x0C, 8, std::string("\x07\xcf\x05\x19\x15\x00\x09\x3e", 8));
    note.replace(0x38, 4, Bytes32(3125, true));
    note.replace(0x3C, 2, Bytes16(390, true));
    note.replace(0x4E, 2, Bytes16(100, true));
    NoteReader reader("EASTMAN KODAK COMPANY", note, true);
    reader.info.CameraModel = "KODAK DC240 ZOOM DIGITAL CAMERA";
    EXPECT_TRUE(reader.Decode());
    EXPECT_EQ(reader.Lines(),
              (Lines{"Date Created = 1999:05:25", "Time Created = 21:00:09.62", "Optical Zoom = 0.00",
                     "Sharpness Setting = Normal", "Exposure Time = 1/32", "F Number = F3.9", "ISO = 100"}));

    NoteReader cut("EASTMAN KODAK COMPANY", note.substr(0, 0x3D), true);
    cut.info.CameraModel = "KODAK DC240 ZOOM DIGITAL CAMERA";
    EXPECT_TRUE(cut.Decode());
    EXPECT_EQ(cut.Lines().size(), 5u);

    // Other Kodak cameras keep notes of other layouts, not read.
    NoteReader other("EASTMAN KODAK COMPANY", note, true);
    other.info.CameraModel = "KODAK CX7530 ZOOM DIGITAL CAMERA";
    EXPECT_FALSE(other.Decode());
    EXPECT_TRUE(other.info.Tags.empty());
}

// Canon's camera information block gives the temperature of the bodies whose layout is known,
// in either byte order; the block outside the note, or of another body, gives none.
TEST(MakerNoteDispatch, CanonCameraInfoGivesTheTemperatureOfKnownBodies) {
    std::string block(0x40, '\0');
    block[0x19] = static_cast<char>(0x80 + 23);
    for (const bool bigEndian : {false, true}) {
        const std::string note =
            BuildNote("", 0, {{0x0006, 2, kOutOfLineText}, {0x000D, 7, block}}, bigEndian, kNoteOffsetFromHeader);
        NoteReader known("Canon", note, bigEndian);
        known.info.CameraModel = "Canon EOS 7D";
        EXPECT_TRUE(known.Decode());
        EXPECT_EQ(known.Lines(), (Lines{"ImageType = \"Outside\"", "Camera Temperature = 23 C"}));

        NoteReader other("Canon", note, bigEndian);
        other.info.CameraModel = "Canon EOS R6";
        EXPECT_TRUE(other.Decode());
        EXPECT_EQ(other.Lines(), Lines{"ImageType = \"Outside\""});

        std::string outside = note;
        outside.replace(2 + 12 + 8, 4, Bytes32(0x7FFFFF00, bigEndian));
        NoteReader astray("Canon", outside, bigEndian);
        astray.info.CameraModel = "Canon EOS 7D";
        astray.parent.Block = std::string(64, 'x');
        EXPECT_TRUE(astray.Decode());
        EXPECT_EQ(astray.Lines(), Lines{"ImageType = \"Outside\""});
    }
}

// Kodak's DC, DX and CX cameras: a record from byte 8, big-endian after "KDK INFO" and
// little-endian after the other "KDK" header, whatever the EXIF data's order and the Make.
TEST(MakerNoteDispatch, KodakInfoRecordFields) {
    for (const auto& [header, bigEndian] :
         {std::pair{std::string("KDK INFO"), true}, std::pair{std::string("KDK\0\0\0\0\0", 8), false}}) {
        std::string record(0x6C, '\0');
        record.replace(0x00, 8, std::string("DX6490\0\0", 8));
        record[0x09] = 2;
        record.replace(0x0C, 2, Bytes16(2304, bigEndian));
        record.replace(0x12, 2, "\x03\x07");
        record.replace(0x14, 4, "\x09\x05\x08\x3e");
        record.replace(0x1E, 2, Bytes16(280, bigEndian));
        record.replace(0x20, 4, Bytes32(1667, bigEndian));
        record.replace(0x24, 2, Bytes16(0xFED4, bigEndian));  // -300
        record[0x5C] = 3;
        record.replace(0x66, 2, Bytes16(32, bigEndian));
        record[0x6B] = '\xff';
        for (const bool exifBigEndian : {false, true}) {
            SCOPED_TRACE(header + (exifBigEndian ? " in big-endian EXIF data" : " in little-endian EXIF data"));
            NoteReader reader("", header + record, exifBigEndian);
            EXPECT_TRUE(reader.Decode());
            const Lines lines = reader.Lines();
            for (const std::string line :
                 {"Kodak Model = DX6490", "Quality = Normal", "Kodak Image Width = 2304", "Month Day Created = 03:07",
                  "Time Created = 09:05:08.62", "F Number = F2.8", "Exposure Time = 1/60",
                  "Exposure Compensation = -0.30 EV", "Flash Mode = Red-Eye", "Color Mode = Saturated Color",
                  "Sharpness Setting = -1"})
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
            EXPECT_EQ(lines.size(), 25u);
            EXPECT_EQ(reader.info.BigEndian, exifBigEndian);
        }
        // A record cut short keeps the fields before the cut; a header alone gives none.
        NoteReader cut("EASTMAN KODAK COMPANY", header + record.substr(0, 0x20), false);
        EXPECT_TRUE(cut.Decode());
        EXPECT_EQ(cut.Lines().size(), 12u);
        NoteReader empty("EASTMAN KODAK COMPANY", header, false);
        EXPECT_TRUE(empty.Decode());
        EXPECT_TRUE(empty.Lines().empty());
    }
}

// Reconyx's trail cameras keep little-endian records whatever the EXIF data's order: the
// HyperFire's (known by its version word under the Make), the HyperFire 2's and the
// UltraFire's (known by their headers).
TEST(MakerNoteDispatch, ReconyxRecordFields) {
    const auto words = [](std::initializer_list<uint16_t> values) {
        std::string bytes;
        for (const uint16_t v : values) bytes += Bytes16(v, false);
        return bytes;
    };
    std::string hyperFire(0x6C, '\0');
    hyperFire.replace(0x00, 8, words({0xF101, 3, 10, 273}));
    hyperFire.replace(0x0C, 2, std::string("M\0", 2));
    hyperFire.replace(0x0E, 20, words({2, 3, 0x1234, 1, 30, 45, 13, 7, 22, 2012}));
    hyperFire.replace(0x26, 4, words({72, 0xFFFB}));
    hyperFire.replace(0x2A, 6,
                      std::string("H\0"
                                  "5\0"
                                  "0\0",
                                  6));
    hyperFire.replace(0x54, 2, words({8250}));
    std::string hyperFire2 = std::string("RECONYXH2\0", 10) + std::string(0x9C - 10, '\0');
    hyperFire2.replace(0x34, 2, std::string("T\0", 2));
    hyperFire2.replace(0x3E, 16, words({5, 30, 14, 21, 6, 2019, 3, 5}));
    hyperFire2.replace(0x7E, 4,
                       std::string("X\0"
                                   "9\0",
                                   4));
    std::string ultraFire = std::string("RECONYXUF\0", 10) + std::string(0x6F - 10, '\0');
    ultraFire.replace(0x18, 7,
                      std::string("\x01\x02\x10\x20\x06\x15"
                                  "A",
                                  7));
    ultraFire.replace(0x35, 2, "\x01\x03");
    ultraFire.replace(0x3B, 7, std::string("\x0a\x14\x08\x0f\x06\xe3\x07", 7));
    ultraFire.replace(0x49, 2, words({6120}));
    struct Case {
        std::string make;
        std::string note;
        size_t fields;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"RECONYX",
         hyperFire,
         19,
         {"Maker Note Version = 0xf101", "Firmware Version = 3.10.273", "Trigger Mode = Motion Detection",
          "Sequence = 2 of 3", "Event Number = 305397761", "Date Time Original = 2012:07:22 13:45:30",
          "Ambient Temperature Fahrenheit = 72 F", "Ambient Temperature = -5 C", "Serial Number = H50",
          "Battery Voltage = 8.25 V"}},
        {"",
         hyperFire2,
         25,
         {"Trigger Mode = Time Lapse", "Date Time Original = 2019:06:21 14:30:05", "Day Of Week = Wednesday",
          "Moon Phase = Waning Gibbous", "Serial Number = X9"}},
        {"",
         ultraFire,
         16,
         {"Firmware Version = V01.02 2010:06:15 Rev.A", "Sequence = 1 of 3", "Date Time Original = 2019:06:15 08:20:10",
          "Battery Voltage = 6.12 V"}},
    };
    for (const Case& c : cases) {
        for (const bool exifBigEndian : {false, true}) {
            SCOPED_TRACE(c.note.substr(0, 9));
            NoteReader reader(c.make, c.note, exifBigEndian);
            EXPECT_TRUE(reader.Decode());
            const Lines lines = reader.Lines();
            EXPECT_EQ(lines.size(), c.fields);
            for (const std::string& line : c.shown)
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
            EXPECT_EQ(reader.info.BigEndian, exifBigEndian);
        }
        // Cut inside its fields, a record keeps those before the cut.
        NoteReader cut(c.make, c.note.substr(0, c.note.size() / 2), false);
        EXPECT_TRUE(cut.Decode());
        EXPECT_LT(cut.Lines().size(), c.fields);
    }
    // The HyperFire's two bytes are no header: under another Make the note is not read.
    NoteReader otherMake("CANON", hyperFire, false);
    EXPECT_TRUE(otherMake.Decode());
    EXPECT_EQ(otherMake.Lines().size(), 0u);
}

TEST(MakerNoteDispatch, RicohTextNoteFields) {
    for (const auto& [note, expected] :
         {std::pair<std::string, Lines>{
              "Rv0207;Sf6C84;Rg76;Bg60;Gg42;Ll0",
              {"Firmware Version = 2.07", "Red Gain = 76", "Blue Gain = 60", "Green Gain = 42"}},
          // No terminator, a field cut short, an empty field, zero bytes after the text.
          {"Rv;Rg", {"Firmware Version = ", "Red Gain = "}},
          {std::string("Rv0100;;Gg7\0Bg9;", 17), {"Firmware Version = 1.00", "Green Gain = 7"}}}) {
        NoteReader reader("RICOH      ", note, false);
        EXPECT_TRUE(reader.Decode());
        EXPECT_EQ(reader.Lines(), expected);
    }
}

}  // namespace
}  // namespace ivel
