// How reasons name places and four-character codes.
#include "reader/diagnostics.h"

namespace ivel {

std::string PlaceAt(const std::string& where, int64_t pos) { return where + " at position " + std::to_string(pos); }

std::string MakerNotePlace(const std::string& where, int64_t pos, int64_t makerNotePosition) {
    return PlaceAt(where, pos) + " of the maker note at position " + std::to_string(makerNotePosition);
}

std::string AtOffset(const std::string& what, uint64_t offset) { return what + " at offset " + std::to_string(offset); }

std::string FourCcText(std::string_view code) {
    std::string text = "'";
    // Bytes outside printable ASCII become dots, whether char is signed or not: from 0x80 up they
    // are either negative or above '~'. The quotes keep a trailing blank visible, as in 'XMP '.
    for (const char c : code) text += (c >= ' ' && c <= '~') ? c : '.';
    return text + "'";
}

}  // namespace ivel
