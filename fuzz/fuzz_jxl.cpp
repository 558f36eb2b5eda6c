// Arbitrary bytes read as a JPEG XL file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/container_checks.h"
#include "reader/containers/iso/iso_boxes.h"
#include "reader/containers/jxl_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), size));
    ivel::TByteSource file(in);
    // JPEG XL can store metadata compressed, so a packet may be larger than the file; the bound is
    // therefore kMaxMetadataBytes and not size.
    ivel::fuzzing::CheckContainerResult(ivel::ReadJxl(file), size, ivel::kMaxMetadataBytes);
    return 0;
}
