#pragma once
// The files of tests/data/regressions/: each once made the reader crash, hang, grow without
// end or misread (tests/data/make_regressions.py writes them; manifest.txt says how each reads).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures.h"

namespace ivel::regressions {

inline std::filesystem::path Folder() { return std::filesystem::path(IVEL_TEST_DATA_DIR) / "regressions"; }

struct RegressionFile {
    std::string name;
    std::string bytes;
};

// Every file of the folder but its notes and its manifest, in the order of their names.
inline std::vector<RegressionFile> Files() {
    std::vector<RegressionFile> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(Folder(), error)) {
        const std::filesystem::path& path = item.path();
        if (!item.is_regular_file() || path.extension() == ".md" || path.filename() == "manifest.txt") continue;
        files.push_back({path.filename().string(), fixtures::ReadFileBytes(path.string())});
    }
    std::sort(files.begin(), files.end(),
              [](const RegressionFile& a, const RegressionFile& b) { return a.name < b.name; });
    return files;
}

}  // namespace ivel::regressions
