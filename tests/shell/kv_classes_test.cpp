/*
 * Checks the table of language texts and the lookup in it. A table built for N holds lists 0 to N,
 * and a lookup that finds no text in the wanted language turns to list 0.
 */
#include "shell/kv_classes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ivel {
namespace {

TEST(KvClassesStringListArray, HoldsNPlusOneListsOfHundredEmptyLines) {
    const TdpStringListArray table(5);
    ASSERT_EQ(table.Lists.size(), 6u);
    for (const QStringList& list : table.Lists) {
        ASSERT_EQ(list.size(), 100);
        for (const QString& line : list) EXPECT_TRUE(line.isEmpty());
    }
}

TEST(KvClassesLangText, FallsBackToLanguageZero) {
    TdpStringListArray table(2);
    table.Lists[0][3] = QStringLiteral("Version");
    table.Lists[1][3] = QStringLiteral("Utgåva");
    EXPECT_EQ(LangText(1, table, 3), QStringLiteral("Utgåva"));
    // Text 3 is empty in list 2, so list 0 answers; text 4 is empty in both and stays empty.
    EXPECT_EQ(LangText(2, table, 3), QStringLiteral("Version"));
    EXPECT_EQ(LangText(2, table, 4), QString());
}

TEST(KvClassesLangText, ItemOutsideTheListRaisesTheIndexError) {
    const TdpStringListArray table(1);
    try {
        LangText(0, table, 100);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (100)");
    }
    EXPECT_THROW(LangText(0, table, -1), std::out_of_range);
}

}  // namespace
}  // namespace ivel
