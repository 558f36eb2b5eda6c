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

TEST(SortedTextList, LineEqualButForCaseIsNotAdded) {
    SortedTextList list;
    EXPECT_TRUE(list.Add("Make = Canon"));
    EXPECT_FALSE(list.Add("MAKE = canon"));
    EXPECT_FALSE(list.Add("Make = Canon"));
    EXPECT_TRUE(list.Add("Make = Canon "));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "Make = Canon");
}

TEST(SortedTextList, CaseDuplicateInWindows1252AndUtf8IsOneLine) {
    // Both read "É = é" on screen: the second differs only in case and encoding.
    SortedTextList list;
    EXPECT_TRUE(list.Add("\xC9 = \xE9"));
    EXPECT_FALSE(list.Add("\xC3\xA9 = \xC3\x89"));
    EXPECT_EQ(list.Count(), 1);
}

TEST(SortedTextList, OrdersIgnoringCase) {
    EXPECT_EQ(Sorted({"zoom = 1", "Aperture = 2", "exposure = 3", "Bias = 4"}),
              (std::vector<std::string>{"Aperture = 2", "Bias = 4", "exposure = 3", "zoom = 1"}));
}

TEST(SortedTextList, LinesDifferingOnlyInIgnorableCharactersAreBothKept) {
    SortedTextList list;
    EXPECT_TRUE(list.Add(std::string("Note = a\x01", 9)));
    EXPECT_TRUE(list.Add("Note = a"));
    EXPECT_EQ(list.Count(), 2);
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

TEST(SortedTextList, ClearEmptiesTheList) {
    SortedTextList list;
    list.Add("a = 1");
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.Add("A = 1"));
}

}  // namespace
}  // namespace ivel
