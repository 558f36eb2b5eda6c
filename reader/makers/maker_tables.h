#pragma once
// The ten maker-note tag tables: constant rows in the tag-record layout, searched first to last.
#include <cstddef>
#include <span>

#include "reader/tag_entry.h"

namespace ivel {

inline constexpr std::size_t kNikonTagTable1Rows = 11;
inline constexpr std::size_t kNikonTagTable2Rows = 28;
inline constexpr std::size_t kOlympusTagTableRows = 33;
inline constexpr std::size_t kCasioTagTable1Rows = 26;
inline constexpr std::size_t kCasioTagTable2Rows = 45;
inline constexpr std::size_t kFujifilmTagTableRows = 18;
inline constexpr std::size_t kCanonTagTableRows = 16;
inline constexpr std::size_t kSeikoTagTableRows = 12;
inline constexpr std::size_t kSanyoTagTableRows = 6;
inline constexpr std::size_t kMinoltaTagTableRows = 2;

std::span<const TTagEntry> NikonTagTable1();
std::span<const TTagEntry> NikonTagTable2();
std::span<const TTagEntry> OlympusTagTable();
std::span<const TTagEntry> CasioTagTable1();
std::span<const TTagEntry> CasioTagTable2();
std::span<const TTagEntry> FujifilmTagTable();
std::span<const TTagEntry> CanonTagTable();
std::span<const TTagEntry> SeikoTagTable();
std::span<const TTagEntry> SanyoTagTable();
std::span<const TTagEntry> MinoltaTagTable();

// One maker-table row: only tag, name, label, decode list and decoder are ever filled.
inline TTagEntry MakerRow(uint16_t tag, const char* name, const char* label,
                          const char* decodeList = "", TagDecoder decoder = nullptr) {
    TTagEntry row;
    row.Tag = tag;
    row.Name = name;
    row.Label = label;
    row.DecodeList = decodeList;
    row.Decoder = decoder;
    return row;
}

}  // namespace ivel
