// Prints how long the viewer's load sequence takes per file (lists, summary, thumbnail
// directory) and how long the thumbnail decode takes, averaged over repeated runs.
// Usage: load_bench [--runs N] FILE...
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "reader/img_data.h"
#include "viewer/core/viewer_document.h"

namespace {

using Clock = std::chrono::steady_clock;

// The clock is read once around the whole loop, so its own cost is spread over the runs. The
// divisor runs must be at least 1.
double MicrosecondsPerRun(int runs, const auto& work) {
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i) work();
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    return spent.count() / runs;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 200;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so max turns it into one run. A --runs at
            // the very end has no value and is taken as a file name.
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: load_bench [--runs N] FILE...\n");
        return 2;
    }
    std::printf("%-60s %12s %12s %8s\n", "file", "load us", "thumb us", "lines");
    // Document and reader are built once and reused, so their construction is in no figure.
    ivel::ViewerDocument document;
    ivel::TimgData frameReader(ivel::TBuildMode::RenderAndStore);
    for (const std::string& file : files) {
        const double loadUs = MicrosecondsPerRun(runs, [&] { document.LoadFile(file); });
        size_t lines = 0;
        // Counted after the timing, from what the last run left in the document.
        for (int tab = 0; tab < ivel::kTabCount; ++tab) lines += static_cast<size_t>(document.TabLines(tab).Count());
        // This time includes loading the file again; without thumbnail data it is little more than
        // that load.
        const double thumbUs = MicrosecondsPerRun(runs, [&] {
            frameReader.LoadImageFile(file);
            if (!frameReader.HasThumbnailData()) return;
            frameReader.ExifInfo->ReadThumbnailDirectory();
            try {
                frameReader.ThumbnailJpegImage();
            } catch (const std::exception&) {
            }
        });
        std::printf("%-60s %12.1f %12.1f %8zu\n", file.c_str(), loadUs, thumbUs, lines);
    }
    return 0;
}
