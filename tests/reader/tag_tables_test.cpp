/*
 * Pins the contents of the TIFF and GPS tag tables and the lookups over them. The table tests walk
 * the rows directly for order, labels and decoders, while single tags go through FindTagRow from
 * the test fixtures, which needs a directory kind because the same number can name different tags.
 * Names, labels and decode lists are compared letter by letter, so a change of wording in a table
 * has to be made here too. Label derivation is tested on a small table of its own, apart from the
 * real rows.
 */
#include "reader/tag_tables.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "reader/render.h"
#include "test_lookups.h"

namespace ivel {
namespace {

using fixtures::FindTagRow;

// The image and thumbnail kinds share the TIFF table, whereas the GPS kind has its own numbering:
// 0x000B is ACDComment in the one and GPSDOP in the other.
constexpr TDirectoryKind kImage = TDirectoryKind::Image;
constexpr TDirectoryKind kGps = TDirectoryKind::Gps;
constexpr TDirectoryKind kThumbnail = TDirectoryKind::Thumbnail;

TEST(TagTablesTest, TablesHaveTheirRowsAndTheUnknownRowLast) {
    const auto tiff = TiffTagTable();
    ASSERT_EQ(tiff.size(), 253u);
    EXPECT_EQ(tiff.front().Tag, 0x0001);
    EXPECT_EQ(tiff.front().Name, "InteroperabilityIndex");
    EXPECT_EQ(tiff[249].Tag, 0xA420);
    EXPECT_EQ(tiff[249].Name, "ImageUniqueID");
    EXPECT_EQ(tiff.back().Tag, 0);
    EXPECT_EQ(tiff.back().Name, "Unknown");
    EXPECT_EQ(tiff.back().Label, "Unknown");

    // Tags 0 to 30 fill the GPS table without a gap, so unlike the TIFF table it has no Unknown
    // row at its end.
    const auto gps = GpsTagTable();
    ASSERT_EQ(gps.size(), 31u);
    for (size_t i = 0; i < gps.size(); ++i) EXPECT_EQ(gps[i].Tag, i) << gps[i].Name;  // row number equals tag number
}

TEST(TagTablesTest, TagNumbersAreUniqueAndIncreasing) {
    const auto tiff = TiffTagTable();
    // The loop ends at kTiffTagRows because the Unknown row follows with tag 0, which would break
    // the increasing order.
    for (size_t i = 1; i < kTiffTagRows; ++i) EXPECT_LT(tiff[i - 1].Tag, tiff[i].Tag) << tiff[i].Name;
    std::set<uint16_t> gpsTags;
    for (const TTagTableRow& row : GpsTagTable()) EXPECT_TRUE(gpsTags.insert(row.Tag).second) << row.Name;
}

TEST(TagTablesTest, EveryRowHasALabelAndNoRecord) {
    for (const std::span<const TTagTableRow> table : {TiffTagTable(), GpsTagTable()}) {
        for (const TTagTableRow& row : table) {
            EXPECT_EQ(row.Record, 0);
            EXPECT_FALSE(row.Label.empty()) << row.Name;
        }
    }
}

// The row describes a value but does not supply one: 0x0112 has a decode list in the table, yet
// its entry starts with no text, no raw bytes and a size of 0.
TEST(TagTablesTest, EntriesMadeFromARowStartWithAnEmptyValue) {
    const TTagEntry entry = FindTagRow(0x0112, kImage);
    EXPECT_EQ(entry.Tag, 0x0112);
    EXPECT_EQ(entry.Name, "Orientation");
    EXPECT_EQ(entry.Label, "Orientation");
    EXPECT_EQ(entry.Group, 0u);
    EXPECT_EQ(entry.ValueType, 0);
    EXPECT_EQ(entry.Record, 0);
    EXPECT_TRUE(entry.Text.empty());
    EXPECT_TRUE(entry.RawBytes.empty());
    EXPECT_EQ(entry.ValuePos, 0);
    EXPECT_EQ(entry.RawSize, 0);
}

// These spellings are the expected output, so correcting one in the table fails this test. Since
// FindTiffRow searches by name, a changed spelling would also change which texts find the row.
TEST(TagTablesTest, NamesKeepTheirOddSpellings) {
    const std::map<uint16_t, std::string> tiffNames = {
        {0x0122, "GrayReponseUnit"},
        {0x0123, "GrayReponseCurve"},
        {0x0152, "ExtraSample"},
        {0xA405, "FocalLengthin35mmFilm"},
        {0x83BB, "IPTC/NAA"},
        {0x9216, "TIFF/EPStandardID"},
        {0x5024, "ThumbnailPhotometricInterp"},
        {0x502C, "ThumbnailStripBytesCount"},
        {0x923F, "StoNits"},
        {0x80E3, "Matteing"},
        {0x000B, "ACDComment"},
    };
    for (const auto& [tag, name] : tiffNames) EXPECT_EQ(FindTagRow(tag, kImage).Name, name);
    EXPECT_EQ(FindTagRow(0x0017, kGps).Name, "GPSDestBearingkRef");
    EXPECT_EQ(FindTagRow(0x000B, kGps).Name, "GPSDOP");
}

TEST(TagTablesTest, ThirteenNamesOccurUnderTwoTags) {
    std::map<std::string, int> counts;
    // Only the first kTiffTagRows rows are counted, which leaves out the Unknown row. Comparing
    // the whole set catches both a new duplicate and the loss of a known one; a name under three
    // tags already fails in the loop.
    for (const TTagTableRow& row : TiffTagTable().first(kTiffTagRows)) ++counts[std::string(row.Name)];
    std::set<std::string> twice;
    for (const auto& [name, count] : counts) {
        EXPECT_LE(count, 2) << name;
        if (count == 2) twice.insert(name);
    }
    const std::set<std::string> expected = {"FlashEnergy",
                                            "SpatialFrequencyResponse",
                                            "FocalPlaneXResolution",
                                            "FocalPlaneYResolution",
                                            "FocalPlaneResolutionUnit",
                                            "ImageNumber",
                                            "SecurityClassification",
                                            "ImageHistory",
                                            "SubjectLocation",
                                            "ExposureIndex",
                                            "TIFF/EPStandardID",
                                            "SensingMethod",
                                            "CFAPattern"};
    EXPECT_EQ(twice, expected);
}

TEST(TagTablesTest, DecodeListsAndPatternsUseTheTableTexts) {
    EXPECT_EQ(FindTagRow(0x0112, kImage).DecodeList,
              "1:Normal,3:Rotated 180\xB0,6:CounterClockwise 90\xB0,8:Clockwise 90\xB0");
    // Three degree signs of one byte each make 62 bytes; in UTF-8 they would take two each and the
    // list would be 65 bytes long. The escapes above are followed by a comma or the end of the
    // literal, as a hex digit there would be taken into the escape.
    EXPECT_EQ(FindTagRow(0x0112, kImage).DecodeList.size(), 62u);  // the degree sign is one byte
    EXPECT_EQ(FindTagRow(0x8822, kImage).DecodeList,
              "0:Unidentified,1:Manual,2:Normal,3:Aperture priority,4:Shutter priority,"
              "5:Creative(slow),6:Action(high-speed),7:Portrait mode,8:Landscape mode");
    EXPECT_EQ(FindTagRow(0xA420, kImage).DecodeList, "0:Close view,1:Distant view");
    EXPECT_EQ(FindTagRow(0x0005, kGps).DecodeList, "0:Sealevel");
    EXPECT_EQ(FindTagRow(0x829A, kImage).FormatPattern, "%s sec");
    EXPECT_EQ(FindTagRow(0x9205, kImage).FormatPattern, "F%0.1f");
    EXPECT_EQ(FindTagRow(0xA405, kImage).FormatPattern, "%5.2f mm");
    EXPECT_EQ(FindTagRow(0xA20B, kImage).DecodeList, "");  // second FlashEnergy: tag and name only
    EXPECT_EQ(FindTagRow(0xA210, kImage).DecodeList, "1:None Specified,2:Inch,3:Centimeter");
}

TEST(TagTablesTest, DecodersAreWiredToTheirTags) {
    const struct {
        uint16_t tag;
        TDirectoryKind kind;
        TagDecoder decoder;
    } wiring[] = {
        {0x9101, kImage, DecodeComponents},  {0x9201, kImage, DecodeShutterSpeed}, {0x9209, kImage, DecodeFlash},
        {0x9286, kImage, DecodeUserComment}, {0x9C9B, kImage, DecodeXPText},       {0x9C9C, kImage, DecodeXPText},
        {0x9C9D, kImage, DecodeXPText},      {0x9C9E, kImage, DecodeXPText},       {0x9C9F, kImage, DecodeXPText},
        {0x0002, kGps, DecodeGpsCoordinate}, {0x0004, kGps, DecodeGpsCoordinate},  {0x0014, kGps, DecodeGpsCoordinate},
        {0x0016, kGps, DecodeGpsCoordinate}, {0x0007, kGps, DecodeGpsTime},
    };
    int decoded = 0;
    for (const auto& w : wiring) {
        EXPECT_EQ(FindTagRow(w.tag, w.kind).Decoder, w.decoder) << std::hex << w.tag;
    }
    // The loop above proves that the listed tags have their decoders, and this count proves that
    // the other rows have none. A decoder added to a table therefore needs a line in the list as
    // well.
    for (const std::span<const TTagTableRow> table : {TiffTagTable(), GpsTagTable()}) {
        for (const TTagTableRow& row : table) decoded += row.Decoder != nullptr;
    }
    EXPECT_EQ(decoded, static_cast<int>(std::size(wiring)));  // no other row has a decoder
}

// Rows without a label of their own, and the labels the tables derive for them.
constexpr TTagTableRow kUnlabelled[] = {
    {0, "ExifVersion"},
    {0, "ExposureTime"},
    {0, "FNumber"},
    {0, "ISOSpeedRatings"},
    {0, "GPSLatitudeRef"},
    {0, "YCbCrPositioning"},
    {0, "T4Options"},
    {0, "Unknown"},
    {0, "IPTC/NAA"},
    {0, "lower"},
    {0, ""},
    {0, "a"},
    {0, "Make", "Own label"},
};
// The work is done at compile time in steps: the number of bytes the labels need is computed
// first, because it is a template argument and must be constant, then the text is made, and last
// the rows are joined with it. Each step must be given the same rows, or size, text and rows would
// not match.
constexpr auto kDerivedLabels = DerivedLabelText<DerivedLabelBytes(kUnlabelled)>(kUnlabelled);
constexpr auto kLabelled = WithDerivedLabels(kUnlabelled, kDerivedLabels);

// A space goes in only where a capital follows something that is not a capital. FNumber stays
// whole because N follows F, and ISOSpeedRatings is split only before the R, while the digit in
// T4Options counts as a non-capital. The last row shows that a label already given is kept.
TEST(TagTablesTest, DerivedLabelsSplitBeforeCapitalsAfterNonCapitals) {
    const char* const expected[] = {
        "Exif Version",
        "Exposure Time",
        "FNumber",
        "ISOSpeed Ratings",
        "GPSLatitude Ref",
        "YCb Cr Positioning",
        "T4 Options",
        "Unknown",
        "IPTC/ NAA",
        "lower",
        "",
        "a",
        "Own label",
    };
    ASSERT_EQ(std::size(kLabelled), std::size(expected));
    for (size_t i = 0; i < std::size(kLabelled); ++i) EXPECT_EQ(kLabelled[i].Label, expected[i]) << kLabelled[i].Name;
}

TEST(TagTablesTest, LabelsAreCompiledOrDerivedFromTheName) {
    // This row needs a label of its own: derived from the name FocalLengthin35mmFilm, it would
    // read "Focal Lengthin35mm Film".
    EXPECT_EQ(FindTagRow(0xA405, kImage).Label, "Focal Length in 35mm Film");
    EXPECT_EQ(FindTagRow(0x83BB, kImage).Label, "IPTC/NAA");
    EXPECT_EQ(FindTagRow(0xA216, kImage).Label, "TIFF/EPStandardID");
    // The first TIFF/EPStandardID row has no compiled label: a sign counts as a non-capital.
    EXPECT_EQ(FindTagRow(0x9216, kImage).Label, "TIFF/ EPStandard ID");
    EXPECT_EQ(FindTagRow(0x9000, kImage).Label, "Exif Version");
    EXPECT_EQ(FindTagRow(0x0001, kGps).Label, "GPSLatitude Ref");
}

// The result carries the tag of the row, not the one asked for, so 0x9999 comes back with tag 0.
// GPSVersionID has tag 0 too, which is why the name must be compared to tell it from Unknown. With
// kinds 3 and 0 even 0x0112, a tag the TIFF table holds, gives the Unknown row.
TEST(TagTablesTest, FindTagRowByDirectoryKind) {
    const struct {
        uint16_t tag;
        TDirectoryKind kind;
        const char* name;
        uint16_t rowTag;
    } cases[] = {
        {0x9999, kImage, "Unknown", 0},
        {0x0000, kImage, "Unknown", 0},
        {0x0001, kImage, "InteroperabilityIndex", 0x0001},
        {0x0103, kThumbnail, "Compression", 0x0103},
        {0x001E, kGps, "GPSDifferential", 0x001E},
        {0x0000, kGps, "GPSVersionID", 0},
        {0x001F, kGps, "Unknown", 0},
        {0x0112, kGps, "Unknown", 0},  // a TIFF tag in the GPS directory
        {0x0112, static_cast<TDirectoryKind>(3), "Unknown", 0},
        {0x0112, static_cast<TDirectoryKind>(0), "Unknown", 0},
    };
    for (const auto& c : cases) {
        const TTagEntry row = FindTagRow(c.tag, c.kind);
        EXPECT_EQ(row.Name, c.name) << std::hex << c.tag << " kind " << static_cast<int>(c.kind);
        EXPECT_EQ(row.Tag, c.rowTag);
    }
    EXPECT_EQ(FindTagRow(0x9999, kImage).Label, "Unknown");
}

// A name that is not found gives a null pointer, so each row is asserted to exist before its tag
// is read.
TEST(TagTablesTest, FindTiffRowIgnoresCase) {
    const TTagTableRow* row = FindTiffRow("FocalLengthIn35mmFilm");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Tag, 0xA405);
    ASSERT_NE(FindTiffRow("make"), nullptr);
    EXPECT_EQ(FindTiffRow("make")->Tag, 0x010F);
    ASSERT_NE(FindTiffRow("FLASHENERGY"), nullptr);
    EXPECT_EQ(FindTiffRow("FLASHENERGY")->Tag, 0x920B);  // the first of two
    EXPECT_EQ(FindTiffRow("Unknown"), nullptr);          // the final row is not searched
    EXPECT_EQ(FindTiffRow("GPSLatitude"), nullptr);
    EXPECT_EQ(FindTiffRow(""), nullptr);
    // 0xC5 is the code of E, 0x45, with the top bit set; a comparison that dropped that bit would
    // wrongly find Make.
    EXPECT_EQ(FindTiffRow("Mak\xC5"), nullptr);  // bytes above 127 are not letters
}

TEST(TagTablesTest, BytesPerFormatByFieldType) {
    // The index is the TIFF field type. Types 5 and 10 take 8 bytes because a rational is two
    // four-byte numbers. Type 0 and the types above 12 have the size 0, so a caller must expect 0
    // before dividing by the result.
    const int expected[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    for (uint16_t type = 0; type <= 12; ++type) EXPECT_EQ(BytesPerFormat(TFieldType{type}), expected[type]) << type;
    for (const uint16_t type : {uint16_t{13}, uint16_t{255}, uint16_t{65535}})
        EXPECT_EQ(BytesPerFormat(TFieldType{type}), 0) << type;
}

}  // namespace
}  // namespace ivel
