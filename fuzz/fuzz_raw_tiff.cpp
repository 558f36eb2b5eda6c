// Arbitrary bytes read as a raw file: a RAF when they begin as one, else a TIFF-based raw file
// (header variants, directory walk, previews, maker notes' preview pointers, RW2's JPEG).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/container_checks.h"
#include "reader/file_kind.h"
#include "reader/containers/raf_reader.h"
#include "reader/containers/tiff/raw_tiff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string file(reinterpret_cast<const char*>(bytes), size);
    if (ivel::FileKindOf(file.substr(0, ivel::kFileKindHeadBytes)) == ivel::TFileKind::Raf)
        ivel::fuzzing::ReadAndCheck(ivel::ReadRaf, file);
    else
        ivel::fuzzing::ReadAndCheck(ivel::ReadRawTiff, file);
    return 0;
}
