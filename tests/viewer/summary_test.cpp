/*
 * Checks how stored tag entries turn into the numbered rows of the photo summary, and how a row's
 * value becomes copied text. The fixture fills a TImageInfo in memory through Add, and Values
 * works the rows out afresh from whatever has been added so far, so a test can add an entry, look,
 * add a better one and look again. Rows are addressed by position, so a row inserted or moved in
 * the summary changes the numbers used here.
 */
#include "viewer/core/summary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reader/exif/image_info.h"

namespace ivel {
namespace {

class SummaryValuesFixture : public ::testing::Test {
protected:
    TImageInfo exif{nullptr, TBuildMode::RenderAndStore};

    // The tag number is a running one, not the number the standard gives the tag: "Make" added
    // first gets 0x101. Rows can therefore be found by entry name alone, and two entries of one
    // name still differ in their tag.
    void Add(const char* name, const std::string& text, uint32_t group = 0) {
        TTagEntry entry;
        entry.Group = group;
        entry.Tag = static_cast<uint16_t>(++nextTag_);
        entry.Name = name;
        entry.Label = name;
        entry.Text = text;
        exif.AddTag(entry);
    }

    SummaryValues Values() const {
        SummaryValues values;
        AssignSummaryValues(exif, values);
        return values;
    }

private:
    int nextTag_ = 0x100;
};

TEST_F(SummaryValuesFixture, NoEntriesGiveTheBareJoins) {
    // Row 3 joins width and length with " x " even when both are empty. Row 10 is a composite too,
    // but it leaves out its brackets without a 35 mm value, so it is expected to be empty here
    // like the rest.
    const SummaryValues values = Values();
    for (int row = 0; row < kSummaryRowCount; ++row) {
        if (row == 3) continue;
        EXPECT_EQ(values[row], "") << row;
    }
    EXPECT_EQ(values[3], " x ");
}

TEST_F(SummaryValuesFixture, EveryRowTakesItsTag) {
    Add("Make", "Canon");
    Add("Model", "Canon EOS 40D");
    Add("DateTimeOriginal", "2008:05:30 15:56:01");
    Add("DateTimeDigitized", "2008:05:30 15:56:02");
    Add("DateTime", "2008:07:31 10:38:11");
    Add("ExifImageWidth", "100");
    Add("ExifImageLength", "68");
    Add("ISOSpeedRatings", "100");
    Add("FNumber", "F7.1");
    Add("ExposureTime", "1/160 sec");
    Add("ExposureProgram", "Manual");
    Add("ExposureMode", "Manual exposure");
    Add("Flash", "Flash did not fire, compulsory flash mode");
    Add("FocalLength", "135.0 mm");
    Add("FocalLengthIn35mmFilm", "216 mm");  // name matched ignoring case
    Add("MeteringMode", "Multi-segment");
    Add("WhiteBalance", "Auto white balance");
    // Row 2 shows 15:56:02, the DateTimeDigitized text, although DateTimeOriginal was added before
    // it. Row 11 has no entry among those added and stays empty.
    const SummaryValues values = Values();
    const SummaryValues expected = {"Canon",
                                    "Canon EOS 40D",
                                    "2008:05:30 15:56:02",
                                    "100 x 68",
                                    "100",
                                    "F7.1",
                                    "1/160 sec",
                                    "Manual",
                                    "Manual exposure",
                                    "Flash did not fire, compulsory flash mode",
                                    "135.0 mm (216 mm in 35 mm)",
                                    "",
                                    "Multi-segment",
                                    "Auto white balance"};
    EXPECT_EQ(values, expected);
}

TEST_F(SummaryValuesFixture, FirstStoredEntryWinsMakerNoteIncluded) {
    // Both entries carry the same name, so storage order decides: the one of group 1 came first
    // and its "Daylight" is shown, not the later one of group 0.
    Add("WhiteBalance", "Daylight", 1);
    Add("WhiteBalance", "Auto white balance", 0);
    Add("FocalLength", "50 mm");
    EXPECT_EQ(Values()[13], "Daylight");
    EXPECT_EQ(Values()[10], "50 mm");  // no 35 mm value: no brackets
}

// "Digitized" tells when the photo was taken: DateTimeDigitized, else DateTimeOriginal, else
// DateTime (the last edit), with the offset the reader has joined to it.
TEST_F(SummaryValuesFixture, DigitizedIsTheFirstTimeTheFileHas) {
    // The entries go in from the least to the most preferred. Each later one replaces the row's
    // value, so the choice follows the order of names and not the order of storage.
    Add("DateTime", "2008:07:31 10:38:11");
    EXPECT_EQ(Values()[2], "2008:07:31 10:38:11");
    Add("DateTimeOriginal", "2008:05:30 15:56:01 +02:00");
    EXPECT_EQ(Values()[2], "2008:05:30 15:56:01 +02:00");
    Add("DateTimeDigitized", "2008:05:30 15:56:02");
    EXPECT_EQ(Values()[2], "2008:05:30 15:56:02");
}

TEST_F(SummaryValuesFixture, WhiteBalanceFallsBackToCanonsShotInformation) {
    // This name has a blank and a small b, so it is a different name from "WhiteBalance". The
    // fallback gives way as soon as the plain name is there, though that entry is stored later.
    Add("White balance", "Cloudy", 1);
    EXPECT_EQ(Values()[13], "Cloudy");
    Add("WhiteBalance", "Auto", 0);
    EXPECT_EQ(Values()[13], "Auto");
}

// Without an EXIF ISO speed the row takes the one of a maker note.
TEST(SummaryIsoSpeed, FallsBackToTheMakerNotesValue) {
    // A text is passed over when it gives no usable speed: "Not used" yields to the next entry's
    // "64". A number is taken out of its surroundings, so "0, 400" gives 400 and "ISO80" gives 80.
    // When no entry gives one, as with "0" and "auto", the EXIF text is shown unchanged.
    const struct {
        std::vector<std::pair<const char*, const char*>> entries;
        const char* shown;
    } cases[] = {
        {{{"ISOSpeedRatings", "200"}, {"CCD ISO", "100"}}, "200"},
        {{{"ISOSpeed", "0, 400"}}, "400"},  // a Nikon note's pair
        {{{"ISOSpeed", "ISO80"}}, "80"},
        {{{"CCD ISO", "Not used"}, {"ISO", "64"}}, "64"},
        {{{"CCD ISO", "100"}}, "100"},
        {{{"ISOSpeedRatings", "0"}, {"CCD ISO", "auto"}}, "0"},  // nothing better: as the file says
        {{}, ""},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps the entries of the case before from being found first.
        TImageInfo exif{nullptr, TBuildMode::RenderAndStore};
        uint16_t tag = 0x100;
        for (const auto& [name, text] : c.entries) {
            TTagEntry entry;
            entry.Tag = tag++;
            entry.Name = name;
            entry.Text = text;
            exif.AddTag(entry);
        }
        SummaryValues values;
        AssignSummaryValues(exif, values);
        EXPECT_EQ(values[4], c.shown) << c.shown;
    }
}

// What "Copy summary" makes of a row: trimmed, and nothing for a row whose composite value is
// only its fixed texts.
TEST(SummaryCopyValue, TrimmedAndEmptyWhenOnlyTheFixedTextsAreThere) {
    // A composite row counts as empty when nothing but its fixed texts is left, so " x " gives
    // nothing. One filled part is enough to keep the whole: "640 x " loses just its last blank,
    // and "50 mm ( in 35 mm)" keeps its brackets.
    const struct {
        int row;
        const char* value;
        const char* copied;
    } cases[] = {
        {1, "PENTAX K10D        ", "PENTAX K10D"},
        {0, " \t", ""},
        {0, "", ""},
        {3, " x ", ""},
        {3, "640 x ", "640 x"},
        {10, " ( in 35 mm)", ""},
        {10, "50 mm", "50 mm"},
        {10, "50 mm ( in 35 mm)", "50 mm ( in 35 mm)"},
        {10, " (75 in 35 mm)", "(75 in 35 mm)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SummaryCopyValue(SummaryRows()[static_cast<size_t>(c.row)], c.value), c.copied) << c.row << c.value;
}

}  // namespace
}  // namespace ivel
