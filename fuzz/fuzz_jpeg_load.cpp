// Arbitrary bytes read as a JPEG file through the viewer's whole load sequence: the reader
// calls in the viewer's order, the file list's thumbnail path and the viewer document itself
// (its lists and summary), which reads from a file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "fuzz/document_load.h"
#include "viewer/core/viewer_document.h"

namespace {

// A scratch file per input, in memory-backed storage where there is one; removed at once,
// because the fuzzer ends its run without running exit handlers.
void RunViewerDocument(const std::string& bytes) {
    const char* folder =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    std::string path = std::string(folder) + "/ivel-fuzz-XXXXXX.jpg";
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0) return;
    const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);
    static ivel::ViewerDocument document;  // reused, as the viewer reuses its own
    if (written) {
        document.LoadFile(path);
        // Reading a list sorts it: lines are put in order on the first read.
        for (int tab = 0; tab < ivel::kTabCount; ++tab) (void)document.TabLines(tab).Count();
    }
    std::remove(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    ivel::fuzzing::RunLoadSequence("x.jpg", input);
    RunViewerDocument(input);
    return 0;
}
