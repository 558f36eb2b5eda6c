#pragma once
// Maker-note dispatch: recognises the maker from the Make text and walks its directory.
#include <cstdint>
#include <string_view>

namespace ivel {

class TImageInfo;

class TmsInfo {
public:
    TmsInfo(bool isTiffFile, TImageInfo& imageInfo);

    bool IsTiffFile = false;
    int32_t MakerNoteOffset = 0;

    // True when the maker is one of the eight known ones (its directory was walked). The note's
    // bytes are read in the byte order given (that of the block holding it) unless the maker's
    // own is another.
    bool ReadMakerNote(TImageInfo& imageInfo, bool bigEndian);
    // The same with the maker given by its key (as the first five letters of a Make, upper-cased:
    // "CANON"), for a maker note whose maker the file tells apart from its Make (a CR3 keeps
    // Canon's in a box of its own).
    bool ReadMakerNoteAs(TImageInfo& imageInfo, std::string_view makeKey, bool bigEndian);
};

}  // namespace ivel
