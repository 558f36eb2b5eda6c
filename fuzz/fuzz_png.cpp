// Arbitrary bytes read as a PNG file: chunk walk, text chunks, inflation, raw profiles.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/container_checks.h"
#include "reader/containers/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    ivel::fuzzing::ReadAndCheck(ivel::ReadPng, std::string(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
