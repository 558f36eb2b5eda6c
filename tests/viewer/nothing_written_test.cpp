// Reading a picture never writes to it: every sample goes through the viewer's load sequence
// and the file list's thumbnail path, from a copy whose bytes, modification time and folder
// are compared before and after.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "reader/img_data.h"
#include "viewer/core/viewer_document.h"
#include "samples.h"

namespace ivel {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct FileState {
    std::string bytes;
    fs::file_time_type modified;
    fs::perms permissions;
    bool operator==(const FileState&) const = default;
};

// Everything in the folder, by name, so that a new or removed file shows as well.
std::map<std::string, FileState> FolderState(const fs::path& folder) {
    std::map<std::string, FileState> state;
    for (const auto& item : fs::directory_iterator(folder)) {
        state[item.path().filename().string()] = {ReadBytes(item.path()), fs::last_write_time(item.path()),
                                                  item.status().permissions()};
    }
    return state;
}

class NothingWrittenFolder : public testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_SAMPLES();
        folder_ = fs::temp_directory_path() / ("ivel-nothing-written-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Copies with a modification time far from now, so that any touch would show.
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        for (const auto& item : fs::recursive_directory_iterator(IVEL_SAMPLES_DIR)) {
            if (!item.is_regular_file() || item.path().extension() == ".md") continue;
            const fs::path copy =
                folder_ / (item.path().parent_path().filename().string() + "-" + item.path().filename().string());
            fs::copy_file(item.path(), copy);
            fs::last_write_time(copy, past);
        }
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(NothingWrittenFolder, LoadSequenceAndThumbnailLeaveEveryFileAsItWas) {
    const auto before = FolderState(folder_);
    ASSERT_GE(before.size(), 20u);

    ViewerDocument document;
    size_t filesWithLines = 0, thumbnailsDecoded = 0;
    for (const auto& [name, state] : before) {
        const std::string path = (folder_ / name).string();
        document.LoadFile(path);
        if (!document.TabLines(0).IsEmpty()) ++filesWithLines;

        TimgData frameData(TBuildMode::RenderAndStore);
        frameData.LoadImageFile(path);
        if (frameData.HasThumbnailData() && frameData.ExifInfo) {
            frameData.ExifInfo->ReadThumbnailDirectory();
            try {
                if (frameData.ThumbnailJpegImage()) ++thumbnailsDecoded;
            } catch (const JpegDecodeError&) {
            }
        }
    }
    // The loads did real work: most samples have EXIF lines, several an embedded thumbnail.
    EXPECT_GE(filesWithLines, before.size() / 2);
    EXPECT_GE(thumbnailsDecoded, 3u);

    const auto after = FolderState(folder_);
    ASSERT_EQ(after.size(), before.size()) << "a file was added to or removed from the folder";
    for (const auto& [name, state] : before) {
        ASSERT_TRUE(after.count(name)) << name;
        EXPECT_TRUE(after.at(name).bytes == state.bytes) << name << ": bytes changed";
        EXPECT_TRUE(after.at(name).modified == state.modified) << name << ": modification time changed";
        EXPECT_TRUE(after.at(name).permissions == state.permissions) << name << ": permissions changed";
    }
}

}  // namespace
}  // namespace ivel
