#include "viewer/core/sorted_text_list.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "viewer/list_lines.h"

namespace ivel {
namespace {

// The lines go in as free texts: a list sorts and drops lines by their whole text, whether
// they are pairs or not.
std::vector<std::string> Sorted(const std::vector<std::string>& lines) {
    // Each call fills a new list, so the same lines can be sorted again under another locale with
    // nothing carried over.
    SortedTextList list;
    for (const std::string& line : lines) list.AddText(line);
    return LinesOf(list);
}

// A value taken over rather than copied (a long one) gives the line a copied one gives, in its
// place among the others, and is gone with the list's other lines when the list is emptied.
TEST(SortedTextList, ATakenValueIsListedAsACopiedOneIs) {
    const std::string shortValue = "short";
    const std::string longValue(SortedTextList::kMinTakenValue, 'Q');
    for (const TLineOrder order : {TLineOrder::AsAdded, TLineOrder::Sorted}) {
        SortedTextList copied(order);
        SortedTextList taken(order);
        for (int pass = 0; pass < 2; ++pass) {
            copied.Clear();
            taken.Clear();
            for (const std::string* value : {&longValue, &shortValue, &longValue}) {
                copied.AddPair("b:long", *value);
                taken.AddPairTakingValue("b:long", std::string(*value));
            }
            copied.AddPair("a:first", shortValue);
            taken.AddPairTakingValue("a:first", std::string(shortValue));
            ASSERT_EQ(taken.Count(), copied.Count());
            for (int i = 0; i < copied.Count(); ++i) {
                EXPECT_EQ(taken[i].Line(), copied[i].Line()) << i;
                EXPECT_EQ(taken[i].Label(), copied[i].Label()) << i;
                EXPECT_EQ(taken[i].Value(), copied[i].Value()) << i;
            }
        }
    }
}

TEST(SortedTextList, LineEqualButForCaseIsNotAddedAndTheFirstStays) {
    // The trailing blank makes "Make = Canon " a text of its own, so it stays, after the shorter
    // line. The other three repeat the first line but for case and are dropped.
    EXPECT_EQ(Sorted({"MAKE = canon", "Make = Canon", "Make = Canon ", "Make = Canon", "make = canon"}),
              (std::vector<std::string>{"MAKE = canon", "Make = Canon "}));
}

// Lines are compared as displayed but kept as added: C9 and C3 89 both count as É, and the line
// that stays has its original bytes, not a converted form.
TEST(SortedTextList, CaseDuplicateInWindows1252AndUtf8IsOneLine) {
    // Both read "É = é" on screen: the second differs only in case and encoding.
    EXPECT_EQ(Sorted({"\xC9 = \xE9", "\xC3\xA9 = \xC3\x89"}), (std::vector<std::string>{"\xC9 = \xE9"}));
}

TEST(SortedTextList, OrdersIgnoringCase) {
    EXPECT_EQ(Sorted({"zoom = 1", "Aperture = 2", "exposure = 3", "Bias = 4"}),
              (std::vector<std::string>{"Aperture = 2", "Bias = 4", "exposure = 3", "zoom = 1"}));
}

TEST(SortedTextList, LinesDifferingOnlyInIgnorableCharactersAreBothKept) {
    // The control character has no weight in the collation, so the lines tie there and a second
    // comparison has to separate them; the shorter goes first although it was added last. The
    // length 9 is the eight visible characters plus the control byte.
    EXPECT_EQ(Sorted({std::string("Note = a\x01", 9), "Note = a"}),
              (std::vector<std::string>{"Note = a", std::string("Note = a\x01", 9)}));
}

TEST(SortedTextList, ThumbnailLengthSortsBeforeStartAmongTagLines) {
    // After the nine letters of "Thumbnail" a blank sorts before the O of "ThumbnailOffset", so
    // both spaced lines precede it; between those two, L comes before S.
    const std::vector<std::string> sorted =
        Sorted({"Thumbnail Start = 5120", "Thumbnail Length = 4761", "Compression = JPEG compression",
                "YResolution = 180", "ThumbnailOffset = 5120", "XResolution = 180"});
    EXPECT_EQ(sorted, (std::vector<std::string>{"Compression = JPEG compression", "Thumbnail Length = 4761",
                                                "Thumbnail Start = 5120", "ThumbnailOffset = 5120", "XResolution = 180",
                                                "YResolution = 180"}));
}

TEST(SortedTextList, OrderDoesNotFollowTheDefaultLocale) {
    // Swedish places Å after z, and Czech places ch after h, hence after "d = 3". Either rule
    // would move a line here if the list followed the default locale.
    const std::vector<std::string> lines = {"ch = 1", "cz = 2", "d = 3", "Å = 4", "z = 5", "a = 6"};
    const std::vector<std::string> english = Sorted(lines);
    const QLocale saved;
    // The default locale belongs to the whole process, so it is put back below, before the results
    // are compared, and later tests see the one they started with.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const std::vector<std::string> underSwedish = Sorted(lines);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const std::vector<std::string> underCzech = Sorted(lines);
    QLocale::setDefault(saved);
    EXPECT_EQ(underSwedish, english);
    EXPECT_EQ(underCzech, english);
}

// The XMP list follows its packet: order and repeated lines stay, also across reads and a clear.
TEST(SortedTextList, AListAsAddedKeepsOrderAndDuplicates) {
    SortedTextList list(TLineOrder::AsAdded);
    list.AddPair("dc:subject[2]", "boats");
    list.AddPair("dc:subject[1]", "Boats");
    // A read must not sort this list: "dc:subject[1]" would come first by text, yet the line added
    // first is still at index 0.
    EXPECT_EQ(list[0].Line(), "dc:subject[2] = boats");
    list.AddPair("dc:subject[2]", "boats");
    list.AddPair("DC:SUBJECT[1]", "BOATS");
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"dc:subject[2] = boats", "dc:subject[1] = Boats",
                                                       "dc:subject[2] = boats", "DC:SUBJECT[1] = BOATS"}));
    // Clearing removes the lines but not the order chosen at construction, so z stays before a
    // afterwards.
    list.Clear();
    list.AddPair("z", "1");
    list.AddPair("a", "2");
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"z = 1", "a = 2"}));
}

TEST(SortedTextList, ReadsBetweenAddsSeeEveryLineInOrder) {
    SortedTextList list;
    list.AddPair("b", "2");
    list.AddPair("a", "1");
    EXPECT_EQ(list[0].Line(), "a = 1");
    // These two arrive after a read has already put the list in order. "A = 1" must still be
    // recognised as a repeat of "a = 1", and "0 = 0" must still move to the front.
    list.AddPair("A", "1");
    list.AddPair("0", "0");
    EXPECT_FALSE(list.IsEmpty());
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"0 = 0", "a = 1", "b = 2"}));
}

TEST(SortedTextList, ClearEmptiesTheList) {
    SortedTextList list;
    list.AddPair("a", "1");
    list.AddPair("b", "1");
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Count(), 0);
    // Had the clear left "a = 1" behind, this line would be dropped as its duplicate.
    list.AddPair("A", "1");
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"A = 1"}));
}

// Pairs sort by their whole line among free texts and keep their two parts through the sort,
// also when a value holds the separator or a label is empty.
TEST(SortedTextList, PairsKeepTheirLabelAndValueThroughTheSort) {
    SortedTextList list;
    // A first fill that is read and cleared before the real lines go in; none of its labels or its
    // long value may turn up in them.
    list.AddPair("zoom", "a long value that does not fit a short string");
    list.AddPair("b", "2");
    (void)list.Count();
    list.Clear();
    list.AddPair("Model", "X");
    list.AddPair("Description", "a = b");
    list.AddText("Holiday = beach");
    list.AddPair("", "no label");
    list.AddPair("MAKE", "CANON");
    list.AddPair("Make", "Canon");
    // A free text gives its whole text as the label and an empty value, even when it contains " =
    // ". The pair with the empty label reads " = no label" and sorts first by its leading blank.
    const struct {
        const char* line;
        bool pair;
        const char* label;
        const char* value;
    } expected[] = {
        {" = no label", true, "", "no label"},
        {"Description = a = b", true, "Description", "a = b"},
        {"Holiday = beach", false, "Holiday = beach", ""},
        {"MAKE = CANON", true, "MAKE", "CANON"},
        {"Model = X", true, "Model", "X"},
    };
    // Six lines went in and "Make = Canon" was dropped. The test stops here on another count, so
    // the loop cannot index past the expected rows.
    ASSERT_EQ(list.Count(), 5);
    for (int i = 0; i < list.Count(); ++i) {
        const TagLine line = list[i];
        EXPECT_EQ(line.Line(), expected[i].line);
        EXPECT_EQ(line.IsPair(), expected[i].pair) << expected[i].line;
        EXPECT_EQ(line.Label(), expected[i].label) << expected[i].line;
        EXPECT_EQ(line.Value(), expected[i].value) << expected[i].line;
    }
}

}  // namespace
}  // namespace ivel
