// Arbitrary bytes read as an ISO base media file: as HEIF/AVIF and as CR3.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/container_checks.h"
#include "reader/containers/iso/cr3_reader.h"
#include "reader/containers/iso/heif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), size));
    ivel::TByteSource file(in);
    ivel::fuzzing::CheckContainerResult(ivel::ReadHeif(file), size, size);
    ivel::fuzzing::CheckContainerResult(ivel::ReadCr3(file), size, size);
    return 0;
}
