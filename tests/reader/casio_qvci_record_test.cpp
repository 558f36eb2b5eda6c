// Casio's APP1 "QVCI" record: its fields as maker entries, with or without EXIF data beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"

namespace ivel {
namespace {

using namespace fixtures;
using Lines = std::vector<std::string>;

// A record as the QV cameras write it, fields at their offsets from "QVCI".
std::string Record(const std::string& clock = "1998.10.24.12.08.57") {
    std::string record = "QVCI";
    record.resize(0x86, '\0');
    record[0x2C] = '\x03';
    record.replace(0x4D, clock.size(), clock);
    record.replace(0x62, 6, "QV-10A");
    record.replace(0x72, 8, "98082901");
    record.replace(0x7C, 8, "98000829");
    return record;
}

std::string RecordSegment(const std::string& record = Record()) { return Segment(0xE1, record); }

std::string MakeOnlyExif(bool bigEndian) {
    TiffBuilder tiff(bigEndian);
    tiff.AddDirectory({tiff.Ascii(0x010F, "CASIO")});
    return ExifSegment(tiff.Build());
}

struct Loaded {
    bool result;
    std::unique_ptr<TimgData> img;
};

Loaded Load(const std::vector<std::string>& segments) {
    auto img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
    const bool result = img->LoadImageBytes("qv.jpg", JpegFile(segments));
    return {result, std::move(img)};
}

Lines MakerLines(const TimgData& img) {
    Lines lines;
    if (!img.ExifInfo) return lines;
    for (const TTagEntry& entry : img.ExifInfo->Tags)
        if (entry.Group == 1) lines.push_back(std::string(entry.Label) + " = " + std::string(entry.Text));
    return lines;
}

const Lines kRecordLines = {"Quality = Fine", "Date Time Original = 1998:10:24 12:08:57", "Model Type = QV-10A",
                            "Manufacture Index = 98082901", "Manufacture Code = 98000829"};

// The cameras wrote no EXIF data: the record alone is the file's metadata, read in full.
TEST(CasioQvciRecordTest, RecordWithoutExifIsTheFilesMetadata) {
    const Loaded loaded = Load({RecordSegment()});
    EXPECT_TRUE(loaded.result);
    EXPECT_EQ(loaded.img->ErrorText, "<none>");
    EXPECT_TRUE(loaded.img->HasMetadata());
    EXPECT_FALSE(loaded.img->HasExifSection());
    ASSERT_NE(loaded.img->ExifInfo, nullptr);
    EXPECT_NE(loaded.img->ExifInfo->MakerNoteDecoded, 0);
    EXPECT_EQ(MakerLines(*loaded.img), kRecordLines);
}

// Beside EXIF data, on either side of it and in either byte order, the record's fields follow
// the EXIF entries; only the first record is read.
TEST(CasioQvciRecordTest, RecordBesideExifAddsItsFields) {
    for (const bool bigEndian : {false, true}) {
        const std::string exif = MakeOnlyExif(bigEndian);
        const std::string second = RecordSegment(Record("2001.01.01.00.00.00"));
        for (const auto& segments : {std::vector{exif, RecordSegment(), second}, std::vector{RecordSegment(), exif}}) {
            const Loaded loaded = Load(segments);
            EXPECT_TRUE(loaded.result);
            EXPECT_TRUE(loaded.img->HasExifSection());
            EXPECT_EQ(loaded.img->ExifInfo->CameraMake, "CASIO");
            EXPECT_EQ(MakerLines(*loaded.img), kRecordLines) << bigEndian;
        }
    }
}

// An EXIF walk that stops early ends the file's reading at its segment: a record after it is
// not read, one before it is.
TEST(CasioQvciRecordTest, RecordAfterAnExifWalkThatStoppedIsNotRead) {
    const std::string tooShort = Segment(0xE1, std::string("Exif\0\0II*\0\x08\0", 12));
    EXPECT_TRUE(MakerLines(*Load({tooShort, RecordSegment()}).img).empty());
    EXPECT_EQ(MakerLines(*Load({RecordSegment(), tooShort}).img), kRecordLines);
}

// The clock's dots become the colons of a date and time; a text of another form is shown with
// its dots as colons.
TEST(CasioQvciRecordTest, ClockTextIsShownAsADateAndTime) {
    const std::pair<std::string, std::string> cases[] = {
        {"1998.10.24.12.08.57", "1998:10:24 12:08:57"},
        {"1998.1.2.3.4.5", "1998:1:2 3:4:5"},
        {"1998.10.24 12.08.57", "1998:10:24 12:08:57"},
        {"1998.10.24.12.08", "1998:10:24 12:08"},
        {"ab.1.2.3.4", "ab:1:2:3 4"},
        {"1998.10", "1998:10"},
        {"1998-10-24", "1998-10-24"},
        {"", ""},
    };
    for (const auto& [clock, shown] : cases) {
        const Lines lines = MakerLines(*Load({RecordSegment(Record(clock))}).img);
        ASSERT_EQ(lines.size(), kRecordLines.size()) << clock;
        EXPECT_EQ(lines[1], "Date Time Original = " + shown) << clock;
    }
}

// A record cut short shows the fields that lie wholly inside it; a lying segment length ends
// the scan without a crash.
TEST(CasioQvciRecordTest, RecordCutShortShowsTheFieldsItHolds) {
    const struct {
        size_t size;
        size_t lines;
    } cases[] = {{4, 0}, {0x2C, 0}, {0x2D, 1}, {0x70, 3}, {0x84, 4}, {0x85, 5}};
    for (const auto& c : cases) {
        const Lines lines = MakerLines(*Load({RecordSegment(Record().substr(0, c.size))}).img);
        EXPECT_EQ(lines, Lines(kRecordLines.begin(), kRecordLines.begin() + static_cast<std::ptrdiff_t>(c.lines)))
            << c.size;
    }
    std::string lying = RecordSegment();
    lying[2] = '\x7F';  // claims far more bytes than the file holds
    const Loaded loaded = Load({lying});
    EXPECT_FALSE(loaded.img->HasExifSection());
    EXPECT_TRUE(MakerLines(*loaded.img).empty());
}

}  // namespace
}  // namespace ivel
