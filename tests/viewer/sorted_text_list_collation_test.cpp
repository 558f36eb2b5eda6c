// The collation the lists use without Qt must order exactly as Qt's collator and case-insensitive
// compare did: checked pair by pair on characters and texts where collations tend to differ.
#include <gtest/gtest.h>

#include <QChar>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "samples.h"
#include "sorted_text_list_qt_order.h"
#include "viewer/core/display_text.h"
#include "viewer/core/sorted_text_list.h"
#include "viewer/core/text_collation.h"

namespace ivel {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

std::string Hex(const std::string& text) {
    std::string hex;
    for (char c : text) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0x0F];
        hex += ' ';
    }
    return hex;
}

// Both ways to compare: the list's (ASCII weights first) and the collation's alone.
void ExpectEveryPairAsQt(const std::vector<std::string>& texts) {
    const TextCollation& collation = TextCollation::Shared();
    ASSERT_TRUE(collation.UsesIcu());
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int qt = QtListOrder(a, b);
            ASSERT_EQ(Sign(collation.Compare(DisplayUtf16(a), DisplayUtf16(b))), qt) << Hex(a) << "/ " << Hex(b);
            ASSERT_EQ(SortedTextList::CompareLines(a, b), qt) << Hex(a) << "/ " << Hex(b);
        }
    }
}

TEST(TextCollation, EveryWindows1252CharacterAgainstEveryOtherAsQt) {
    std::vector<std::string> texts;
    for (int byte = 0; byte < 256; ++byte) texts.push_back(std::string(1, static_cast<char>(byte)));
    ExpectEveryPairAsQt(texts);
}

TEST(TextCollation, UnicodeTextsAsQt) {
    ExpectEveryPairAsQt({
        // accented letters against plain ones, precomposed and with combining marks
        "e",
        "E",
        "\xC3\xA9",
        "\xC3\x89",
        "e\xCC\x81",
        "E\xCC\x81",
        "\xC3\xA8",
        "\xC3\xAA",
        "\xC3\xAB",
        "\xC4\x93",
        "e\xCC\xA7\xCC\x81",
        "e\xCC\x81\xCC\xA7",
        "\xC3\xA5",
        "a\xCC\x8A",
        "\xE2\x84\xAB",
        "\xC3\xB8",
        "\xC5\x93",
        "oe",
        "\xC3\xA6",
        "ae",
        "\xEF\xAC\x81",
        "fi",
        // letters whose case folding is special: sharp s, dotted and dotless i, final sigma,
        // titlecase digraphs, the Kelvin sign, micro sign, and a supplementary case pair
        "\xC3\x9F",
        "\xE1\xBA\x9E",
        "ss",
        "SS",
        "\xC4\xB0",
        "\xC4\xB1",
        "i",
        "I",
        "\xCF\x82",
        "\xCF\x83",
        "\xCE\xA3",
        "\xC7\x84",
        "\xC7\x85",
        "\xC7\x86",
        "\xE2\x84\xAA",
        "k",
        "\xC2\xB5",
        "\xCE\xBC",
        "\xE1\xBE\x88",
        "\xE1\xBE\x80",
        "\xF0\x90\x90\x80",
        "\xF0\x90\x90\xA8",
        // other scripts: CJK, kana in both widths, Hangul, Cyrillic, Greek, Arabic, Hebrew
        "\xE6\xBC\xA2\xE5\xAD\x97",
        "\xE6\x97\xA5\xE6\x9C\xAC",
        "\xE3\x81\x8B\xE3\x81\xAA",
        "\xE3\x82\xAB\xE3\x83\x8A",
        "\xEF\xBD\xB6",
        "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",
        "\xD0\xB0",
        "\xD0\x90",
        "\xCE\xB1",
        "\xD8\xB9",
        "\xD7\x90",
        "\xF0\xA0\x80\x80",
        // emoji: alone, with a skin tone, joined, a flag, and a private-use character
        "\xF0\x9F\x93\xB7",
        "\xF0\x9F\x91\x8D",
        "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9",
        "\xF0\x9F\x87\xB8\xF0\x9F\x87\xAA",
        "\xEE\x80\x80",
        // control characters, ignorables and byte-order marks, alone and within text
        std::string("\0", 1),
        "\x01",
        "a\x01",
        "\x01"
        "a",
        "\xC2\x85",
        "a\xC2\x85",
        "\xC2\xAD",
        "a\xC2\xAD"
        "b",
        "a\xE2\x80\x8B"
        "b",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF"
        "a",
        "a\xEF\xBB\xBF",
        "\xEF\xBF\xBE",
        "\xEF\xBF\xBD",
        "",
        // equal but for case, and ASCII prefixes tied up to a character beyond ASCII
        "Caf\xC3\xA9",
        "CAF\xC3\x89",
        "caf\xC3\xA9",
        "caf\xC3\xA9 = 1",
        "CAF\xC3\x89 = 1",
        "cafe",
        "Cafe\xCC\x81",
        "ab",
        "ab\xCC\x81",
        "AB\xCC\x81",
        "ab\xC3\xA9",
        "AB\xC3\x89",
        "ab\xE2\x82\xAC",
        "ab\x80",
        "AB\x80",
        "Label = \xE6\xBC\xA2",
        "label = \xE6\xBC\xA2",
        "Label = \xF0\x9F\x93\xB7",
        "Label \xF0\x9F\x93\xB7",
        // digits: numeric mode off, so 10 sorts before 9; other digits and fractions
        "a9",
        "a10",
        "a\xD9\xA9",
        "a\xC2\xB2",
        "a\xC2\xBD",
    });
}

// The tie-break folds case one character at a time, as Qt's case-insensitive compare does.
TEST(TextCollation, CaseFoldingOfEveryCharacterAsQt) {
    const TextCollation& collation = TextCollation::Shared();
    ASSERT_TRUE(collation.UsesIcu());
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        ASSERT_EQ(collation.FoldCase(code), QChar::toCaseFolded(code)) << std::hex << static_cast<uint32_t>(code);
    }
}

TEST(TextCollation, ThreadsComparingAtOnceAgree) {
    const std::vector<std::string> texts = {"\xC3\xA9",         "e",   "\xC3\x9F", "ss", "\xE6\xBC\xA2",
                                            "\xF0\x9F\x93\xB7", "\xC9"};
    std::vector<int> expected;
    for (const std::string& a : texts)
        for (const std::string& b : texts) expected.push_back(QtListOrder(a, b));
    std::vector<std::vector<int>> found(4);
    std::vector<std::thread> threads;
    for (std::vector<int>& results : found) {
        threads.emplace_back([&texts, &results] {
            for (int round = 0; round < 200; ++round) {
                results.clear();
                for (const std::string& a : texts)
                    for (const std::string& b : texts) results.push_back(SortedTextList::CompareLines(a, b));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<int>& results : found) EXPECT_EQ(results, expected);
}

// Without ICU the order differs, but it must still be a consistent order (a sort given an
// inconsistent one may misbehave) that only case makes duplicates of.
TEST(TextCollation, FallbackIsAConsistentOrder) {
    const TextCollation fallback(TextCollation::Backend::Fallback);
    ASSERT_FALSE(fallback.UsesIcu());
    std::vector<std::string> lines = {"",
                                      "\x01",
                                      "a",
                                      "A",
                                      "a\x01",
                                      "ab",
                                      "aB",
                                      "a b",
                                      "a-b",
                                      "\xC3\xA9",
                                      "\xC3\x89",
                                      "\xE9",
                                      "e",
                                      "E",
                                      "f",
                                      "z",
                                      "\xF0\x9F\x93\xB7",
                                      "\xE6\xBC\xA2",
                                      "Z\xE6\xBC\xA2",
                                      "a = 1",
                                      "A = 1",
                                      "caf\xC3\xA9",
                                      "CAF\xC3\xA9",
                                      "caf\xE9",
                                      "cafe"};
    for (int byte = 0; byte < 256; ++byte) lines.push_back("x" + std::string(1, static_cast<char>(byte)));
    const auto compare = [&](const std::string& a, const std::string& b) {
        return SortedTextList::CompareLines(a, b, fallback);
    };
    std::sort(lines.begin(), lines.end(),
              [&](const std::string& a, const std::string& b) { return compare(a, b) < 0; });
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i; j < lines.size(); ++j) {
            ASSERT_LE(compare(lines[i], lines[j]), 0) << '"' << lines[i] << "\" / \"" << lines[j] << '"';
            ASSERT_EQ(compare(lines[j], lines[i]), -compare(lines[i], lines[j]));
        }
    }
    EXPECT_EQ(compare("caf\xC3\xA9", "CAF\xC3\xA9"), 0);
    EXPECT_NE(compare("\xC3\xA9", "\xC3\x89"), 0);
}

struct DumpRun {
    QByteArray out;
    QByteArray err;
};

// ivel-dump run with the loader's trace on standard error and the given locale variables.
DumpRun RunDumpTracingLibraries(const QStringList& arguments, const QString& locale = QString()) {
    QProcess dump;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_DEBUG", "libs");
    if (!locale.isEmpty())
        for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG", "LANGUAGE"}) environment.insert(variable, locale);
    dump.setProcessEnvironment(environment);
    dump.start(QStringLiteral(IVEL_BIN_DIR "/ivel-dump"), arguments);
    EXPECT_TRUE(dump.waitForFinished(60000));
    return {dump.readAllStandardOutput(), dump.readAllStandardError()};
}

// Loading ICU costs ivel-dump more at every start than a folder of files takes to read, and the
// ASCII lines of the sample files never need it: the dynamic loader's trace must not show it.
TEST(TextCollation, IvelDumpLoadsNoIcuForAsciiLines) {
    SKIP_WITHOUT_SAMPLES();
    QStringList files;
    const QDir cameras(QStringLiteral(IVEL_SAMPLES_DIR "/cameras"));
    for (const QString& name : cameras.entryList({"*.jpg"}, QDir::Files)) files << cameras.filePath(name);
    ASSERT_FALSE(files.isEmpty());
    const DumpRun run = RunDumpTracingLibraries(QStringList{"--jobs", "1"} + files);
    ASSERT_TRUE(run.err.contains("libstdc++")) << "no loader trace";
    EXPECT_FALSE(run.err.contains("libicu"));
}

// An EXIF block whose three image descriptions share their label, so that "\xC3\x85ngstr\xC3\xB6m"
// against "Apple" and "Zebra" is decided beyond ASCII: by the collation, which ivel-dump loads
// for it. Swedish sorts the letter after Z; the lists' fixed English collation beside A.
TEST(TextCollation, IvelDumpLoadsIcuBeyondAsciiAndIgnoresTheUsersLocale) {
    const std::vector<std::string> values = {"Zebra", "\xC3\x85ngstr\xC3\xB6m", "Apple"};
    const auto le16 = [](unsigned value) { return std::string{char(value & 0xFF), char(value >> 8)}; };
    const auto le32 = [&](unsigned value) { return le16(value & 0xFFFF) + le16(value >> 16); };
    std::string tiff = std::string("II*\0", 4) + le32(8) + le16(static_cast<unsigned>(values.size()));
    std::string data;
    const unsigned dataStart = 8 + 2 + 12 * static_cast<unsigned>(values.size()) + 4;
    for (const std::string& value : values) {
        tiff += le16(0x010E) + le16(2) + le32(static_cast<unsigned>(value.size() + 1)) +
                le32(dataStart + static_cast<unsigned>(data.size()));
        data += value + '\0';
    }
    tiff += le32(0) + data;
    const std::string payload = std::string("Exif\0\0", 6) + tiff;
    const std::string jpeg =
        std::string("\xFF\xD8\xFF\xE1", 4) + char(0) + char(payload.size() + 2) + payload + "\xFF\xD9";
    QTemporaryDir dir;
    const QString path = dir.filePath("descriptions.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg.data(), static_cast<qint64>(jpeg.size()));
    file.close();

    const DumpRun plain = RunDumpTracingLibraries({path});
    EXPECT_TRUE(plain.err.contains("libicui18n"));
    EXPECT_TRUE(
        plain.out.contains("[EXIF]\nImage Description = \xC3\x85ngstr\xC3\xB6m\nImage Description = Apple\n"
                           "Image Description = Zebra\n"))
        << plain.out.toStdString();
    for (const char* locale : {"sv_SE.UTF-8", "da_DK.UTF-8", "C"})
        EXPECT_EQ(RunDumpTracingLibraries({path}, locale).out, plain.out) << locale;
}

}  // namespace
}  // namespace ivel
