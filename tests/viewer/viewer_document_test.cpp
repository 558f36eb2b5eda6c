/*
 * Loads files into a ViewerDocument and checks what its tab lists, summary and status text hold
 * afterwards. The inputs are sample photos, a comment-only JPEG written to a temporary directory,
 * a JPEG built in memory and a test file with an extended XMP packet. Tests that need the sample
 * photos skip themselves when these are not there. Several tests load more than once into one
 * document, because a load must replace what the load before it left.
 */
#include "viewer/core/viewer_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reader/xmp_fixtures.h"
#include "samples.h"
#include "viewer/list_lines.h"

namespace ivel {
namespace {

// Ends in a slash, so a folder and file name can be appended directly.
const std::string kSamples = IVEL_SAMPLES_DIR "/";

// Every tab's list, the summary and the summary flag are empty.
void ExpectEverythingEmpty(const ViewerDocument& document) {
    // The caption in the message tells which tab still holds lines, since the loop goes on after a
    // failure.
    for (int tab = 0; tab < kTabCount; ++tab) EXPECT_TRUE(document.TabLines(tab).IsEmpty()) << kViewerTabs[tab].caption;
    EXPECT_EQ(document.Summary(), SummaryValues{});
    EXPECT_FALSE(document.SummaryFilled());
}

// A JPEG holding nothing but a comment section, written where the test can read it.
class CommentOnlyFile {
public:
    // The two length bytes come high byte first and count themselves as well as the text: the 14
    // characters of "just a comment" give 16, written as 00 10. Two bytes limit the comment to
    // 65533 characters. The start marker stands before the section and the end marker after it.
    explicit CommentOnlyFile(const std::string& comment) {
        std::string bytes = "\xFF\xD8\xFF\xFE";
        const size_t length = comment.size() + 2;
        bytes += static_cast<char>(length >> 8);
        bytes += static_cast<char>(length & 0xFF);
        bytes += comment;
        bytes += "\xFF\xD9";
        path_ = QDir(dir_.path()).filePath("comment-only.jpg");
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string Path() const { return path_.toStdString(); }

private:
    // Removes the directory and the file in it when this object goes, so the object must outlive
    // the load that reads its path.
    QTemporaryDir dir_;
    QString path_;
};

TEST(ViewerDocumentLoad, TabsMapToTheirListsInOrder) {
    ViewerDocument document;
    // Addresses are compared, not contents: a new document's lists are all empty and would look
    // equal in any order. TabLines has to return the document's own list for each tab, in the
    // order of the captions below.
    const std::vector<const SortedTextList*> lists = {&document.EXIFLines,    &document.MakerLines,
                                                      &document.IPTCLines,    &document.ThumbnailLines,
                                                      &document.CommentLines, &document.XMPLines};
    const std::vector<std::string> captions = {"EXIF", "Maker", "IPTC", "Thumbnail", "Comment", "XMP"};
    for (int tab = 0; tab < kTabCount; ++tab) {
        EXPECT_EQ(&document.TabLines(tab), lists[tab]);
        EXPECT_EQ(kViewerTabs[tab].caption, captions[tab]);
    }
}

TEST(ViewerDocumentLoad, BmpFileLeavesEverythingEmpty) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kSamples + "makernotes/BMP.bmp");
    ExpectEverythingEmpty(document);
    // The lists of a new document are empty anyway; the status text shows that the file was looked
    // at and turned down.
    EXPECT_EQ(document.StatusText(), "Not an EXIF file");
}

TEST(ViewerDocumentLoad, MissingFileLeavesEverythingEmpty) {
    // Needs no samples, as the file is missing with or without them. A missing file is not
    // reported through LoadError, which stays empty.
    ViewerDocument document;
    document.LoadFile(kSamples + "makernotes/no-such-file.jpg");
    ExpectEverythingEmpty(document);
    EXPECT_TRUE(document.LoadError().empty());
}

TEST(ViewerDocumentLoad, CommentOnlyFileGivesOneUnchangedLineAndNoSummary) {
    // The text holds " = " and a line break on purpose. Neither may split it: it must come back as
    // one line that is no pair, with its bytes unchanged.
    const std::string comment = "Holiday = beach\r\nday two";
    const CommentOnlyFile file(comment);
    ViewerDocument document;
    document.LoadFile(file.Path());
    ASSERT_EQ(document.CommentLines.Count(), 1);
    EXPECT_FALSE(document.CommentLines[0].IsPair());
    EXPECT_EQ(document.CommentLines[0].Line(), comment);
    EXPECT_FALSE(document.SummaryFilled());
    EXPECT_EQ(document.Summary(), SummaryValues{});
    // The comment list is told apart by its address, so the check does not depend on which tab
    // number it has.
    for (int tab = 0; tab < kTabCount; ++tab)
        if (&document.TabLines(tab) != &document.CommentLines) {
            EXPECT_TRUE(document.TabLines(tab).IsEmpty()) << tab;
        }
}

TEST(ViewerDocumentLoad, ExifFileFillsListsAndSummary) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kSamples + "cameras/Canon_DIGITAL_IXUS_400.jpg");
    EXPECT_TRUE(document.SummaryFilled());
    EXPECT_EQ(document.Summary()[0], "Canon");
    // The counts are lower bounds, so the test does not depend on exactly how many tags the reader
    // knows.
    EXPECT_GT(document.EXIFLines.Count(), 20);
    EXPECT_GT(document.MakerLines.Count(), 5);
    EXPECT_GT(document.ThumbnailLines.Count(), 2);
    EXPECT_EQ(document.StatusText(), "<none>");
}

TEST(ViewerDocumentLoad, ExifWithoutMakerNoteOrThumbnailLeavesThoseTabsEmpty) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kSamples + "makernotes/GPS.jpg");  // no maker note, no thumbnail directory
    EXPECT_TRUE(document.SummaryFilled());
    EXPECT_FALSE(document.EXIFLines.IsEmpty());
    EXPECT_TRUE(document.MakerLines.IsEmpty());
    EXPECT_TRUE(document.ThumbnailLines.IsEmpty());
    EXPECT_FALSE(document.IPTCLines.IsEmpty());
}

TEST(ViewerDocumentLoad, ThumbnailStartAndLengthSortAmongTheThumbnailTags) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kSamples + "cameras/Canon_40D.jpg");
    const std::vector<std::string> lines = LinesOf(document.ThumbnailLines);
    // Searching backwards from position 0 can match at the start of the line alone, which makes
    // this a test for a prefix. The result points into the lines above, so that vector must stay
    // unchanged while it is used.
    auto startingWith = [&lines](const std::string& prefix) {
        return std::find_if(lines.begin(), lines.end(),
                            [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    };
    const auto length = startingWith("Thumbnail Length = ");
    const auto start = startingWith("Thumbnail Start = ");
    // These two stop the test when a line is missing; the steps below read through both iterators
    // and move past them, which is not allowed at the end of the vector.
    ASSERT_NE(length, lines.end());
    ASSERT_NE(start, lines.end());
    // "Length" sorts before "Start" and no other tag line falls between the two, so they are
    // neighbours.
    EXPECT_EQ(start, length + 1);
    // The numbers shown are compared with the fields the reader filled, not with constants, so the
    // list and the metadata must agree.
    EXPECT_EQ(*start, "Thumbnail Start = " + std::to_string(document.ViewerImgData.ExifInfo->ThumbnailStart));
    EXPECT_EQ(*length, "Thumbnail Length = " + std::to_string(document.ViewerImgData.ExifInfo->ThumbnailLength));
    EXPECT_NE(length, lines.begin()) << "tag lines sort before and after them";
    EXPECT_NE(start + 1, lines.end());
}

TEST(ViewerDocumentLoad, ListsAreSortedWithoutCaseDuplicates) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kSamples + "makernotes/Canon.jpg");
    for (int tab = 0; tab < kTabCount; ++tab) {
        const SortedTextList& list = document.TabLines(tab);
        if (&list == &document.XMPLines) continue;  // in the packet's order
        // The comparison must be strictly below zero: a result of 0 would mean that two lines
        // equal but for case were both kept. Starting at 1 gives every line a neighbour before it,
        // and a list of one line or none passes.
        for (int i = 1; i < list.Count(); ++i) {
            EXPECT_LT(SortedTextList::CompareLines(list[i - 1].Line(), list[i].Line()), 0)
                << kViewerTabs[tab].caption << ": " << list[i - 1].Line() << " / " << list[i].Line();
        }
    }
}

TEST(ViewerDocumentLoad, EachLoadRemovesEverythingOfTheFileBefore) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kSamples + "cameras/Canon_DIGITAL_IXUS_400.jpg");
    // Without lines from the first file, finding these lists empty after the next load would prove
    // nothing.
    ASSERT_FALSE(document.MakerLines.IsEmpty());
    ASSERT_FALSE(document.ThumbnailLines.IsEmpty());

    document.LoadFile(kSamples + "makernotes/IPTC.jpg");  // IPTC only
    EXPECT_TRUE(document.EXIFLines.IsEmpty());
    EXPECT_TRUE(document.MakerLines.IsEmpty());
    EXPECT_TRUE(document.ThumbnailLines.IsEmpty());
    EXPECT_FALSE(document.IPTCLines.IsEmpty());
    EXPECT_FALSE(document.SummaryFilled());
    EXPECT_EQ(document.Summary(), SummaryValues{});

    // Each file in this chain fills a different part: the first EXIF, maker note and thumbnail,
    // the second IPTC, this one the comment, and the BMP none. Whatever a load failed to clear
    // would thus show up after the next one.
    const CommentOnlyFile commentOnly("just a comment");
    document.LoadFile(commentOnly.Path());
    EXPECT_TRUE(document.IPTCLines.IsEmpty());
    EXPECT_EQ(document.CommentLines.Count(), 1);

    document.LoadFile(kSamples + "makernotes/BMP.bmp");
    ExpectEverythingEmpty(document);
}

// The XMP list is no section of the file's metadata: a file the scan gives up on (four segments
// without metadata) still shows the packet of its fifth.
TEST(ViewerDocumentLoad, XmpIsListedWhereTheLoadStopsForWantOfMetadata) {
    // Builds one JPEG segment: the byte FF, the marker, a two-byte length with the high byte
    // first, then the payload. The length counts its own two bytes, so the payload "q" gives 3.
    const auto segment = [](char marker, const std::string& payload) {
        return std::string{'\xFF', marker, static_cast<char>((payload.size() + 2) >> 8),
                           static_cast<char>((payload.size() + 2) & 0xFF)} +
               payload;
    };
    // The length 29 is passed because the identifier ends in a zero byte that belongs to it; built
    // from the literal alone, the string would stop before that byte.
    const std::string xmp =
        std::string("http://ns.adobe.com/xap/1.0/\0", 29) + fixtures::XmpPacket("<xmp:Rating>4</xmp:Rating>");
    // The segments E0, DB, DB and C0 use up the four without metadata, which puts the XMP packet
    // in the fifth. Another segment before it, or one fewer, would test a different case.
    const std::string bytes = "\xFF\xD8" + segment('\xE0', "JFIF") + segment('\xDB', "q") + segment('\xDB', "q") +
                              segment('\xC0', "f") + segment('\xE1', xmp) + "\xFF\xD9";
    std::istringstream in(bytes);
    ViewerDocument document;
    document.LoadOpenedFile("xmp.jpg", in);
    EXPECT_EQ(document.StatusText(), "Not an EXIF file");
    EXPECT_EQ(LinesOf(document.XMPLines), (std::vector<std::string>{"xmp:Rating = 4"}));
}

// exiftool's packet too large for one segment: its long value is joined from the chunks, whole.
TEST(ViewerDocumentLoad, AnExtendedPacketsValueIsListedWhole) {
    const std::string data = IVEL_TEST_DATA_DIR "/xmp/";
    std::ifstream values(data + "extended.jpg.values");
    // Picks the value to expect from the file of values: a line longer than the value kept so far
    // replaces it, in unescaped form.
    std::string label;
    for (std::string line; std::getline(values, line);)
        if (line.size() > label.size()) label = fixtures::UnescapedValue(line);
    // A segment's two-byte length cannot exceed 65535, so a value above that size must have come
    // from more than one chunk.
    ASSERT_GT(label.size(), 65536U);
    ViewerDocument document;
    document.LoadFile(data + "extended.jpg");
    const std::vector<std::string> lines = LinesOf(document.XMPLines);
    // Whole lines are compared, so a chunk lost, repeated or joined in the wrong order fails here.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "xmp:Label = " + label), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dc:subject[2] = harbour"), lines.end());
}

TEST(ViewerDocumentLoad, SameFileTwiceGivesTheSameLists) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    const std::string file = kSamples + "exif-org/sanyo-vpcsx550.jpg";
    document.LoadFile(file);
    // Holds copies of the lines, because the second load refills the same lists in the document.
    std::vector<std::vector<std::string>> first;
    for (int tab = 0; tab < kTabCount; ++tab) first.push_back(LinesOf(document.TabLines(tab)));
    document.LoadFile(file);
    for (int tab = 0; tab < kTabCount; ++tab) EXPECT_EQ(LinesOf(document.TabLines(tab)), first[tab]) << tab;
}

// A sample file, relative to the samples folder, and the text expected in each summary row, in row
// order.
struct CameraSummary {
    const char* file;
    SummaryValues values;
};

class ViewerDocumentCameraSummary : public ::testing::TestWithParam<CameraSummary> {};

TEST_P(ViewerDocumentCameraSummary, RowsShowTheirTags) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kSamples + GetParam().file);
    // Stops here when no summary was filled, instead of reporting every row as a mismatch.
    ASSERT_TRUE(document.SummaryFilled());
    for (int row = 0; row < kSummaryRowCount; ++row)
        EXPECT_EQ(document.Summary()[row], GetParam().values[row]) << SummaryRows()[row].caption;
}

// An empty text means the row must stay empty: the last case has none for ISO speed, exposure
// program and exposure mode, and row 11 is empty in all four. A 35 mm length marked as derived
// keeps that word inside the brackets, as in three of the cases; the Nikon one has none.
INSTANTIATE_TEST_SUITE_P(
    Samples, ViewerDocumentCameraSummary,
    ::testing::Values(
        CameraSummary{
            "cameras/Canon_40D.jpg",
            {"Canon", "Canon EOS 40D", "2008:05:30 15:56:01", "100 x 68", "100", "F7.1", "1/160 sec", "Manual",
             "Manual", "On, forced", "135.00 mm (218.97 mm in 35 mm, derived)", "", "MultiSegment", "Auto"}},
        CameraSummary{"cameras/Nikon_D70.jpg",
                      {"NIKON CORPORATION", "NIKON D70", "2008:03:15 09:52:01", "100 x 66", "200", "F9.0", "1/200 sec",
                       "Manual", "", "Off", "100.00 mm (150.00 mm in 35 mm)", "", "Center", ""}},
        CameraSummary{
            "cameras/Olympus_C8080WZ.jpg",
            {"OLYMPUS CORPORATION", "C8080WZ", "2006:10:22 15:44:29", "100 x 72", "50", "F2.8", "1/160 sec", "Normal",
             "Auto", "On, forced", "15.80 mm (62.14 mm in 35 mm, derived)", "", "MultiSegment", "Auto"}},
        CameraSummary{"exif-org/canon-ixus.jpg",
                      {"Canon", "Canon DIGITAL IXUS", "2001:06:09 15:17:32", "640 x 480", "", "F4.0", "1/350 sec", "",
                       "", "Off", "10.81 mm (71.44 mm in 35 mm, derived)", "", "Center", "Auto"}}));

}  // namespace
}  // namespace ivel
