// Runs the built ivel-dump and checks its output against the viewer document it shares.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>
#include <unistd.h>

#include "dump_run.h"
#include "reader/xmp_fixtures.h"
#include "samples.h"
#include "viewer/core/display_text.h"
#include "viewer/core/viewer_document.h"
#include "viewer/list_lines.h"
#include "viewer/text/display_qstring.h"

namespace ivel {
namespace {

// The path ends in a slash, so a folder or file name is appended to it directly.
const QString kSamples = QStringLiteral(IVEL_SAMPLES_DIR "/");

// The dump's section of a tab's list is the tab's caption in brackets, its JSON member the
// caption in lower case.
QStringList ListHeaders() {
    // A caption "XMP" gives the header "[XMP]". The headers are in tab order, because
    // ExpectedBlock picks one by tab number.
    QStringList headers;
    for (const ViewerTab& tab : kViewerTabs) headers << "[" + QString::fromLatin1(tab.caption) + "]";
    return headers;
}
// Built once, before the tests run. ExpectWellFormedBlocks and SectionLines also search it by
// content: a line equal to one of these headers ends the list before it.
const QStringList kListHeaders = ListHeaders();

// The caption "Comment" becomes "comment", the member name under which the JSON tests look up that
// list.
QString JsonList(int tab) { return QString::fromLatin1(kViewerTabs[static_cast<size_t>(tab)].caption).toLower(); }

// A list as the JSON gives it: the grid's two columns of each line.
QJsonArray JsonPairs(const SortedTextList& list) {
    QJsonArray pairs;
    for (int i = 0; i < list.Count(); ++i) {
        // A line that is not split keeps its whole text in the first column and leaves the second
        // empty, as a JPEG comment does even when it holds " = ".
        const TagLineDisplayParts parts = ShownParts(list[i]);
        pairs.append(QJsonArray{parts.key, parts.value});
    }
    return pairs;
}

// The order is fixed: folders as listed here, names sorted within each. The tests compare whole
// outputs, so the arguments and the expected blocks must come from the same sequence. Notes ending
// in .md are left out.
QStringList SampleFiles() {
    QStringList files;
    for (const char* folder : {"cameras", "exif-org", "formats", "makernotes"}) {
        const QDir dir(kSamples + folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            if (!name.endsWith(".md")) files << dir.filePath(name);
    }
    return files;
}

// What the dump must print for one 8-bit line.
QString Printed(const std::string& line) { return DisplayText(EscapeControlBytes(line)); }

// The text block ivel-dump must print for a file, built from an in-process load.
QStringList ExpectedBlock(const QString& path) {
    // The block is built for a missing file too: the load is not checked here, and the status and
    // the empty lists it leaves are what the dump has to print for that file.
    ViewerDocument document;
    document.LoadFile(path.toStdString());
    QStringList block = {Printed("File = " + path.toStdString()), Printed("Status = " + document.StatusText()),
                         "[Summary]"};
    for (int row = 0; row < kSummaryRowCount; ++row)
        block << Printed(std::string(SummaryRows()[row].caption) + " = " + document.Summary()[row]);
    for (int tab = 0; tab < kTabCount; ++tab) {
        block << kListHeaders[tab];
        for (const std::string& line : LinesOf(document.TabLines(tab))) block << Printed(line);
    }
    // This empty string stands for the empty line that closes a block. OutputLines keeps that
    // line, so the blocks of several files can be joined and compared with the whole output.
    block << QString();
    return block;
}

// Checks the encoding and the closing empty line of the whole output before splitting it. For
// "a\n\n" the split gives "a", "" and "": the last is merely what follows the final break and is
// dropped, the other is the empty line that ends the block.
QStringList OutputLines(const QByteArray& out) {
    EXPECT_TRUE(IsValidUtf8(std::string_view(out.constData(), static_cast<size_t>(out.size()))));
    EXPECT_TRUE(out.endsWith("\n\n"));
    QStringList lines = QString::fromUtf8(out).split('\n');
    lines.removeLast();  // after the final line break
    return lines;
}

// One block per file: File, Status, [Summary] with its 14 rows, every list header, an empty line.
void ExpectWellFormedBlocks(const QStringList& lines, const QStringList& files) {
    // A single cursor runs through all the blocks, so a line too many or too few in one file shows
    // up at the next expected line. The ASSERT macros need a void function and leave this function
    // alone: the calling test goes on after a fatal failure here.
    int at = 0;
    for (const QString& file : files) {
        // Covers the three reads that follow, at the cursor and the two lines after it.
        ASSERT_LT(at + 2, lines.size());
        EXPECT_EQ(lines[at++], "File = " + file);
        EXPECT_TRUE(lines[at++].startsWith("Status = "));
        EXPECT_EQ(lines[at++], "[Summary]");
        // The cursor moves together with the row, so after the loop it stands on the first list
        // header.
        for (int row = 0; row < kSummaryRowCount; ++row, ++at) {
            ASSERT_LT(at, lines.size());
            EXPECT_TRUE(lines[at].startsWith(QString::fromLatin1(SummaryRows()[row].caption) + " = "))
                << lines[at].toStdString();
        }
        for (const QString& header : kListHeaders) {
            ASSERT_LT(at, lines.size());
            EXPECT_EQ(lines[at++], header) << file.toStdString();
            // A list may hold no lines at all, so the scan stops at once if the next header
            // follows. It also stops at the empty line that closes the block after the last list.
            while (at < lines.size() && !lines[at].isEmpty() && !kListHeaders.contains(lines[at])) {
                // Control characters must have been escaped by now; a raw one would mean that a
                // value reached the output without passing through the escaping.
                for (QChar c : lines[at]) EXPECT_FALSE(c.unicode() < 0x20 || c.unicode() == 0x7F);
                ++at;
            }
        }
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at++], QString()) << file.toStdString();
    }
    // Nothing may follow the block of the last file.
    EXPECT_EQ(at, lines.size());
}

// Two checks complement each other: the first tests the layout against fixed rules and points to
// the file where it breaks, the second compares each line with what the viewer's own document
// gives in this process.
TEST(DumpTool, SamplesGiveOneWellFormedBlockEachMatchingTheViewer) {
    SKIP_WITHOUT_SAMPLES();
    const QStringList files = SampleFiles();
    // Guards against a nearly empty samples folder, with which the comparison below would pass
    // while testing next to nothing.
    ASSERT_GT(files.size(), 20);
    const DumpRun run = RunDump(files);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QStringList lines = OutputLines(run.out);
    ExpectWellFormedBlocks(lines, files);
    QStringList expected;
    for (const QString& file : files) expected << ExpectedBlock(file);
    EXPECT_EQ(lines, expected);
}

TEST(DumpTool, OutputDoesNotDependOnTheUsersLocale) {
    SKIP_WITHOUT_SAMPLES();
    const QStringList files = SampleFiles();
    // The run in the "C" locale is the reference. The locales below differ from it in ways that
    // could leak into the output: Turkish has its own upper and lower case of "i", Swedish and
    // Czech write a decimal comma and sort letters differently.
    const DumpRun plain = RunDump(files, QStringLiteral("C"));
    ASSERT_EQ(plain.exitCode, 0);
    for (const QString& locale :
         {QStringLiteral("tr_TR.UTF-8"), QStringLiteral("sv_SE.UTF-8"), QStringLiteral("cs_CZ.UTF-8")}) {
        const DumpRun run = RunDump(files, locale);
        EXPECT_EQ(run.out, plain.out) << locale.toStdString();
    }
}

TEST(DumpTool, FileThatCannotBeOpenedStillGetsItsBlockAndExitStatusOne) {
    SKIP_WITHOUT_SAMPLES();
    const QString missing = kSamples + "makernotes/no-such-file.jpg";
    // The missing file stands between two good ones, so the test also shows that a failure neither
    // stops the run nor moves the block of the file after it.
    const QStringList files = {kSamples + "makernotes/Canon.jpg", missing, kSamples + "makernotes/BMP.bmp"};
    const DumpRun run = RunDump(files);
    EXPECT_EQ(run.exitCode, 1);
    // The error text names the file that failed and leaves out the good one before it.
    EXPECT_TRUE(run.err.contains(missing.toUtf8())) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Canon.jpg"));
    const QStringList lines = OutputLines(run.out);
    ExpectWellFormedBlocks(lines, files);
    QStringList expected;
    for (const QString& file : files) expected << ExpectedBlock(file);
    EXPECT_EQ(lines, expected);
}

TEST(DumpTool, DirectoryOrDeviceCannotBeOpened) {
    // Unlike a missing file, both paths exist. They still have to be reported as files that cannot
    // be opened, with exit status 1 and a complete block each.
    for (const QString& path : {QStringLiteral(IVEL_BIN_DIR), QStringLiteral("/dev/null")}) {
        const DumpRun run = RunDump({path});
        EXPECT_EQ(run.exitCode, 1) << path.toStdString();
        EXPECT_TRUE(run.err.contains(path.toUtf8())) << path.toStdString();
        ExpectWellFormedBlocks(OutputLines(run.out), {path});
    }
}

TEST(DumpTool, UnreadableFileCannotBeOpened) {
    SKIP_WITHOUT_SAMPLES();
    // Permission bits do not stop the superuser from reading, so the dump would succeed and the
    // expected failure could not occur.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("locked.jpg");
    QFile::copy(kSamples + "makernotes/Canon.jpg", path);
    // Done after the copy, since it takes away the read permission. The owner keeps write
    // permission only, which is enough to make opening for reading fail.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    const DumpRun run = RunDump({path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(path.toUtf8()));
}

TEST(DumpTool, WrongUsageExitsWithTwoAndPrintsNothing) {
    // The cases are: no arguments, an option without a file, an unknown option, --jobs without its
    // value, and the values zero, a word and a negative number. Most name a.jpg, so the status 2
    // and the empty output show that the arguments are judged before a block is printed for any
    // file.
    for (const QStringList& arguments : {QStringList{}, QStringList{"--json"}, QStringList{"--frobnicate", "a.jpg"},
                                         QStringList{"a.jpg", "--jobs"}, QStringList{"--jobs", "0", "a.jpg"},
                                         QStringList{"--jobs", "two", "a.jpg"}, QStringList{"--jobs=-1", "a.jpg"}}) {
        const DumpRun run = RunDump(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(DumpTool, UnknownOptionIsNamedWithTheUsage) {
    const DumpRun run = RunDump({"--frobnicate", "a.jpg"});
    // The message comes first and the usage starts on the next line, both on standard error.
    EXPECT_TRUE(run.err.startsWith("ivel-dump: unknown option '--frobnicate'\nUsage: ivel-dump "))
        << run.err.toStdString();
}

TEST(DumpTool, HelpAndVersion) {
    // Help and version are answers, not errors: they go to standard output with status 0, although
    // no file is named.
    const DumpRun help = RunDump({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: ivel-dump ")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--jobs N"));
    const DumpRun version = RunDump({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("ivel-dump ")) << version.out.toStdString();
    EXPECT_TRUE(version.out.endsWith("\n"));
}

// Files the dump reports on standard error, between the samples, so messages are part of the
// order checked.
QStringList SamplesWithProblems() {
    QStringList files = SampleFiles();
    // The second position counts the entry inserted first. The entries are a missing file, a
    // directory and another missing file, which makes three messages in a run without --warnings.
    files.insert(3, QStringLiteral("../shared/samples/makernotes/no-such-file.jpg"));
    files.insert(10, QStringLiteral("../shared/samples"));
    files << QStringLiteral("../shared/samples/no-such-file-either.jpg");
    return files;
}

// However many threads read the files, both output streams are those of a single thread.
TEST(DumpTool, AnyNumberOfJobsPrintsWhatOneJobPrints) {
    // The samples come twice, so the same file may be read by two threads at once and still needs
    // a block at each of its places. The second copy also puts good files after the last problem
    // file.
    const QStringList files = SamplesWithProblems() + SampleFiles();
    for (const QStringList& form : {QStringList{}, QStringList{"--json"}}) {
        const DumpRun single = RunDump(form + QStringList{"--jobs", "1"} + files);
        ASSERT_EQ(single.exitCode, 1);
        // One message for each of the three problem entries. The status is 1 because of them,
        // while the other files are still printed.
        EXPECT_EQ(single.err.count("ivel-dump: "), 3);
        // Covers both spellings of the option, a count well above the first ones, and no option at
        // all, which leaves the number of threads to the dump.
        for (const QStringList& jobs :
             {QStringList{"--jobs", "3"}, QStringList{"--jobs=2"}, QStringList{"--jobs", "16"}, QStringList{}}) {
            const DumpRun run = RunDump(form + jobs + files);
            SCOPED_TRACE((form + jobs).join(' ').toStdString());
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.out, single.out);
            EXPECT_EQ(run.err, single.err);
        }
    }
}

// The JSON text is laid out exactly as a Qt JSON document holding the same values prints it.
QJsonObject ExpectedJsonObject(const QString& path) {
    // Values are converted but not passed through EscapeControlBytes as in ExpectedBlock, because
    // JSON has its own escapes. The order of the insertions below has no effect on the text:
    // QJsonObject keeps its members sorted by name, and the dump must print them in that order.
    ViewerDocument document;
    document.LoadFile(path.toStdString());
    QJsonObject block;
    block.insert("file", DisplayText(path.toStdString()));
    block.insert("status", DisplayText(document.StatusText()));
    QJsonArray summary;
    for (int row = 0; row < kSummaryRowCount; ++row)
        summary.append(
            QJsonArray{QString::fromLatin1(SummaryRows()[row].caption), DisplayText(document.Summary()[row])});
    block.insert("summary", summary);
    for (int tab = 0; tab < kTabCount; ++tab) block.insert(JsonList(tab), JsonPairs(document.TabLines(tab)));
    return block;
}

TEST(DumpToolJson, TextIsTheIndentedJsonOfTheSameValues) {
    QTemporaryDir dir;
    // A comment holding every byte from 1 to 255 but the separator, and quotes and slashes.
    std::string comment = "\"quoted\" / back\\slash = ";
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '=') comment += static_cast<char>(byte);
    std::string bytes = "\xFF\xD8\xFF\xFE";
    // A JPEG segment's length is stored high byte first and counts its own two bytes. Here the
    // comment has 24 + 254 = 278 bytes, so the length is 280, stored as 0x01 and 0x18.
    bytes += static_cast<char>((comment.size() + 2) >> 8);
    bytes += static_cast<char>((comment.size() + 2) & 0xFF);
    bytes += comment + "\xFF\xD9";
    const QString path = QDir(dir.path()).filePath("every-byte.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // The dump is another process and sees only what has reached the file, so the buffer must be
    // written out before the run.
    file.close();

    // The missing file belongs to the comparison: it gets an object in the array like the others.
    const QStringList files = SampleFiles() << path << QStringLiteral("../shared/samples/makernotes/no-such-file.jpg");
    QJsonArray expected;
    for (const QString& each : files) expected.append(ExpectedJsonObject(each));
    const DumpRun run = RunDump(QStringList{"--json"} + files);
    // Compares bytes, not parsed values, so indentation, escapes, member order and the final line
    // break all count.
    EXPECT_EQ(run.out, QJsonDocument(expected).toJson(QJsonDocument::Indented));
    // A single file still gives an array, with one object in it.
    const DumpRun one = RunDump({"--json", path});
    EXPECT_EQ(one.out, QJsonDocument(QJsonArray{ExpectedJsonObject(path)}).toJson(QJsonDocument::Indented));
}

TEST(DumpTool, JsonOptionAfterTheFiles) {
    SKIP_WITHOUT_SAMPLES();
    // Options are recognised after file names as well as before them.
    const DumpRun run = RunDump({kSamples + "makernotes/BMP.bmp", "--json"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QJsonDocument::fromJson(run.out).isArray());
}

TEST(DumpTool, FileNamedLikeAnOptionAfterDoubleDash) {
    // After the double dash, "--json" is a file name. No such file exists in the working
    // directory, hence status 1, and the output is in the text form, which shows that the option
    // did not take effect.
    const DumpRun run = RunDump({"--", "--json"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.startsWith("File = --json\n"));
}

// A JPEG of one segment (marker, payload of fewer than 254 bytes) and its end, written into dir.
QString WriteOneSegmentJpeg(const QTemporaryDir& dir, const char* name, char marker, const std::string& payload) {
    std::string bytes = "\xFF\xD8\xFF";
    bytes += marker;
    // The high byte of the length is fixed at zero, so payload and length field together must fit
    // in one byte: 253 payload bytes give 255, the most it can hold. The ten-byte payload of the
    // short EXIF test gives 12.
    bytes += static_cast<char>(0);
    bytes += static_cast<char>(payload.size() + 2);
    bytes += payload + "\xFF\xD9";
    const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
    // The file is closed, and its buffer written out, when this object is destroyed on return. The
    // caller can start the dump at once.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

// A comment holding control bytes, a backslash and a Windows-1252 byte.
class ControlByteComment : public ::testing::Test {
protected:
    void SetUp() override {
        // The backslash stands right before "now" on purpose: unless the dump doubles it, the
        // output would look like an escaped line break.
        const std::string comment = std::string("Tab\there\\now\r\nnext \x01\x7F caf\xE9 = yes");
        path = WriteOneSegmentJpeg(dir, "comment.jpg", '\xFE', comment);
    }
    // A member, because the directory is deleted with this object and must outlive the test body
    // that reads the file. Each test gets a fresh fixture and so its own directory.
    QTemporaryDir dir;
    QString path;
};

TEST_F(ControlByteComment, TextDumpEscapesThenConverts) {
    const DumpRun run = RunDump({path});
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = OutputLines(run.out);
    const qsizetype comment = lines.indexOf("[Comment]");
    ASSERT_GE(comment, 0);
    ASSERT_LT(comment + 1, lines.size());
    // The comment fills exactly one output line: tab, carriage return and line feed have become
    // letter escapes, the other control bytes hexadecimal ones, and the backslash is doubled. The
    // single byte 0xE9 is now the two UTF-8 bytes C3 A9.
    EXPECT_EQ(lines[comment + 1], QString::fromUtf8("Tab\\there\\\\now\\r\\nnext \\x01\\x7F caf\xC3\xA9 = yes"));
}

// The grid shows a comment whole, and so does the JSON: as [text, ""], never split at its "=".
TEST_F(ControlByteComment, JsonKeepsControlCharactersAndTheCommentWhole) {
    const DumpRun run = RunDump({"--json", path});
    ASSERT_EQ(run.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // The list is an array of lines, each itself an array of two columns, so a single comment
    // gives one element.
    const QJsonArray comment = json.array().at(0).toObject().value("comment").toArray();
    ASSERT_EQ(comment.size(), 1);
    EXPECT_EQ(comment.at(0).toArray(),
              (QJsonArray{QString::fromUtf8("Tab\there\\now\r\nnext \x01\x7F caf\xC3\xA9 = yes"), QString()}));
}

// A JPEG whose EXIF pointer sends the walk far outside the data.
class DamagedExifPointer : public ::testing::Test {
protected:
    void SetUp() override {
        // A little-endian TIFF whose first directory, at offset 8, has one entry: the EXIF
        // pointer. Its value bytes 00 FF FF 00 read as 16776960, in a file of 40 bytes. The
        // explicit lengths are needed because the literals contain zero bytes, at which a
        // std::string built without a length would stop.
        const std::string tiff = std::string("II*\0\x08\0\0\0", 8) + std::string("\x01\0", 2) +
                                 std::string("\x69\x87\x04\0\x01\0\0\0\x00\xFF\xFF\x00", 12) + std::string(4, '\0');
        path = WriteOneSegmentJpeg(dir, "damaged.jpg", '\xE1', std::string("Exif\0\0", 6) + tiff);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(DamagedExifPointer, WarningsGoToStandardErrorAndLeaveTheOutputAsItWas) {
    SKIP_WITHOUT_SAMPLES();
    const QString sound = kSamples + "makernotes/Canon.jpg";
    const QByteArray reason = "ivel-dump: " + path.toUtf8() +
                              ": EXIF directory at position 16776969: read of 2 bytes outside the data at position "
                              "16776969\n";
    // Warnings must change neither the exit status nor standard output in either format. Without
    // the option, the damage goes unreported and standard error stays empty.
    for (const QStringList& format : {QStringList{}, QStringList{"--json"}}) {
        const DumpRun plain = RunDump(format + QStringList{sound, path});
        const DumpRun warned = RunDump(format + QStringList{"--warnings", sound, path});
        ASSERT_EQ(plain.exitCode, 0);
        ASSERT_EQ(warned.exitCode, 0);
        EXPECT_EQ(warned.out, plain.out) << format.join(' ').toStdString();
        EXPECT_TRUE(plain.err.isEmpty()) << plain.err.toStdString();
        EXPECT_EQ(warned.err, reason) << format.join(' ').toStdString();  // nothing for the sound file
    }
}

TEST(DumpTool, WarningsNameAnExifSegmentTooShortForItsFirstDirectoryOffset) {
    QTemporaryDir dir;
    // Six bytes of EXIF identifier and the first four of the TIFF header; the offset of the first
    // directory would come next. The message gives offset 2, since the segment follows the
    // two-byte start marker.
    const QString path = WriteOneSegmentJpeg(dir, "short.jpg", '\xE1', std::string("Exif\0\0II*\0", 10));
    const DumpRun run = RunDump({"--warnings", path});
    ASSERT_EQ(run.exitCode, 0);
    // The line breaks around the text make it match a whole line.
    EXPECT_TRUE(run.out.contains("\nStatus = Not an EXIF file\n")) << run.out.toStdString();
    EXPECT_EQ(run.err, "ivel-dump: " + path.toUtf8() +
                           ": EXIF segment at offset 2: too short for its first-directory offset; the segments "
                           "after it are not read\n");
}

// Unlike the comparison of the JSON text, this parses the output and checks value by value, so a
// failure names the file and the list that differ.
TEST(DumpToolJson, SamplesGiveOneObjectEachWithTheViewersContent) {
    SKIP_WITHOUT_SAMPLES();
    QStringList files = SampleFiles();
    files << kSamples + "makernotes/no-such-file.jpg";
    const DumpRun run = RunDump(QStringList{"--json"} + files);
    EXPECT_EQ(run.exitCode, 1);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(json.isArray());
    const QJsonArray blocks = json.array();
    // The loop pairs object and file by index, so the counts must agree first. It also shows that
    // the objects keep the order of the arguments.
    ASSERT_EQ(blocks.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        ViewerDocument document;
        document.LoadFile(files[i].toStdString());
        const QJsonObject block = blocks.at(i).toObject();
        EXPECT_EQ(block.value("file").toString(), files[i]);
        EXPECT_EQ(block.value("status").toString(), DisplayText(document.StatusText()));
        const QJsonArray summary = block.value("summary").toArray();
        ASSERT_EQ(summary.size(), kSummaryRowCount);
        for (int row = 0; row < kSummaryRowCount; ++row) {
            EXPECT_EQ(summary.at(row).toArray(), (QJsonArray{QString::fromLatin1(SummaryRows()[row].caption),
                                                             DisplayText(document.Summary()[row])}));
        }
        for (int tab = 0; tab < kTabCount; ++tab)
            EXPECT_EQ(block.value(JsonList(tab)).toArray(), JsonPairs(document.TabLines(tab)))
                << JsonList(tab).toStdString();
    }
}

const QString kXmpData = QStringLiteral(IVEL_TEST_DATA_DIR "/xmp/");

// The lines of a text block's section, from its header to the next header or the block's end.
QStringList SectionLines(const QStringList& lines, qsizetype from, const QString& header) {
    QStringList section;
    // Starting at a block's "File = " line finds that block's section, because a block contains
    // each list header. A header that is not found and a list without lines both give an empty
    // result.
    qsizetype at = lines.indexOf(header, from);
    if (at < 0) return section;
    while (++at < lines.size() && !lines[at].isEmpty() && !kListHeaders.contains(lines[at])) section << lines[at];
    return section;
}

// What an editor wrote (tests/data/xmp/make-fixtures.sh): every leaf, in the packet's order.
const QStringList kEditorXmp = {
    "x:xmptk = Image::ExifTool 12.57",
    "Iptc4xmpCore:CreatorContactInfo/Iptc4xmpCore:CiAdrCity = Lund",
    "Iptc4xmpCore:CreatorContactInfo/Iptc4xmpCore:CiAdrCtry = Sweden",
    "Iptc4xmpCore:CreatorContactInfo/Iptc4xmpCore:CiEmailWork = studio@example.org",
    "dc:creator[1] = Ann Example",
    "dc:description[x-default] = Boats at the quay; the lanterns = lit",
    "dc:subject[1] = boats",
    "dc:subject[2] = harbour",
    "dc:subject[3] = dusk",
    "dc:title[x-default] = Harbour at dusk",
    QString::fromUtf8("dc:title[sv] = Hamnen i skymning, Malm\xC3\xB6"),
    "xmp:Rating = 4",
};

// A JPEG from an editor and a TIFF with the same packet in its tag 700: on the XMP tab and in
// the dump, which reads the file through its own stream.
TEST(DumpXmp, AnEditorsLeavesAreOnTheXmpTabAndInTheDump) {
    const QStringList files = {kXmpData + "editor.jpg", kXmpData + "editor.tif"};
    const DumpRun run = RunDump(files);
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = OutputLines(run.out);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        ViewerDocument document;
        document.LoadFile(file.toStdString());
        QStringList listed;
        // The document's lines are taken as UTF-8 directly, not through Printed. The expected
        // lines hold no control byte or backslash, so the window and the dump must agree with the
        // same list.
        for (const std::string& line : LinesOf(document.XMPLines)) listed << QString::fromStdString(line);
        EXPECT_EQ(listed, kEditorXmp);
        EXPECT_EQ(SectionLines(lines, lines.indexOf("File = " + file), "[XMP]"), kEditorXmp);
    }
}

// The editor's JPEG with its XMP segment's packet replaced.
QString WriteEditorJpegWithPacket(const QTemporaryDir& dir, const char* name, const std::string& packet) {
    QFile original(kXmpData + "editor.jpg");
    EXPECT_TRUE(original.open(QIODevice::ReadOnly));
    std::string bytes = original.readAll().toStdString();
    // The length 29 includes the zero byte that ends the signature; without it that byte would be
    // lost and the packet would start one byte early.
    const std::string signature("http://ns.adobe.com/xap/1.0/\0", 29);
    const size_t body = bytes.find(signature);
    EXPECT_NE(body, std::string::npos);
    // The two bytes before the signature are the segment's length, high byte first. They are read
    // as unsigned, since a plain char of 0x80 or more can be negative.
    const size_t length =
        static_cast<unsigned char>(bytes[body - 2]) * 256U + static_cast<unsigned char>(bytes[body - 1]);
    const std::string replaced = signature + packet;
    // The length counts its own two bytes, which lie before this position, so length - 2 bytes
    // from here are the signature and the old packet. What follows the segment moves but stays
    // intact.
    bytes.replace(body, length - 2, replaced);
    // The new length must match the new content or a reader would look for the next segment in the
    // wrong place, and it must fit in 16 bits. Content of 1000 bytes gives 1002, stored as 03 EA.
    bytes[body - 2] = static_cast<char>((replaced.size() + 2) >> 8);
    bytes[body - 1] = static_cast<char>((replaced.size() + 2) & 0xFF);
    const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

// A hostile packet in a real JPEG ends with a reason; every other line of the file is as before.
TEST(DumpXmp, HostilePacketsAreRefusedAndTheRestIsReadAsBefore) {
    QTemporaryDir dir;
    // Each case gives the file name, the packet, the lines expected in the XMP section and a part
    // of the warning. The first packet yields no line at all; the second keeps the label read
    // before the nesting passed the limit.
    const struct {
        const char* name;
        std::string packet;
        QStringList xmp;
        const char* reason;
    } cases[] = {
        {"billion-laughs.jpg", fixtures::BillionLaughs(), {}, "a document type declaration"},
        {"6000-deep.jpg",
         fixtures::XmpPacket("<xmp:Label>before</xmp:Label>" + fixtures::Repeated("<a:n>", 6000)),
         {"xmp:Label = before"},
         "elements nested deeper than 100"},
    };
    // The untouched editor file gives the lines that the altered ones are compared with.
    const DumpRun original = RunDump({"--warnings", kXmpData + "editor.jpg"});
    ASSERT_EQ(original.exitCode, 0);
    const QStringList before = OutputLines(original.out);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteEditorJpegWithPacket(dir, c.name, c.packet);
        const DumpRun run = RunDump({"--warnings", path});
        ASSERT_EQ(run.exitCode, 0);
        const QStringList lines = OutputLines(run.out);
        EXPECT_EQ(SectionLines(lines, 0, "[XMP]"), c.xmp);
        EXPECT_EQ(lines.mid(1, lines.indexOf("[XMP]")), before.mid(1, before.indexOf("[XMP]")));
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
    }
}

// A picture held in base64 is named in the text and the window, and kept whole in the JSON.
TEST(DumpXmp, Base64PicturesAreNamedInTheTextAndKeptInTheJson) {
    QTemporaryDir dir;
    // 3 + 2997 = 3000 bytes, the size named in the text dump below. Being a multiple of three, it
    // encodes to 4000 characters without padding.
    const std::string picture = "\xFF\xD8\xFF" + std::string(2997, 'x');  // a JPEG's first bytes
    const std::string base64 = QByteArray::fromStdString(picture).toBase64().toStdString();
    const QString path = WriteEditorJpegWithPacket(
        dir, "thumbnail.jpg",
        fixtures::XmpPacket("<xmp:Label>small</xmp:Label><GImage:Data>" + base64 + "</GImage:Data>",
                            " xmlns:GImage=\"http://ns.google.com/photos/1.0/image/\""));
    const DumpRun text = RunDump({path});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_EQ(SectionLines(OutputLines(text.out), 0, "[XMP]"),
              (QStringList{"xmp:Label = small", "GImage:Data = (JPEG image, 3,000 bytes)"}));
    const DumpRun json = RunDump({"--json", path});
    ASSERT_EQ(json.exitCode, 0);
    // The first index chooses the only file's object. In the pairs checked below, element 1 is the
    // picture's line and its second column the value.
    const QJsonArray xmp = QJsonDocument::fromJson(json.out).array()[0].toObject().value("xmp").toArray();
    ASSERT_EQ(xmp.size(), 2);
    EXPECT_EQ(xmp[1].toArray()[1].toString().toStdString(), base64);
}

}  // namespace
}  // namespace ivel
