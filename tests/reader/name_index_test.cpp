// The lookups by name answer the same with the index as a search of every entry would: the
// first entry of the name, ASCII letters ignoring case, whatever was added after indexing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "reader/exif/image_info.h"
#include "reader/exif/name_index.h"

namespace ivel {
namespace {

TTagEntry Named(std::string_view name, std::string text) {
    TTagEntry entry;
    entry.Tag = 1;
    entry.Name = name;
    entry.Text = std::move(text);
    return entry;
}

// Names of one length with the same outer letters share a bucket; duplicates and case
// variants test that the first entry wins.
std::vector<TTagEntry> Crowd() {
    return {Named("ExposureTime", "t"),   Named("ExposureMode", "m"),           Named("Make", "first make"),
            Named("MAKE", "second make"), Named("exposuremode", "second mode"), Named("", "nameless"),
            Named("Model", "model"),      Named("\xE9t\xC9", "bytes above 127")};
}

TEST(NameIndexTest, FindsTheFirstEntryOfEachNameIgnoringCase) {
    const std::vector<TTagEntry> entries = Crowd();
    TNameIndex index;
    index.Extend(entries);
    ASSERT_TRUE(index.Covers(entries));
    const struct {
        std::string_view name;
        int expected;
    } cases[] = {{"ExposureTime", 0}, {"EXPOSUREMODE", 1}, {"make", 2},      {"Model", 6},     {"", 5},
                 {"Modem", -1},       {"ExposureTim", -1}, {"\xE9t\xC9", 7}, {"\xC9t\xC9", -1}};
    for (const auto& c : cases) EXPECT_EQ(index.Find(entries, c.name), c.expected) << c.name;
}

TEST(NameIndexTest, TakesInEntriesAddedLaterAndStartsAgainWhenTheStoreShrinks) {
    std::vector<TTagEntry> entries = Crowd();
    TNameIndex index;
    index.Extend(entries);
    entries.push_back(Named("Flash", "fired"));
    EXPECT_FALSE(index.Covers(entries));
    index.Extend(entries);
    EXPECT_EQ(index.Find(entries, "flash"), 8);
    EXPECT_EQ(index.Find(entries, "make"), 2);

    entries = {Named("Flash", "again")};
    index.Extend(entries);
    ASSERT_TRUE(index.Covers(entries));
    EXPECT_EQ(index.Find(entries, "Flash"), 0);
    EXPECT_EQ(index.Find(entries, "Make"), -1);
}

TEST(NameIndexTest, ReaderFindsEntriesAddedAfterItsIndexWasMade) {
    TImageInfo info(nullptr, TBuildMode::RenderAndStore);
    for (TTagEntry& entry : Crowd()) info.Tags.push_back(std::move(entry));
    info.IndexNames();
    EXPECT_EQ(info.TextOfName("mAkE"), "first make");
    info.Tags.push_back(Named("Make", "appended make"));
    info.Tags.push_back(Named("Flash", "appended flash"));
    EXPECT_EQ(info.TextOfName("make"), "first make");
    EXPECT_EQ(info.ValueByName("FLASH"), "appended flash");
    info.IndexNames();
    EXPECT_EQ(info.TextOfName("make"), "first make");
    EXPECT_EQ(info.IndexOfName("flash"), 9);
}

}  // namespace
}  // namespace ivel
