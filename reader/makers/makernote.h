#pragma once
// Maker-note dispatch: recognises the maker from the note's own header or the Make text and
// walks its directories.
#include <string_view>

namespace ivel {

class TImageInfo;

// The note is the reader's MakerNoteRaw, lying at its MakerNoteOffset from the TIFF header.
class TmsInfo {
public:
    // True when the note's header or the Make names a maker whose table there is (its
    // directory was walked). The note's bytes are read in the byte order given (that of the
    // block holding it) unless the maker's own is another.
    static bool ReadMakerNote(TImageInfo& imageInfo, bool bigEndian);
    // The same with the maker given by a Make text ("Canon"), for a maker note whose maker the
    // file tells apart from its Make (a CR3 keeps Canon's in a box of its own).
    static bool ReadMakerNoteAs(TImageInfo& imageInfo, std::string_view make, bool bigEndian);
};

}  // namespace ivel
