// Arbitrary bytes given to the IPTC reader as an APP13 section.
#include <cstddef>
#include <cstdint>
#include <string>

#include "reader/iptc/iptc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string section(reinterpret_cast<const char*>(bytes), size);
    const ivel::TIPTCdata iptc(nullptr);
    // Every value is made of bytes of the section: none can be longer than it.
    for (const ivel::TDataSetPair& pair : iptc.ListDataSets(section)) {
        if (pair.Value.size() > size) __builtin_trap();
    }
    return 0;
}
