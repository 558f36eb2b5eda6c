#pragma once
// Lends a reader other bytes to read for a while: a maker note's, or a TIFF stream a container
// keeps apart from the one taken as the EXIF block (a CR3's EXIF, maker-note and GPS
// directories). Whatever happens, the reader's own block and byte order are given back.
#include <string>
#include <utility>

#include "reader/bytes/end_ind.h"

namespace ivel {

class BlockSwap {
public:
    // The bytes are read in the reader's current byte order. The block only views the data,
    // which must outlive the swap.
    BlockSwap(tEndInd& reader, const std::string& data)
        : reader_(reader), saved_(std::move(reader.Block)), savedBigEndian_(reader.BigEndian) {
        reader_.Block = TDataBlock::Viewing(data);
    }
    // The same, the bytes read in the byte order given.
    BlockSwap(tEndInd& reader, const std::string& data, bool bigEndian) : BlockSwap(reader, data) {
        reader_.BigEndian = bigEndian;
    }
    ~BlockSwap() {
        reader_.Block = std::move(saved_);
        reader_.BigEndian = savedBigEndian_;
    }
    BlockSwap(const BlockSwap&) = delete;
    BlockSwap& operator=(const BlockSwap&) = delete;

private:
    tEndInd& reader_;
    TDataBlock saved_;
    bool savedBigEndian_;
};

}  // namespace ivel
