/*
 * A miss becomes an ordinary entry in both lookups, so tests can compare fields at once.
 */
#include "test_lookups.h"

#include "reader/exif/tag_table_row.h"
#include "reader/exif/tag_tables.h"

namespace ivel::fixtures {

TTagEntry TagByName(const TImageInfo& info, const std::string& name) {
    const int index = info.IndexByName(name);
    return index < 0 ? TTagEntry{} : info.Tags[static_cast<size_t>(index)];
}

TTagEntry FindTagRow(uint16_t tagNo, TDirectoryKind kind) {
    const TTagTableRow* row = FindTableRow(TableOf(kind), tagNo);
    // The "Unknown" row sits at index kTiffTagRows of the TIFF table.
    return MakeEntry(row != nullptr ? *row : TiffTagTable()[kTiffTagRows]);
}

}  // namespace ivel::fixtures
