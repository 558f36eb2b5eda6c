// Every input that once crashed or hung a fuzz target or a test, replayed through the
// load sequence as a JPEG and as a TIFF-family file, and through the IPTC reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/reader_load_sequence.h"
#include "reader/iptc.h"

namespace ivel {
namespace {

std::vector<std::filesystem::path> RegressionFiles() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(IVEL_TEST_DATA_DIR) / "regressions";
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.is_regular_file() && item.path().extension() != ".md") files.push_back(item.path());
    }
    return files;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(RegressionFiles, ReplayThroughEveryEntryPoint) {
    for (const auto& path : RegressionFiles()) {
        SCOPED_TRACE(path.filename().string());
        const std::string bytes = ReadBytes(path);
        for (const char* name : {"x.jpg", "x.tif"}) {
            const auto lines = fuzzing::RunLoadSequence(name, bytes);
            ASSERT_GE(lines.size(), 2u);  // at least the status text and the thumbnail size
            EXPECT_FALSE(lines[lines.size() - 2].empty()) << name;
        }
        TIPTCdata(nullptr).ListDataSets(bytes);
    }
}

}  // namespace
}  // namespace ivel
