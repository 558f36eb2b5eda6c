// Box headers read where they lie, within the budgets of one file.
#include "reader/containers/iso/iso_boxes.h"

#include <algorithm>
#include <utility>

#include "reader/bytes/big_endian_cursor.h"
#include "reader/diagnostics.h"

namespace ivel {

namespace {

// Turns stretches of a file into lists of boxes and brings payloads into memory. TopLevel and
// Children each hand a range to BoxesIn, which has ReadHeader read one box after another, each
// starting where the last one ended; ReadPayload goes through AppendRange and TakeBytes. The count
// of boxes and the count of bytes belong to the reader, not to one call, so all lists and payloads
// taken through it draw on the same two budgets.
constexpr uint32_t kUuid = FourCc("uuid");
// Size, type, 64-bit size and a uuid: the most a box header takes.
constexpr uint64_t kLongestHeader = 32;
constexpr uint64_t kShortestHeader = 8;

std::string Bytes(uint64_t count) { return std::to_string(count) + " bytes"; }

}  // namespace

std::string FourCcText(uint32_t code) {
    std::string text;
    // The high byte comes first: 0x6D657461 gives 6D, 65, 74, 61, which is "meta".
    for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>((code >> shift) & 0xFF);
    return FourCcText(std::string_view(text));
}

std::string BoxPlace(const TIsoBox& box) { return AtOffset("box " + FourCcText(box.Type), box.Start); }

std::optional<TIsoBox> FindBox(const std::vector<TIsoBox>& boxes, uint32_t type) {
    const auto found =
        std::find_if(boxes.begin(), boxes.end(), [type](const TIsoBox& box) { return box.Type == type; });
    if (found == boxes.end()) return std::nullopt;
    return *found;
}

std::vector<TIsoBox> TBoxReader::TopLevel() { return BoxesIn(0, file_.Size(), 0, "the file"); }

std::vector<TIsoBox> TBoxReader::Children(const TIsoBox& parent, uint64_t skip) {
    // Top boxes have depth 0, so a parent at depth 11 still gives children at depth 12, and those
    // are not opened.
    if (parent.Depth >= kMaxDepth) {
        Warn(BoxPlace(parent) + ": the boxes inside it are not read: nested more than " + std::to_string(kMaxDepth) +
             " deep");
        return {};
    }
    // Checked before the sum below, which would otherwise start the range past its end.
    if (skip > parent.PayloadSize()) {
        Warn(BoxPlace(parent) + " not read: too short for its own fields");
        return {};
    }
    return BoxesIn(parent.PayloadStart + skip, parent.End, parent.Depth + 1, BoxPlace(parent));
}

std::vector<TIsoBox> TBoxReader::BoxesIn(uint64_t begin, uint64_t end, int depth, const std::string& where) {
    std::vector<TIsoBox> boxes;
    for (uint64_t at = begin; at < end;) {
        // Spent only on boxes whose header was accepted. Once it is used up, later calls stop here
        // too, but the reason is given once.
        if (boxesLeft_ == 0) {
            if (!boxBudgetTold_)
                result_.AddStructureFault("boxes from offset " + std::to_string(at) + " on not read: more than " +
                                          std::to_string(kMaxBoxes) + " boxes in the file");
            boxBudgetTold_ = true;
            break;
        }
        TIsoBox box;
        box.Depth = depth;
        if (!ReadHeader(at, end, where, box)) break;
        --boxesLeft_;
        boxes.push_back(box);
        // An accepted box is at least as long as its header, so each turn moves forward; a box cut
        // to its parent's end also ends the loop.
        at = box.End;
    }
    return boxes;
}

bool TBoxReader::ReadHeader(uint64_t offset, uint64_t end, const std::string& where, TIsoBox& box) {
    const uint64_t room = end - offset;
    if (room < kShortestHeader) {
        Warn(Bytes(room) + " at the end of " + where + " are too few for a box");
        return false;
    }
    std::string head;
    // Asks for nothing past the parent's end, so a header cannot borrow bytes from the next box:
    // with 12 bytes of room, a size of 1 needs a 16-byte header and is refused below.
    file_.ReadAt(offset, std::min(room, kLongestHeader), head);
    TBigEndianCursor cursor(head);
    uint64_t size = cursor.U32();
    box.Type = cursor.U32();
    box.Start = offset;
    if (size == 1) {
        size = cursor.U64();
    } else if (size == 0) {
        size = room;  // the box runs to the end of its parent
    }
    if (box.Type == kUuid) {
        const std::string_view uuid = cursor.Bytes(box.Uuid.size());
        std::copy(uuid.begin(), uuid.end(), box.Uuid.begin());
    }
    if (!cursor.Ok()) {
        Warn(BoxPlace(box) + " not read: its header is cut off at the end of " + where);
        return false;
    }
    const uint64_t headerSize = cursor.Position();
    // The header takes 8 bytes, 8 more with a 64-bit size and 16 more with a uuid. A 'uuid' box of
    // size 20 is refused, as its payload would start at 24, past its end.
    if (size < headerSize) {
        Warn(BoxPlace(box) + " not read: its size " + std::to_string(size) + " is smaller than its header");
        return false;
    }
    if (size > room) {
        result_.AddStructureFault(BoxPlace(box) + " runs " + Bytes(size - room) + " past the end of " + where,
                                  "; read as far as it goes");
        size = room;
    }
    box.PayloadStart = offset + headerSize;
    box.End = offset + size;
    return true;
}

bool TBoxReader::ReadPayload(const TIsoBox& box, uint64_t limit, std::string& out, uint64_t skip) {
    out.clear();
    if (skip > box.PayloadSize()) {
        Warn(BoxPlace(box) + " not read: too short for its own fields");
        return false;
    }
    // The limit applies to what is left after the skip, not to the whole payload.
    const uint64_t length = box.PayloadSize() - skip;
    if (length > limit) {
        Warn(BoxPlace(box) + " not read: its " + Bytes(length) + " are more than the " + Bytes(limit) + " read for it");
        return false;
    }
    return AppendRange(box.PayloadStart + skip, length, out, BoxPlace(box));
}

bool TBoxReader::AppendRange(uint64_t offset, uint64_t length, std::string& out, const std::string& what) {
    // Written as a subtraction because offset + length could wrap around for large values taken
    // from a file.
    if (offset > file_.Size() || length > file_.Size() - offset) {
        Warn(what + " not read: it runs past the end of the file");
        return false;
    }
    // Charged before the read, and not returned if the read then fails.
    if (!TakeBytes(length, what)) return false;
    // A separate string keeps what out already holds intact when the read fails.
    std::string piece;
    if (!file_.ReadAt(offset, length, piece)) {
        Warn(what + " not read: the file could not be read there");
        return false;
    }
    if (out.empty())
        out = std::move(piece);
    else
        out += piece;
    return true;
}

bool TBoxReader::TakeBytes(uint64_t count, const std::string& what) {
    // A refused count leaves the budget as it was, so a smaller read can still follow.
    if (count > bytesLeft_) {
        Warn(what + " not read: the reads of this file would pass " + Bytes(kMaxBytes));
        return false;
    }
    bytesLeft_ -= count;
    return true;
}

}  // namespace ivel
