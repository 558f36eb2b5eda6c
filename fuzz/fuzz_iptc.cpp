// Arbitrary bytes given to the IPTC reader as an APP13 section.
#include <cstddef>
#include <cstdint>
#include <string>

#include "reader/iptc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string section(reinterpret_cast<const char*>(bytes), size);
    const ivel::TIPTCdata iptc(nullptr);
    const auto lines = iptc.ListDataSets(section);
    // Every line is built from bytes of the section: none can be longer than it plus a label.
    for (const std::string& line : lines) {
        if (line.size() > size + 64) __builtin_trap();
    }
    return 0;
}
