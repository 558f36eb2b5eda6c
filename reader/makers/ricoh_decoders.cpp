// Ricoh maker-note decoders.
#include "reader/makers/ricoh_decoders.h"

#include <cstdint>
#include <string>

#include "reader/exif/render.h"
#include "reader/makers/maker_value_text.h"

namespace ivel {

// The text record's version is its decimal digits, hundredths of a version number: "0207"
// gives "2.07".
std::string DecodeRicohTextVersion(const TTagValue& value, TAddedEntries&) {
    int32_t number = 0;
    if (!ReadInteger(value.Bytes, number)) return DefaultText(value);
    return ScaledText(number, 100, 2);
}

}  // namespace ivel
