// Every file of tests/data/regressions/ once made the reader crash, hang, grow without end or
// misread. Each is read by its own name, as the viewer reads it, and must end as the folder's
// manifest.txt says; each is also replayed through every entry point that takes file bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fuzz/document_load.h"
#include "reader/iptc/iptc.h"
#include "regression_files.h"

namespace ivel {
namespace {

// How one file must read: the status text its load ends with, and checks such as
// "entries <= 300" (the EXIF reader keeps at most that many entries), "warns: TEXT" (a reason
// kept holds TEXT) or "shows: LINE" (a line the viewer shows for the file).
struct Expectation {
    std::string status;
    std::vector<std::string> checks;
};

// manifest.txt: one line a file, "NAME | STATUS | CHECK | ...", besides "#" lines and blank ones.
std::map<std::string, Expectation> Manifest() {
    std::map<std::string, Expectation> manifest;
    std::ifstream in(regressions::Folder() / "manifest.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        for (size_t start = 0;;) {
            const size_t bar = line.find(" | ", start);
            fields.push_back(line.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 3;
        }
        Expectation& expectation = manifest[fields[0]];
        expectation.status = fields.size() > 1 ? fields[1] : "";
        expectation.checks.assign(fields.begin() + std::min<std::ptrdiff_t>(2, std::ssize(fields)), fields.end());
    }
    return manifest;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

TEST(RegressionFiles, TheFolderAndItsManifestNameTheSameFiles) {
    const auto files = regressions::Files();
    ASSERT_FALSE(files.empty()) << "no regression files in " << regressions::Folder();
    auto manifest = Manifest();
    for (const auto& file : files)
        EXPECT_EQ(manifest.erase(file.name), 1u) << file.name << " has no line in manifest.txt";
    for (const auto& [name, expectation] : manifest)
        ADD_FAILURE() << "manifest.txt names " << name << ", not in the folder";
}

TEST(RegressionFiles, EachEndsWithItsStatusAndMeetsItsChecks) {
    const auto manifest = Manifest();
    for (const auto& file : regressions::Files()) {
        SCOPED_TRACE(file.name);
        const auto expected = manifest.find(file.name);
        if (expected == manifest.end()) continue;  // the test above names it
        ViewerDocument document;
        fuzzing::LoadBytes(document, file.name, file.bytes);
        const std::vector<std::string> lines = fuzzing::ShownLines(document);
        const TimgData& data = document.ViewerImgData;
        EXPECT_EQ(data.ErrorText, expected->second.status);
        for (const std::string& check : expected->second.checks) {
            if (StartsWith(check, "entries <= ")) {
                EXPECT_LE(data.ExifInfo ? data.ExifInfo->TagCount() : 0, std::stoi(check.substr(11))) << check;
            } else if (StartsWith(check, "warns: ")) {
                const std::string reason = check.substr(7);
                EXPECT_TRUE(
                    std::any_of(data.Warnings.begin(), data.Warnings.end(),
                                [&](const std::string& warning) { return warning.find(reason) != std::string::npos; }))
                    << check << "\nkept: " << testing::PrintToString(data.Warnings);
            } else if (StartsWith(check, "shows: ")) {
                EXPECT_TRUE(std::find(lines.begin(), lines.end(), check.substr(7)) != lines.end())
                    << check << "\nshown: " << testing::PrintToString(lines);
            } else {
                ADD_FAILURE() << "unknown check in manifest.txt: " << check;
            }
        }
    }
}

TEST(RegressionFiles, ReplayThroughEveryEntryPoint) {
    for (const auto& file : regressions::Files()) {
        SCOPED_TRACE(file.name);
        for (const char* name : {"x.jpg", "x.tif"}) {
            const auto lines = fuzzing::RunLoadSequence(name, file.bytes);
            ASSERT_GE(lines.size(), 2u);  // at least the status text and the thumbnail size
            EXPECT_FALSE(lines[lines.size() - 2].empty()) << name;
        }
        TIPTCdata(nullptr).ListDataSets(file.bytes);
    }
}

}  // namespace
}  // namespace ivel
