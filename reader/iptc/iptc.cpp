#include "reader/iptc/iptc.h"

#include <array>
#include <string_view>
#include <utility>

#include "reader/bytes/byte_reader.h"
#include "reader/img_data.h"
#include "reader/exif/walk_reasons.h"

namespace ivel {

namespace {

constexpr std::string_view kPhotoshopSignature = "Photoshop 3.0";
// Where the data sets are looked for when the section carries no signature.
constexpr std::size_t kUnsignedScanStart = 12;
constexpr char kDataSetMarker = 0x1C;
// Record byte, data-set number and two length bytes.
constexpr std::size_t kDataSetHeaderSize = 4;
// Data-set lengths are big-endian.
constexpr ByteOrder kOrder = ByteOrder::BigEndian;

bool IsReportedRecord(unsigned record) { return record == 2 || record == 8; }

unsigned ByteAt(const std::string& data, std::size_t pos) { return TByteReader(data, kOrder).U8(pos).value_or(0); }

std::size_t ScanStart(const std::string& data) {
    const std::size_t signature = std::string_view(data).find(kPhotoshopSignature);
    if (signature == std::string_view::npos) return kUnsignedScanStart;
    return signature + kPhotoshopSignature.size();
}

// Index of the record byte of the first data set at or after start; npos when none.
std::size_t FirstRecordByte(const std::string& data, std::size_t start) {
    for (std::size_t i = start; i + 1 < data.size(); ++i) {
        if (data[i] == kDataSetMarker && IsReportedRecord(ByteAt(data, i + 1))) return i + 1;
    }
    return std::string::npos;
}

bool HasDataSetHeaderAt(const std::string& data, std::size_t pos) {
    return data.size() >= kDataSetHeaderSize && pos <= data.size() - kDataSetHeaderSize;
}

// "Custom_0" to "Custom_255", the names of the data sets the table does not know, made when
// the program is compiled: an entry only views its name.
using CustomName = std::array<char, sizeof("Custom_255")>;
constexpr std::array<CustomName, 256> kCustomNames = [] {
    std::array<CustomName, 256> names{};
    for (unsigned number = 0; number < names.size(); ++number) {
        CustomName& name = names[number];
        size_t at = 0;
        for (const char c : std::string_view("Custom_")) name[at++] = c;
        if (number >= 100) name[at++] = static_cast<char>('0' + number / 100);
        if (number >= 10) name[at++] = static_cast<char>('0' + number / 10 % 10);
        name[at] = static_cast<char>('0' + number % 10);
    }
    return names;
}();

TTagEntry CustomEntry(unsigned record, unsigned number) {
    TTagEntry entry;
    entry.Record = static_cast<uint16_t>(record);
    entry.Tag = static_cast<uint16_t>(number);
    entry.Name = kCustomNames[number & 0xFF].data();
    entry.Label = entry.Name;
    return entry;
}

}  // namespace

bool TIPTCdata::ReadDataSet(const std::string& sectionData, std::size_t& pos, TTagEntry& entry) const {
    entry = TTagEntry{};
    if (!HasDataSetHeaderAt(sectionData, pos)) {
        pos = sectionData.size();
        return false;
    }
    const unsigned record = ByteAt(sectionData, pos);
    const unsigned number = ByteAt(sectionData, pos + 1);
    const std::size_t length = TByteReader(sectionData, kOrder).U16(pos + 2).value_or(0);
    const std::size_t dataStart = pos + kDataSetHeaderSize;
    // The byte after the data should be the next marker; it is stepped over unexamined.
    pos = dataStart + length + 1;

    if (!IsReportedRecord(record)) return false;
    // Only reported data sets are told about: past the last one the walk may step through bytes
    // that are no data sets at all, as it does not look for the marker.
    if (length > sectionData.size() - dataStart && Parent != nullptr) {
        Parent->AddWarning(PlaceAt("IPTC data set " + std::to_string(record) + ":" + std::to_string(number),
                                   static_cast<int64_t>(dataStart - kDataSetHeaderSize) + 1) +
                           " of the section cut short: " + std::to_string(length) + " bytes declared, " +
                           std::to_string(sectionData.size() - dataStart) + " there");
    }
    const TTagTableRow* row = FindRow(IptcTagTable(), static_cast<uint16_t>(number), static_cast<uint16_t>(record));
    if (row != nullptr && std::string_view(row->Name) == "SKIP") return false;
    entry = row != nullptr ? MakeEntry(*row) : CustomEntry(record, number);
    // A length running past the end takes the bytes that are there.
    entry.Text = sectionData.substr(dataStart, length);
    return true;
}

std::vector<TDataSetPair> TIPTCdata::ListDataSets(const std::string& sectionData) const {
    std::vector<TDataSetPair> pairs;
    const std::size_t start = ScanStart(sectionData);
    if (start >= sectionData.size()) return pairs;
    std::size_t pos = FirstRecordByte(sectionData, start);
    if (pos == std::string::npos) return pairs;
    while (HasDataSetHeaderAt(sectionData, pos)) {
        TTagEntry entry;
        if (ReadDataSet(sectionData, pos, entry)) pairs.push_back({entry.Label, std::move(entry.Text)});
    }
    return pairs;
}

}  // namespace ivel
