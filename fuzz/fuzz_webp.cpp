// Arbitrary bytes read as a WebP file: RIFF chunks and frame headers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/container_checks.h"
#include "reader/containers/webp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    ivel::fuzzing::ReadAndCheck(ivel::ReadWebP, std::string(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
