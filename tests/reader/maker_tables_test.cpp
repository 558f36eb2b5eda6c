// The ten maker tables: their shape, and what their rows make of real values in a walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/makers/maker_decoders.h"
#include "reader/makers/maker_tables.h"
#include "reader/exif/tag_tables.h"
#include "tests/reader/fixtures.h"

namespace ivel {
namespace {

using fixtures::EntryMaker;
using fixtures::NumberWriter;

struct NamedTable {
    const char* name;
    // A pointer to the function that hands out the table, so the table is fetched only when a test
    // calls it.
    std::span<const TTagTableRow> (*rows)();
    std::size_t count;
};

// The counts are written by hand as a guard against rows lost or added by accident. Adding a row
// on purpose means changing its count here and the total in ShapeOfEveryTable, and the number of
// decoder rows too if it has one.
const NamedTable kTables[] = {
    {"NikonTagTable1", NikonTagTable1, 11},
    {"NikonTagTable2", NikonTagTable2, 52},
    {"OlympusTagTable", OlympusTagTable, 33},
    {"CasioTagTable1", CasioTagTable1, 26},
    {"CasioTagTable2", CasioTagTable2, 45},
    {"FujifilmTagTable", FujifilmTagTable, 31},
    {"CanonTagTable", CanonTagTable, 23},
    {"SeikoTagTable", SeikoTagTable, 12},
    {"SanyoTagTable", SanyoTagTable, 26},
    {"MinoltaTagTable", MinoltaTagTable, 20},
    {"OlympusEquipmentTable", OlympusEquipmentTable, 25},
    {"OlympusCameraSettingsTable", OlympusCameraSettingsTable, 61},
    {"OlympusImageProcessingTable", OlympusImageProcessingTable, 26},
    {"OlympusFocusInfoTable", OlympusFocusInfoTable, 18},
    {"AppleTagTable", AppleTagTable, 33},
    {"PanasonicTagTable", PanasonicTagTable, 55},
    {"PentaxTagTable", PentaxTagTable, 59},
    {"RicohTagTable", RicohTagTable, 3},
    {"SamsungTagTable", SamsungTagTable, 27},
    {"DjiTagTable", DjiTagTable, 10},
    {"SigmaTagTable", SigmaTagTable, 23},
    {"SonyTagTable", SonyTagTable, 29},
    {"SonyEricssonTagTable", SonyEricssonTagTable, 3},
    {"GeTagTable", GeTagTable, 3},
    {"LeicaM8TagTable", LeicaM8TagTable, 8},
    {"LeicaMTagTable", LeicaMTagTable, 2},
    {"LeicaM10TagTable", LeicaM10TagTable, 4},
    {"LeicaCompactTagTable", LeicaCompactTagTable, 6},
};

// Items of a number, a colon and a text, separated by commas.
bool IsWellFormedDecodeList(const std::string& list) {
    std::size_t itemStart = 0;
    // The comparison includes the end of the list, so a trailing comma leaves one more, empty item
    // to refuse: in "1:On," the last item starts at 5, the list's size, and has no colon. An empty
    // list is refused in the same way.
    while (itemStart <= list.size()) {
        // Without a further comma find returns npos, which min turns into the end of the list, so
        // the last item needs no case of its own.
        const std::size_t comma = std::min(list.find(',', itemStart), list.size());
        const std::string item = list.substr(itemStart, comma - itemStart);
        const std::size_t colon = item.find(':');
        // A comma inside a text also ends up here: "1:a,b" splits into "1:a" and "b", and "b" has
        // no colon. An empty text, as in "1:", is let through.
        if (colon == 0 || colon == std::string::npos) return false;
        // Signs and spaces before the colon are refused along with letters. The cast is needed
        // because isdigit is undefined for negative char values.
        for (std::size_t i = 0; i < colon; ++i)
            if (!std::isdigit(static_cast<unsigned char>(item[i]))) return false;
        itemStart = comma + 1;
    }
    return true;
}

TEST(MakerTables, ShapeOfEveryTable) {
    std::size_t total = 0;
    int decoderRows = 0;
    for (const NamedTable& table : kTables) {
        SCOPED_TRACE(table.name);
        const auto rows = table.rows();
        EXPECT_EQ(rows.size(), table.count);
        total += rows.size();
        std::set<uint16_t> tags;
        for (const TTagTableRow& row : rows) {
            // A tag may have one row only: the lookup takes the first row of a tag, so a second
            // one would never be used.
            EXPECT_TRUE(tags.insert(row.Tag).second) << "tag " << row.Tag << " twice";
            EXPECT_FALSE(row.Name.empty());
            EXPECT_FALSE(row.Label.empty());
            // Most rows need no list, and the check refuses an empty one, so emptiness has to be
            // tested first.
            EXPECT_TRUE(row.DecodeList.empty() || IsWellFormedDecodeList(std::string(row.DecodeList)))
                << row.DecodeList;
            EXPECT_EQ(row.Record, 0);
            if (row.Decoder) ++decoderRows;
        }
    }
    // The sum of the counts in kTables. A table missing from that list is noticed here only if
    // this number was raised for it.
    EXPECT_EQ(total, 674u);
    EXPECT_EQ(decoderRows, 48);
}

// The summary and the lookups by name take the first entry of a name, and maker entries come
// before the EXIF ones: a maker row named like an EXIF tag would put the maker's value (or its
// own reading of it) in place of the file's EXIF value. The tables added to the ten of old, and
// the grown Minolta table, keep names of their own.
TEST(MakerTables, NewerTablesNameNoRowLikeAnExifTag) {
    using Table = std::span<const TTagTableRow> (*)();
    // Written out apart from kTables: a table entered there is not compared with the EXIF names
    // until it is listed here as well.
    const Table tables[] = {MinoltaTagTable,
                            OlympusEquipmentTable,
                            OlympusCameraSettingsTable,
                            OlympusImageProcessingTable,
                            OlympusFocusInfoTable,
                            AppleTagTable,
                            PanasonicTagTable,
                            PentaxTagTable,
                            RicohTagTable,
                            SamsungTagTable,
                            DjiTagTable,
                            SigmaTagTable,
                            LeicaM8TagTable,
                            LeicaMTagTable,
                            LeicaM10TagTable,
                            LeicaCompactTagTable};
    for (const auto table : tables) {
        for (const TTagTableRow& row : table()) {
            // It is Name that must differ, not Label, because Name is what the lookups go by.
            EXPECT_EQ(FindRowByName(TiffTagTable(), row.Name), nullptr) << row.Name;
            EXPECT_EQ(FindRowByName(GpsTagTable(), row.Name), nullptr) << row.Name;
        }
    }
}

TEST(MakerTables, DecoderRows) {
    // Gives nullptr both for a tag without a row and for a row without a decoder; either one fails
    // the comparisons below.
    const auto decoderOf = [](std::span<const TTagTableRow> rows, uint16_t tag) -> TagDecoder {
        for (const TTagTableRow& row : rows)
            if (row.Tag == tag) return row.Decoder;
        return nullptr;
    };
    EXPECT_EQ(decoderOf(NikonTagTable2(), 0x0084), &DecodeLensInformation);
    EXPECT_EQ(decoderOf(NikonTagTable2(), 0x008D), &DecodeColorMode);
    EXPECT_EQ(decoderOf(CanonTagTable(), 0x0001), &DecodeExposureInfo1);
    EXPECT_EQ(decoderOf(CanonTagTable(), 0x0004), &DecodeExposureInfo2);
    EXPECT_EQ(decoderOf(CanonTagTable(), 0x000F), &DecodeCustomFunctions);
}

TEST(MakerTables, CasioQvcRowsKeepTheirOrder) {
    const auto rows = CasioTagTable2();
    std::vector<uint16_t> tags;
    for (const TTagTableRow& row : rows) tags.push_back(row.Tag);
    const auto at2013 = std::find(tags.begin(), tags.end(), 0x2013);
    ASSERT_NE(at2013 + 1, tags.end());
    // The higher tag comes directly before the lower one, so this table is not sorted by tag, and
    // neither sorting it nor searching it by halves would be right.
    EXPECT_EQ(*(at2013 + 1), 0x2012);
}

// A maker directory walked on its own: the values sit in the entries.
std::vector<std::string> WalkLines(std::span<const TTagTableRow> table, const std::vector<fixtures::Entry>& entries) {
    // The same order has to be given to the reader below, where it is the false after the bytes;
    // the two must change together.
    const NumberWriter order{false};
    TimgData parent(TBuildMode::RenderAndStore);
    TImageInfo info(&parent, TBuildMode::RenderAndStore);
    // The directory starts at byte 0 and offsets count from there, so the data needs no header and
    // no surrounding EXIF block.
    info.ReadMakerDirectory(TBlockReader(fixtures::DirectoryBytes(order, entries, 0), false, 0), table, 0, 0, 0);
    std::vector<std::string> lines;
    for (const TTagEntry& e : info.Tags) lines.push_back(TagLineOf(e));
    return lines;
}

using Lines = std::vector<std::string>;

TEST(MakerTables, RowsNameAndTranslateValues) {
    const EntryMaker make{NumberWriter{false}};
    // The tag 0x0003 is given twice on purpose: each entry gets its own line, and a repeated tag
    // neither replaces nor hides the earlier one.
    EXPECT_EQ(WalkLines(NikonTagTable1(), {make.Short(0x0003, {6}), make.Short(0x0003, {10}), make.Short(0x0007, {3}),
                                           make.Short(0x0006, {1})}),
              (Lines{"Quality = SXGA Fine", "Quality = 2 Mpixel Basic", "WhiteBalance = Incandescense",
                     "ISOSpeed = 1"}));  // no item for 1: the number itself
    EXPECT_EQ(WalkLines(OlympusTagTable(), {make.Short(0x0202, {0}), make.Short(0x0202, {1}), make.Long(0x0204, {2})}),
              (Lines{"Macro = Normal", "Macro = Macro", "Digital Zoom Ratio = 2"}));
    EXPECT_EQ(WalkLines(FujifilmTagTable(), {make.Short(0x1002, {3840}), make.Short(0x1021, {1})}),
              (Lines{"WhiteBalance = Custom white balance.", "Focusmode = Manual Focus"}));
    // 65537 does not fit in a short, so it has to be a long; the list is matched against the full
    // number and not its low half, which would be 1.
    EXPECT_EQ(WalkLines(CasioTagTable1(), {make.Long(0x000A, {65537}), make.Short(0x0014, {244})}),
              (Lines{"DigitalZoom = 2X Digital Zoom", "CCDSensitivity = +3.0"}));
    // The question marks are the row's actual label, not a sign that the tag was unknown; a tag
    // without a row gives no line.
    EXPECT_EQ(WalkLines(SeikoTagTable(), {make.Ascii(0x0300, "x")}), (Lines{"?? = \"x\""}));
    EXPECT_EQ(WalkLines(MinoltaTagTable(), {make.Long(0x0101, {9}), make.Long(0x0115, {16}), make.Long(0x0105, {72})}),
              (Lines{"Color Mode = Natural", "White Balance = Daylight", "Teleconverter = 1.4x APO (D)"}));
    // Sanyo's quality: the compression in the high byte, the resolution in the low one.
    EXPECT_EQ(WalkLines(SanyoTagTable(), {make.Short(0x0201, {262}), make.Short(0x0201, {513})}),
              (Lines{"JpegQuality = Fine/Very High", "JpegQuality = Super Fine/Low"}));
}

TEST(MakerTables, SkipRowsAndTagZeroNeverAppear) {
    const EntryMaker make{NumberWriter{false}};
    // An empty list is also what a tag without any row would give, so this checks that nothing is
    // shown, not why.
    EXPECT_EQ(WalkLines(NikonTagTable1(), {make.Short(0x0009, {1}), make.Short(0x0F00, {1})}), Lines{});
    EXPECT_EQ(WalkLines(SeikoTagTable(), {make.Short(0x0F00, {1}), make.Short(0x0203, {1})}), Lines{});
    // The entry after the skipped one is still shown, so a SKIP row drops its own entry and does
    // not end the walk.
    EXPECT_EQ(WalkLines(CasioTagTable2(), {make.Short(0x2013, {1}), make.Short(0x2012, {4})}),
              Lines{"White Balance = Flash"});
    EXPECT_EQ(WalkLines(FujifilmTagTable(), {make.Undefined(0x0000, "0130")}), Lines{});
    EXPECT_EQ(WalkLines(MinoltaTagTable(), {make.Undefined(0x0000, "MLT0"), make.Undefined(0x0E00, "PIM")}),
              Lines{"PIMdata = \"PIM\""});
    EXPECT_EQ(WalkLines(CanonTagTable(), {make.Short(0x0000, {1}), make.Short(0x0010, {1})}), Lines{});
}

// Minolta's camera settings are big-endian in a note of either order; an array cut short gives
// the settings it holds and no more.
TEST(MakerTables, MinoltaCameraSettingsArray) {
    const EntryMaker make{NumberWriter{false}};
    // Fourteen bytes hold three whole four-byte settings, 0, 2 and 16, and two bytes over that
    // must not count as a fourth. Read in the note's own little-endian order the 2 would be
    // 33554432, so the expected texts also prove the byte order.
    const std::string settings(
        "\0\0\0\0"
        "\0\0\0\x02"
        "\0\0\0\x10"
        "\0\0",
        14);
    // The settings' own lines come before the line of the row that holds them. That line counts
    // three although only two are shown above it, and 16 stays a number because no text stands for
    // it.
    EXPECT_EQ(WalkLines(MinoltaTagTable(), {make.Undefined(0x0003, settings)}),
              (Lines{"Exposure Mode = Shutter Priority", "Flash Mode = 16", "Camera Settings = 3 settings"}));

    // An exposure time in eighths of a stop (40 is 2 s), a compensation in thirds from -2 (4 is -2/3).
    std::string steps(14 * 4, '\0');
    // Being big-endian, a small number sits in the last of its four bytes: setting 9 ends at byte
    // 39 and setting 13 at byte 55, the last byte of the array. The second comes out as 4 / 3 - 2
    // = -0.67.
    steps[(9 * 4) + 3] = 40;
    steps[(13 * 4) + 3] = 4;
    const Lines lines = WalkLines(MinoltaTagTable(), {make.Undefined(0x0003, steps)});
    // Single lines are looked for because the settings left at zero can add lines of their own,
    // which are not the matter here.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Exposure Time = 2"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Exposure Compensation = -0.67"), lines.end());
}

TEST(MakerTables, CasioFocusModeNameOccursTwice) {
    const EntryMaker make{NumberWriter{false}};
    // Both entries stay, in the order of the directory; the later focus mode does not overwrite
    // the earlier one, and the two labels differ only by a space.
    EXPECT_EQ(WalkLines(CasioTagTable2(), {make.Short(0x000D, {1}), make.Short(0x3003, {6})}),
              (Lines{"FocusMode = Macro", "Focus Mode = Multi-Area Auto Focus"}));
}

}  // namespace
}  // namespace ivel
