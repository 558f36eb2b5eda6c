// Runs the built ivel-dump's --diff and --csv over sample files.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include "dump_run.h"
#include "samples.h"

namespace ivel {
namespace {

// Runs ivel-dump as a process of its own through RunDump and checks the exit code and both outputs
// as a script would see them. With --diff, 0 means no differences, 1 differences and 2 trouble;
// with --csv, a file that cannot be opened gives 1. RunDump's -1 for a crash or a timeout matches
// none of these, so such a run fails the test.
const QString kCanon = QStringLiteral(IVEL_SAMPLES_DIR "/makernotes/Canon.jpg");
const QString kNikon = QStringLiteral(IVEL_SAMPLES_DIR "/makernotes/Nikon.jpg");

TEST(DumpDiff, TwoCamerasDifferInTheirMakesAndExitWithOne) {
    SKIP_WITHOUT_SAMPLES();
    const DumpRun run = RunDump({"--diff", kCanon, kNikon});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    // value() gives an empty string for a line that is not there, so short output fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(lines.value(0), "--- " + kCanon);
    EXPECT_EQ(lines.value(1), "+++ " + kNikon);
    EXPECT_EQ(lines.value(2), "[Summary]");
    EXPECT_EQ(lines.value(3), "-Make = Canon");
    EXPECT_EQ(lines.value(4), "+Make = NIKON");
    EXPECT_TRUE(lines.contains("[EXIF]"));
    EXPECT_TRUE(lines.contains("[Maker]"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(DumpDiff, AFileAndItsCopyPrintNothingAndExitWithZero) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir folder;
    const QString copy = folder.filePath("copy.jpg");
    ASSERT_TRUE(QFile::copy(kCanon, copy));
    for (const QStringList& arguments :
         {QStringList{"--diff", kCanon, copy}, QStringList{"--diff", "--json", kCanon, copy}}) {
        const DumpRun run = RunDump(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString();
        // Only the plain form has to be silent for equal files; with --json the exit code alone is
        // checked.
        if (!arguments.contains("--json")) {
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        }
    }
}

TEST(DumpDiff, JsonGivesBothValuesAndLeavesOutTheSideWithoutTheLine) {
    SKIP_WITHOUT_SAMPLES();
    const DumpRun run = RunDump({"--diff", "--json", kCanon, kNikon});
    EXPECT_EQ(run.exitCode, 1);
    QJsonParseError error;
    const QJsonObject diff = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // The inner parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(diff["files"].toArray(), (QJsonArray{kCanon, kNikon}));
    const QJsonObject make = diff["summary"].toArray().at(0).toObject();
    EXPECT_EQ(make["label"].toString(), "Make");
    EXPECT_EQ(make["first"].toString(), "Canon");
    EXPECT_EQ(make["second"].toString(), "NIKON");
    // A line that one file lacks has no key for that side, so contains() tells it from a line with
    // an empty value.
    bool anyOneSided = false;
    for (const QJsonValue& line : diff["maker"].toArray())
        anyOneSided = anyOneSided || !line.toObject().contains("first") || !line.toObject().contains("second");
    EXPECT_TRUE(anyOneSided) << "two makers' notes share no labels";
    // An empty array passes too, but a missing key does not: a list without differences still has
    // to be present.
    for (const char* list : {"exif", "iptc", "thumbnail", "comment", "xmp"}) EXPECT_TRUE(diff[list].isArray()) << list;
}

TEST(DumpDiff, TroubleExitsWithTwo) {
    SKIP_WITHOUT_SAMPLES();
    const DumpRun missing = RunDump({"--diff", kCanon, "/no/such/file.jpg"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains("/no/such/file.jpg: cannot be opened"));
    // Wrong usage: one file, three files, and --csv combined with another mode or with --warnings.
    for (const QStringList& wrong :
         {QStringList{"--diff", kCanon}, QStringList{"--diff", kCanon, kNikon, kCanon},
          QStringList{"--diff", "--csv", kCanon, kNikon}, QStringList{"--csv", "--json", kCanon},
          QStringList{"--csv", "--warnings", kCanon}}) {
        const DumpRun run = RunDump(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(DumpCsv, FileThatCannotBeOpenedKeepsItsRowAndExitsWithOne) {
    SKIP_WITHOUT_SAMPLES();
    const DumpRun run = RunDump({"--csv", kCanon, "/no/such/file.jpg", kNikon});
    EXPECT_EQ(run.exitCode, 1);
    // The last record ends in CRLF as well, and skipping empty parts drops the piece after it: a
    // header and three rows make 4.
    const QStringList records = QString::fromUtf8(run.out).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(records.size(), 4);
    EXPECT_TRUE(records[0].startsWith("File,Kind,Make,Model,"));
    EXPECT_TRUE(records[1].startsWith(kCanon + ",JPEG,Canon,"));
    EXPECT_TRUE(records[2].startsWith("/no/such/file.jpg,"));
    EXPECT_TRUE(records[3].startsWith(kNikon + ",JPEG,NIKON,"));
}

}  // namespace
}  // namespace ivel
