// Ricoh maker-note decoders.
#include "reader/makers/ricoh_decoders.h"

#include <string>

#include "reader/makers/maker_value_text.h"

namespace ivel {

std::string DecodeRicohTextVersion(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return ScaledText(text, 100, 2);
}

}  // namespace ivel
