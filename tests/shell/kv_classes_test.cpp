#include "shell/kv_classes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <stdexcept>

#include "shell_test_app.h"
#include "version_facts.h"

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

TEST(KvClassesVersionInfo, StringPathUsesLanguageThenCodePageInUpperCaseHex) {
    EXPECT_EQ(StringFileInfoPath(0x04E40409, QStringLiteral("ProductName")),
              QStringLiteral("\\StringFileInfo\\040904E4\\ProductName"));
    EXPECT_EQ(StringFileInfoPath(0x000A001D, QStringLiteral("X")), QStringLiteral("\\StringFileInfo\\001D000A\\X"));
}

TVersionResource TwoTranslationResource() {
    TVersionResource resource;
    resource.Translations = {0x04E40409, 0x04B0041D};
    resource.Strings = {
        {QStringLiteral("\\StringFileInfo\\040904E4\\LegalCopyright"), QStringLiteral("(C) English")},
        {QStringLiteral("\\StringFileInfo\\040904e4\\ProductName"), QStringLiteral("Product")},
        {QStringLiteral("\\StringFileInfo\\041D04B0\\FileVersion"), QStringLiteral("9.9")},
        {QStringLiteral("\\StringFileInfo\\041D04B0\\LegalCopyright"), QStringLiteral("(C) Svenska")},
    };
    return resource;
}

TEST(KvClassesVersionInfo, ReadsTheFirstTranslationOnlyAndMatchesKeysIgnoringCase) {
    TFileVersionInfo info;
    FillVersionFields(TwoTranslationResource(), info);
    EXPECT_EQ(info.LegalCopyright, QStringLiteral("(C) English"));
    EXPECT_EQ(info.ProductName, QStringLiteral("Product"));
    EXPECT_TRUE(info.FileVersion.isEmpty());
    EXPECT_TRUE(info.FileTypeText.isEmpty());
    EXPECT_FALSE(info.IsDebug);
}

TEST(KvClassesVersionInfo, NoTranslationTableLeavesTheTextsEmpty) {
    TVersionResource resource = TwoTranslationResource();
    resource.Translations.clear();
    resource.Fixed = TFixedFileInfo{0x3F, 0x01, 2, 0};
    TFileVersionInfo info;
    FillVersionFields(resource, info);
    EXPECT_TRUE(info.LegalCopyright.isEmpty());
    EXPECT_TRUE(info.IsDebug);
    EXPECT_EQ(info.FileTypeText, QStringLiteral("DLL"));
}

TEST(KvClassesVersionInfo, FlagsNeedTheirBitInBothMaskAndWord) {
    struct FlagCase {
        uint32_t mask, flags;
        bool debug, preRelease, patched, privateBuild, inferred, special;
    };
    const FlagCase cases[] = {
        {0x3F, 0x3F, true, true, true, true, true, true},      {0x3D, 0x02, false, false, false, false, false, false},
        {0x02, 0x3F, false, true, false, false, false, false}, {0x3F, 0x24, false, false, true, false, false, true},
        {0x3F, 0x18, false, false, false, true, true, false},
    };
    for (const FlagCase& c : cases) {
        TVersionResource resource;
        resource.Fixed = TFixedFileInfo{c.mask, c.flags, 1, 0};
        TFileVersionInfo info;
        FillVersionFields(resource, info);
        EXPECT_EQ(info.IsDebug, c.debug) << c.mask << " " << c.flags;
        EXPECT_EQ(info.IsPreRelease, c.preRelease) << c.mask << " " << c.flags;
        EXPECT_EQ(info.IsPatched, c.patched) << c.mask << " " << c.flags;
        EXPECT_EQ(info.IsPrivateBuild, c.privateBuild) << c.mask << " " << c.flags;
        EXPECT_EQ(info.IsInfoInferred, c.inferred) << c.mask << " " << c.flags;
        EXPECT_EQ(info.IsSpecialBuild, c.special) << c.mask << " " << c.flags;
    }
}

TEST(KvClassesVersionInfo, FileTypeTexts) {
    struct TypeCase {
        uint32_t type, subtype;
        const char* text;
    };
    const TypeCase cases[] = {
        {0, 7, "Unknown"},
        {1, 0, "Application"},
        {1, 99, "Application"},
        {2, 0, "DLL"},
        {3, 0, "Unknown Driver"},
        {3, 8, "InstallableDriver"},
        {3, 10, "Communications Driver"},
        {3, 11, ""},
        {4, 3, "Truetype Font"},
        {4, 4, ""},
        {5, 0x2A, "Virtual Defice Identifier = 0000002A"},
        {5, 0xABCDEF12, "Virtual Defice Identifier = ABCDEF12"},
        {6, 0, ""},
        {7, 3, "Static-link Library"},
        {8, 0, ""},
    };
    for (const TypeCase& c : cases)
        EXPECT_EQ(FileTypeText(c.type, c.subtype), QString::fromLatin1(c.text)) << c.type << "/" << c.subtype;
}

TEST(KvClassesVersionInfo, ProgramFileCarriesTheBuildsFacts) {
    EnsureTestApplication();
    TFileVersionInfo info;
    info.Comments = QStringLiteral("left over");
    ReadFileVersionInfo(QCoreApplication::applicationFilePath(), info);
    EXPECT_EQ(info.ProductName, QStringLiteral(IVEL_PRODUCT_NAME));
    EXPECT_EQ(info.FileVersion, QStringLiteral(IVEL_VERSION));
    EXPECT_EQ(info.LegalCopyright, QString::fromUtf8(IVEL_COPYRIGHT));
    EXPECT_EQ(info.FileTypeText, QStringLiteral("Application"));
    EXPECT_FALSE(info.FileType.isEmpty());
    EXPECT_TRUE(info.Comments.isEmpty());
}

TEST(KvClassesVersionInfo, OtherAndMissingFiles) {
    EnsureTestApplication();
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello\n");
    file.close();

    TFileVersionInfo info;
    ReadFileVersionInfo(text, info);
    EXPECT_FALSE(info.FileType.isEmpty());
    EXPECT_LE(info.FileType.size(), 80);
    EXPECT_TRUE(info.ProductName.isEmpty());
    EXPECT_TRUE(info.FileTypeText.isEmpty());

    ReadFileVersionInfo(dir.filePath(QStringLiteral("missing.jpg")), info);
    EXPECT_TRUE(info.FileType.isEmpty());
    EXPECT_TRUE(info.FileVersion.isEmpty());
}

}  // namespace
}  // namespace ivel
