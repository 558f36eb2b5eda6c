#include "viewer/core/summary.h"

#include <gtest/gtest.h>

#include <string>

#include "reader/image_info.h"

namespace ivel {
namespace {

class SummaryValuesFixture : public ::testing::Test {
protected:
    TImageInfo exif{nullptr, TBuildMode::RenderAndStore};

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
    const SummaryValues values = Values();
    for (int row = 0; row < kSummaryRowCount; ++row) {
        if (row == 3 || row == 10) continue;
        EXPECT_EQ(values[row], "") << row;
    }
    EXPECT_EQ(values[3], " x ");
    EXPECT_EQ(values[10], " ( in 35 mm)");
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
    const SummaryValues values = Values();
    const SummaryValues expected = {"Canon",
                                    "Canon EOS 40D",
                                    "2008:07:31 10:38:11",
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
    Add("WhiteBalance", "Daylight", 1);
    Add("WhiteBalance", "Auto white balance", 0);
    Add("FocalLength", "50 mm");
    EXPECT_EQ(Values()[13], "Daylight");
    EXPECT_EQ(Values()[10], "50 mm ( in 35 mm)");
}

// What "Copy summary" makes of a row: trimmed, and nothing for a row whose composite value is
// only its fixed texts.
TEST(SummaryCopyValue, TrimmedAndEmptyWhenOnlyTheFixedTextsAreThere) {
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
        {10, "50 mm ( in 35 mm)", "50 mm ( in 35 mm)"},
        {10, " (75 in 35 mm)", "(75 in 35 mm)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SummaryCopyValue(SummaryRows()[static_cast<size_t>(c.row)], c.value), c.copied) << c.row << c.value;
}

}  // namespace
}  // namespace ivel
