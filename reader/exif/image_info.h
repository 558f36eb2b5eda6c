#pragma once
// The EXIF (TIFF-structured) data of one image: directory walks and the two entry stores.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bytes/block_reader.h"
#include "reader/bytes/held_value.h"
#include "reader/exif/directory_entry.h"
#include "reader/exif/name_index.h"
#include "reader/exif/render.h"
#include "reader/exif/tag_entry.h"
#include "reader/exif/tag_table_row.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

class TimgData;

// Room in the store for `more` entries besides those it has, grown by at least doubling.
void MakeRoom(std::vector<TTagEntry>& store, size_t more);

// Where one directory walk reads: the block and its byte order, the position at which the TIFF
// header its offsets count from is shown (base) and the size figure its directories must fit in
// (length). A stream kept apart from the
// EXIF block (a CR3's EXIF directory) links to no thumbnail of the block: its image directories
// give no thumbnail link.
struct TDirectoryWalk {
    const TBlockReader& Block;
    int64_t Base = 0;
    int64_t Length = 0;
    bool LinksThumbnail = true;
};

class TImageInfo {
public:
    TImageInfo(TimgData* parent, TBuildMode buildMode);
    virtual ~TImageInfo() = default;

    // The entry stores' storage without any entry: handed from the reader of one file to the
    // reader of the next, so that a file does not pay for allocating its stores anew.
    struct TStoreRoom {
        std::vector<TTagEntry> Tags;
        std::vector<TTagEntry> ThumbTags;
    };
    // A reader exactly as the two-argument one makes it, its stores holding the room given.
    TImageInfo(TimgData* parent, TBuildMode buildMode, TStoreRoom room);
    // Empties the stores and gives up their storage, except room grown past what files
    // commonly need (a hostile file's), which is freed rather than kept for the next file.
    TStoreRoom TakeStoreRoom();

    std::vector<TTagEntry> Tags;  // main store
    // The EXIF block and its byte order: the thumbnail directory is walked in it once the load
    // has ended, and the values of the stores are read in its order.
    TDataBlock Block;
    bool BigEndian = false;
    int64_t BlockOrigin = 1;  // the position of the block's first byte (TBlockReader::Origin)
    TBlockReader ExifBlock() const { return {Block, BigEndian, BlockOrigin}; }
    // Values of the block's directories that lie past its end, read from the file apart from it:
    // an entry whose value the block cuts short takes its bytes from here.
    std::vector<THeldValue> ValuesApart;
    TimgData* Parent = nullptr;
    std::string ExifVersion;  // at most 6 bytes
    std::string CameraMake;   // at most 32 bytes
    std::string CameraModel;  // at most 40 bytes
    int32_t ImageHeight = 0;
    int32_t ImageWidth = 0;
    // The size of the main picture: that of the first image directory whose NewSubfileType is
    // 0 (or that has none), the full-size picture rather than a preview; 0 where none says.
    int32_t MainPictureWidth = 0;
    int32_t MainPictureHeight = 0;
    // The NewSubfileType of the directory at that offset from the TIFF header, the last one met.
    int64_t SubfileTypeDirectory = 0;
    uint32_t SubfileType = 0;
    TBuildMode BuildMode = {};
    std::string MakerNoteRaw;
    bool IsTiffFile = false;
    int32_t ThumbnailStart = 0;
    int32_t ThumbnailLength = 0;
    int32_t ThumbnailCompression = 0;
    std::vector<TTagEntry> ThumbTags;  // thumbnail store
    uint8_t MakerNoteDecoded = 0;
    int32_t MakerNotePosition = 0;  // the note's position as reasons show it
    // The note's offset from the TIFF header that the offsets of the directory holding it count
    // from: where a maker whose offsets count from that header finds the note's values.
    int64_t MakerNoteOffset = 0;
    int32_t TagCursor = 0;
    int32_t ThumbTagCursor = 0;

    int32_t TagCount() const { return static_cast<int32_t>(Tags.size()); }
    int32_t ThumbTagCount() const { return static_cast<int32_t>(ThumbTags.size()); }

    // Walks the directory at that offset from the TIFF header (the number the structure writes)
    // and the sub-directories it points to: the walk finds its directories by offset, and shows a
    // position only in a reason. Why it stopped before its last entry (a read outside the block, a
    // value that cannot be rendered); none when it went through or was refused with a reason of
    // its own. The outermost walk keeps the reason in the warnings itself; a sub-directory's
    // walker names it.
    std::optional<std::string> WalkDirectoryAt(const TDirectoryWalk& walk, int64_t offset, TDirectoryKind kind);

    int AddTag(const TTagEntry& entry);
    int AddTag(TTagEntry&& entry);
    int AddThumbTag(const TTagEntry& entry);
    int AddThumbTag(TTagEntry&& entry);

    virtual int IndexByName(const std::string& name) const;
    // The same lookup for a name the caller holds as text (a table's), without copying it.
    int IndexOfName(std::string_view name) const;
    // The text of the first entry of that name (as ValueByName), viewed where it is stored.
    std::string_view TextOfName(std::string_view name) const;
    virtual std::string ValueByName(const std::string& name) const;
    double NumericValueByName(const std::string& name) const;
    int IntValueByName(const std::string& name) const;

    void ResetTagCursor();
    bool NextTag(uint32_t group, TTagEntry& entry);
    // The same walk without copying: the next entry of the group in place, or null at the end.
    const TTagEntry* NextTagOf(uint32_t group);
    void ResetThumbTagCursor();
    bool NextThumbTag(uint32_t group, TTagEntry& entry);
    const TTagEntry* NextThumbTagOf(uint32_t group);

    // Value rendering in this reader's byte order.
    std::string RenderValue(const std::string& raw, TFieldType type, std::string_view decodeList,
                            std::string_view formatPattern, size_t enough = std::string::npos,
                            size_t maxValues = kMaxRenderedValues) const;
    double NumericValue(const std::string& raw, TFieldType type) const;
    int32_t BytesToInt(const std::string& bytes) const;

    // Thumbnail directory and the derived 35 mm focal length.
    void ReadThumbnailDirectory();
    void DeriveFocalLength35();
    // Brings the index of Tags by name up to date, so that the lookups by name need not
    // compare every entry; a load does this once its entries are all read.
    void IndexNames();

    // Maker notes: the private directory walk over the note's bytes in the maker's byte order,
    // and entries added by name (group 1).
    // The note is read at 0-based offsets (a reader of Origin 0); the directory's entry count is
    // at offset start, and a value offset O written in it names the note's byte O - origin. A
    // value that does not lie wholly inside the note is read from the EXIF block at position
    // fallbackBase + O.
    void ReadMakerDirectory(const TBlockReader& note, std::span<const TTagTableRow> table, int64_t start,
                            int64_t origin, int64_t fallbackBase);
    // The name is a text of static storage (a decoder table's): the entry views it.
    void AddNamedEntry(std::string_view name, std::string_view value, TFieldType valueType);

    // Keeps why a walk stopped early on the file-level reader (nowhere when there is no parent).
    void AddWarning(std::string reason) const;

private:
    // The walk keeps directories by their offsets from the TIFF header (see directory_walk.cpp).
    std::vector<int64_t> walkStack_;           // directories on the current walk, to refuse cycles
    std::set<int64_t> walkedDirectories_;      // every directory of the current walk, to refuse a second visit
    int64_t walkEntriesLeft_ = 0;              // entries the current walk may still read (see WalkDirectoryAt)
    int64_t storeBudget_ = int64_t{64} << 20;  // value bytes and texts the stores may still keep
    int64_t entryBudget_ = int64_t{64} << 20;  // bytes the entries themselves may still take
    TNameIndex nameIndex_;                     // Tags by name, once IndexNames has run

    // The directory's entries once it is on the walk; why they stopped, as WalkDirectoryAt. tiff
    // is the walk's block read at offsets from the TIFF header.
    std::optional<std::string> WalkEntries(const TDirectoryWalk& walk, int64_t start, TDirectoryKind kind);
    std::optional<std::string> RecordThumbnailLink(const TDirectoryWalk& walk, const TBlockReader& tiff, int64_t start,
                                                   TDirectoryKind kind, int64_t count);
    // `table` is the kind's (TableOf), found once for the directory.
    std::optional<std::string> ReadDirectoryEntry(const TDirectoryWalk& walk, const TBlockReader& tiff,
                                                  int64_t entryOffset, int64_t start, TDirectoryKind kind,
                                                  std::span<const TTagTableRow> table);
    void ReadMakerEntry(const TBlockReader& note, const TEntryFields& entry, std::span<const TTagTableRow> table,
                        int64_t fallbackBase);
    // The steps every entry of either walk goes through, after ReadEntryFieldsAt and FindTableRow:
    // its display text (row null for a tag the table does not know), then, unless the row is
    // null or of tag 0, keeping it in the store (null when it is not kept).
    // The block is the one the entry was read from, whose byte order its value has.
    // shownAtZero is where the block's offset 0 is shown (ShownPosition), for the reasons.
    std::string EntryText(TEntryWalk walk, const TBlockReader& block, const TEntryFields& entry, int64_t shownAtZero,
                          const TTagTableRow* row, const std::string& raw);
    // The text a row's decoder makes of the entry's value (rendered is its text without the
    // decoder); the entries the decoder adds are kept, before the entry itself.
    std::string DecodedText(const TTagTableRow& row, const TEntryFields& entry, const std::string& raw,
                            const std::string& rendered, ByteOrder order);
    TTagEntry* KeepEntry(TEntryWalk walk, std::vector<TTagEntry>& store, const TTagTableRow* row,
                         const TEntryFields& entry, int64_t shownAtZero, std::string& text, std::string& raw);
    // How a reason names the entry shown at that position.
    std::string EntryPlace(TEntryWalk walk, int64_t entryPosition) const;
    // Cuts bytes to what the stores may still keep; a value within the budget is only charged.
    void KeepWithinBudget(std::string& bytes) {
        if (static_cast<int64_t>(bytes.size()) <= storeBudget_)
            storeBudget_ -= static_cast<int64_t>(bytes.size());
        else
            CutToBudget(bytes);
    }
    void CutToBudget(std::string& bytes);
    bool ChargeEntry(const TTagEntry& row);     // false once the stores are full
    bool ChargeEntry(const TTagTableRow& row);  // the same for an entry about to be made from the row
    bool ChargeEntry(std::string_view name, std::string_view label, std::string_view decodeList,
                     std::string_view formatPattern);
    // The numeric value of the entry at that place of Tags; 0 for none (a negative index).
    double NumericValueAt(int index) const;
    // The store a directory's entries go to.
    std::vector<TTagEntry>& StoreOf(TDirectoryKind kind) {
        return kind == TDirectoryKind::Thumbnail ? ThumbTags : Tags;
    }
    bool StoresFull() const { return entryBudget_ <= 0; }
};

}  // namespace ivel
