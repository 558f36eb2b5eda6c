#pragma once
// Maker-note dispatch: recognises the maker from the Make text and walks its directory.
#include <cstdint>

namespace ivel {

class TImageInfo;

class TmsInfo {
public:
    TmsInfo(bool isTiffFile, TImageInfo& imageInfo);

    bool IsTiffFile = false;
    int32_t MakerNoteOffset = 0;

    // True when the maker is one of the eight known ones (its directory was walked).
    bool ReadMakerNote(TImageInfo& imageInfo);
};

}  // namespace ivel
