#include "viewer/core/sorted_text_list.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

namespace ivel {
namespace {

std::vector<std::string> Sorted(const std::vector<std::string>& lines) {
    SortedTextList list;
    for (const std::string& line : lines) list.Add(line);
    return list.Lines();
}

TEST(SortedTextList, LineEqualButForCaseIsNotAddedAndTheFirstStays) {
    EXPECT_EQ(Sorted({"MAKE = canon", "Make = Canon", "Make = Canon ", "Make = Canon", "make = canon"}),
              (std::vector<std::string>{"MAKE = canon", "Make = Canon "}));
}

TEST(SortedTextList, CaseDuplicateInWindows1252AndUtf8IsOneLine) {
    // Both read "É = é" on screen: the second differs only in case and encoding.
    EXPECT_EQ(Sorted({"\xC9 = \xE9", "\xC3\xA9 = \xC3\x89"}), (std::vector<std::string>{"\xC9 = \xE9"}));
}

TEST(SortedTextList, OrdersIgnoringCase) {
    EXPECT_EQ(Sorted({"zoom = 1", "Aperture = 2", "exposure = 3", "Bias = 4"}),
              (std::vector<std::string>{"Aperture = 2", "Bias = 4", "exposure = 3", "zoom = 1"}));
}

TEST(SortedTextList, LinesDifferingOnlyInIgnorableCharactersAreBothKept) {
    EXPECT_EQ(Sorted({std::string("Note = a\x01", 9), "Note = a"}),
              (std::vector<std::string>{"Note = a", std::string("Note = a\x01", 9)}));
}

TEST(SortedTextList, ThumbnailLengthSortsBeforeStartAmongTagLines) {
    const std::vector<std::string> sorted =
        Sorted({"Thumbnail Start = 5120", "Thumbnail Length = 4761", "Compression = JPEG compression",
                "YResolution = 180", "ThumbnailOffset = 5120", "XResolution = 180"});
    EXPECT_EQ(sorted, (std::vector<std::string>{"Compression = JPEG compression", "Thumbnail Length = 4761",
                                                "Thumbnail Start = 5120", "ThumbnailOffset = 5120", "XResolution = 180",
                                                "YResolution = 180"}));
}

TEST(SortedTextList, OrderDoesNotFollowTheDefaultLocale) {
    const std::vector<std::string> lines = {"ch = 1", "cz = 2", "d = 3", "Å = 4", "z = 5", "a = 6"};
    const std::vector<std::string> english = Sorted(lines);
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const std::vector<std::string> underSwedish = Sorted(lines);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const std::vector<std::string> underCzech = Sorted(lines);
    QLocale::setDefault(saved);
    EXPECT_EQ(underSwedish, english);
    EXPECT_EQ(underCzech, english);
}

TEST(SortedTextList, ReadsBetweenAddsSeeEveryLineInOrder) {
    SortedTextList list;
    list.Add("b = 2");
    list.Add("a = 1");
    EXPECT_EQ(list[0], "a = 1");
    list.Add("A = 1");
    list.Add("0 = 0");
    EXPECT_FALSE(list.IsEmpty());
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"0 = 0", "a = 1", "b = 2"}));
}

TEST(SortedTextList, ClearEmptiesTheList) {
    SortedTextList list;
    list.Add("a = 1");
    list.Add("b = 1");
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Count(), 0);
    list.Add("A = 1");
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"A = 1"}));
}

TEST(SortedTextList, BuiltLinesAreWhatTheFillAppendsAndAreOrderedLikeAddedOnes) {
    SortedTextList list;
    for (const char* line : {"zoom = a long value that does not fit a short string", "b = 2", "a = 1"}) list.Add(line);
    (void)list.Lines();
    list.Clear();
    list.Add("Model = X");
    for (const char* line : {"Make = Canon", "iso = 100", "MAKE = CANON", "Aperture = 2.8"})
        list.AddBuilt([line](std::string& text) { text += line; });
    list.Add("");
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"", "Aperture = 2.8", "iso = 100", "Make = Canon", "Model = X"}));
    EXPECT_EQ(list[1], "Aperture = 2.8");
}

}  // namespace
}  // namespace ivel
