#pragma once
// A tag decoder called on the text a value renders to, as the walk calls it: the value's other
// parts are left empty, which decoders that work on the text do not look at. The entries the
// decoder adds are kept, for the tests to read.
#include <string>
#include <string_view>

#include "reader/exif/tag_entry.h"

namespace ivel {

struct DecoderCall {
    TAddedEntries added;

    std::string operator()(TagDecoder decoder, std::string_view text) {
        TTagValue value;
        value.Rendered = text;
        value.Bytes = text;
        return decoder(value, added);
    }
};

}  // namespace ivel
