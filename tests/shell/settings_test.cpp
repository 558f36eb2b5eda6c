/*
 * Checks how the shell's settings are read from and written to an INI file, and how the place of
 * that file is chosen. Reading takes the caller's default wherever the file or a value is missing
 * or unusable. Writing replaces its own keys, keeps the rest of the file and throws if the file
 * cannot be written.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/ini_file.h"

namespace ivel {
namespace {

QString ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE leaves only this helper, not the calling test, which would go on without the
    // file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Only a dot inside the file name counts: the one in /opt/a.b belongs to a folder, and the leading
// dot of .hidden starts the name and not an extension.
TEST(SettingsPath, ReplacesTheProgramsExtensionWithIni) {
    EXPECT_EQ(IniPathForProgram(QStringLiteral("/opt/ivel/bin/ivel")), QStringLiteral("/opt/ivel/bin/ivel.ini"));
    EXPECT_EQ(IniPathForProgram(QStringLiteral("/opt/a.b/ivel.exe")), QStringLiteral("/opt/a.b/ivel.ini"));
    EXPECT_EQ(IniPathForProgram(QStringLiteral("/opt/a.b/ivel")), QStringLiteral("/opt/a.b/ivel.ini"));
    EXPECT_EQ(IniPathForProgram(QStringLiteral("/opt/.hidden")), QStringLiteral("/opt/.hidden.ini"));
}

TEST(SettingsIntegers, DecimalAndHexadecimalTexts) {
    // 7 is the fallback passed below. The whole text has to be a number, so 12abc gives 7 and not
    // 12, and leading zeros do not make it octal: 00012 is 12.
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {" -17 ", -17}, {"0x1F", 31}, {"0X1f", 31}, {"0x", 7},     {"12abc", 7},
        {"", 7},    {"abc", 7},     {"0xZZ", 7},  {"0", 0},     {"00012", 12},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(IniTextToInt(QString::fromLatin1(text), 7), value) << text;
}

TEST(SettingsFile, WritesInOrderAndReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ivel.ini"));
    WriteShellSettings(path, {true, false, -12, 340});
    EXPECT_EQ(ReadAll(path), QStringLiteral("[Main]\nSlim=1\nStayOnTop=0\nLeft=-12\nTop=340\n"));

    const TShellSettings read = ReadShellSettings(path, {});
    EXPECT_TRUE(read.Slim);
    EXPECT_FALSE(read.StayOnTop);
    EXPECT_EQ(read.Left, -12);
    EXPECT_EQ(read.Top, 340);
}

TEST(SettingsFile, MissingFileGivesTheDefaults) {
    QTemporaryDir dir;
    const TShellSettings defaults{true, true, 5, 6};
    const TShellSettings read = ReadShellSettings(dir.filePath(QStringLiteral("none.ini")), defaults);
    EXPECT_TRUE(read.Slim);
    EXPECT_TRUE(read.StayOnTop);
    EXPECT_EQ(read.Left, 5);
    EXPECT_EQ(read.Top, 6);
}

TEST(SettingsFile, DamagedValuesFallBackKeyByKey) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ivel.ini"));
    // Names match without regard to case or to spaces around them. slim is 0x10, or 16, which
    // counts as true; yes and 1e3 are not accepted as integers, so StayOnTop and Left keep their
    // defaults; top is 64. The Left in [Other] must not be taken for the one in [main].
    WriteAll(path, "garbage line\n[main]\n slim = 0x10 \nStayOnTop=yes\nLeft=1e3\ntop=0x40\n[Other]\nLeft=99\n");
    const TShellSettings read = ReadShellSettings(path, {false, true, 5, 6});
    EXPECT_TRUE(read.Slim);
    EXPECT_TRUE(read.StayOnTop);
    EXPECT_EQ(read.Left, 5);
    EXPECT_EQ(read.Top, 64);
}

TEST(SettingsFile, BinaryJunkGivesTheDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ivel.ini"));
    static const char junk[] = "\x00\xFF\xFE[Main\x00]\nSlim=\x01\n";
    WriteAll(path, QByteArray(junk, sizeof junk - 1));
    const TShellSettings read = ReadShellSettings(path, {});
    EXPECT_FALSE(read.Slim);
    EXPECT_EQ(read.Left, 0);
}

TEST(SettingsFile, WritingKeepsOtherSectionsAndReplacesKeysInPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ivel.ini"));
    WriteAll(path, "; kept\n[Main]\nTop=1\nExtra=x\n\n[Other]\nSlim=7\n");
    // Top already exists and is replaced where it stands. The three missing keys go to the end of
    // [Main], before the blank line, and the Slim of [Other] is left at 7.
    WriteShellSettings(path, {false, true, 10, 20});
    EXPECT_EQ(ReadAll(path),
              QStringLiteral("; kept\n[Main]\nTop=20\nExtra=x\nSlim=0\nStayOnTop=1\nLeft=10\n\n[Other]\nSlim=7\n"));
}

TEST(SettingsFile, UnwritableFileRaisesTheWriteErrorNamingIt) {
    const QString path = QStringLiteral("/nonexistent-folder-for-ivel/ivel.ini");
    try {
        WriteShellSettings(path, {});
        FAIL() << "no error";
    } catch (const EIniFileError& error) {
        EXPECT_EQ(QString::fromLocal8Bit(error.what()), QStringLiteral("Unable to write to ") + path);
    }
}

struct SettingsPlaceCase {
    const char* name;
    bool folderWritable;
    bool fileBesideProgram;
    bool expectBesideProgram;
};

TEST(SettingsPlace, BesideTheProgramWhenItsFolderIsWritableOrAlreadyHoldsTheFile) {
    const SettingsPlaceCase cases[] = {
        {"copy run from its own writable folder", true, false, true},
        {"writable folder with the file", true, true, true},
        {"installed in a read-only folder", false, false, false},
        {"read-only folder that already holds the file", false, true, true},
    };
    for (const SettingsPlaceCase& c : cases) {
        QTemporaryDir program;
        const QString beside = program.filePath(QStringLiteral("ivel.ini"));
        const QString user = QStringLiteral("/home/someone/.config/ivel/ivel.ini");
        if (c.fileBesideProgram) WriteAll(beside, "[Main]\n");
        QString askedFolder;
        // Takes the place of the real permission check: it gives the case's answer and notes which
        // folder was asked about.
        const auto writable = [&](const QString& folder) {
            askedFolder = folder;
            return c.folderWritable;
        };
        EXPECT_EQ(ChooseSettingsFile(beside, user, writable), c.expectBesideProgram ? beside : user) << c.name;
        // With the file already there the choice may be made without asking, so the folder is
        // checked only in the other cases.
        if (!c.fileBesideProgram) {
            EXPECT_EQ(askedFolder, program.path()) << c.name;
        }
    }
}

TEST(SettingsPlace, SystemFoldersAndMissingFoldersAreNotTheProgramsToWrite) {
    QTemporaryDir own;
    const std::pair<QString, bool> cases[] = {
        {own.path(), true},
        {QStringLiteral("/usr/bin"), false},
        {QStringLiteral("/usr/local/bin"), false},
        {QStringLiteral("/usr"), false},
        {own.filePath(QStringLiteral("no-such-folder")), false},
    };
    for (const auto& [folder, writable] : cases)
        EXPECT_EQ(ProgramFolderWritable(folder), writable) << folder.toStdString();
}

TEST(SettingsPlace, UserFileFollowsXdgConfigHomeAndItsFolderIsCreatedOnWrite) {
    QTemporaryDir config;
    // The variable belongs to the whole process, so it is put back at the end. A null value means
    // it was not set, which differs from set but empty.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString user = UserSettingsFileName();
    EXPECT_EQ(user, config.filePath(QStringLiteral("ivel/ivel.ini")));
    // The new temporary folder has no ivel folder in it; the write has to make one.
    WriteShellSettings(user, {false, true, 1, 2});
    EXPECT_EQ(ReadAll(user), QStringLiteral("[Main]\nSlim=0\nStayOnTop=1\nLeft=1\nTop=2\n"));
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
}

TEST(SettingsFile, OverrideRedirectsTheSettingsFile) {
    SetSettingsFileOverride(QStringLiteral("/tmp/elsewhere.ini"));
    EXPECT_EQ(SettingsFileName(), QStringLiteral("/tmp/elsewhere.ini"));
    // The override outlives the test, so it is replaced here before later tests ask for the
    // settings file.
    SetSettingsFileOverride(QString());
}

}  // namespace
}  // namespace ivel
