#pragma once
// IPTC data sets of a Photoshop APP13 section, as label and value pairs.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reader/exif/tag_entry.h"
#include "reader/exif/tag_table_row.h"

namespace ivel {

class TimgData;

// A data set as the lists show it: its label (a text of static storage) and its value's bytes.
struct TDataSetPair {
    std::string_view Label;
    std::string Value;
};

inline constexpr std::size_t kIptcTagRows = 49;
std::span<const TTagTableRow> IptcTagTable();

class TIPTCdata {
public:
    explicit TIPTCdata(TimgData* parent) : Parent(parent) {}
    TimgData* Parent = nullptr;

    // One pair per data set of the section bytes (which begin with the two length bytes), in
    // the order of the data sets. The list belongs to the caller.
    std::vector<TDataSetPair> ListDataSets(const std::string& sectionData) const;

    // The entry for the data set whose record byte is at index pos (0-based) of
    // sectionData; pos moves on to the next data set's record byte. Returns false, with
    // an empty entry, for a data set that is not reported (record 2:00, records other
    // than 2 and 8, or fewer than four bytes left at pos).
    bool ReadDataSet(const std::string& sectionData, std::size_t& pos, TTagEntry& entry) const;
};

}  // namespace ivel
