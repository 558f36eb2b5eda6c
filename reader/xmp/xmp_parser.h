#pragma once
// One XMP packet, as found in a file, parsed into its leaves. The packet is hostile input: a
// document type declaration is refused at once (so no entity is ever expanded or loaded), and
// the budgets of TXmpLimits, or bytes that are not well-formed UTF-8 XML, end the packet with a
// reason while the leaves completed before the stop are kept. The <?xpacket ...?> wrapper and
// padding after it (spaces, NUL bytes) are accepted. Time is linear in the packet's size.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reader/xmp/xmp_list.h"

namespace ivel {

struct TXmpPacketFacts {
    std::string ExtendedXmpGuid;  // the packet's xmpNote:HasExtendedXMP; empty when none
};

// Appends the packet's leaves to list.Entries (see xmp_rdf.h for the keys) and any reason to
// list.Reasons as "<place>: cut at byte <offset in the packet>: <what>". place names the packet
// for the reader of the reasons, as PlaceAt("XMP packet", position) does.
TXmpPacketFacts ParseXmpPacket(std::string_view packet, const std::string& place, TXmpList& list,
                               const TXmpLimits& limits = {});

class TPacketParser;

// A packet whose pieces are written one after another into a buffer of its own and parsed
// from there once they are all in, as ParseXmpPacket parses: a packet joined from many pieces
// (a JPEG's extended XMP) is held once, never copied whole, and its largest long value (a
// picture in base64) becomes its leaf's value in the buffer's own room.
class TXmpPacketBuffer {
public:
    explicit TXmpPacketBuffer(const TXmpLimits& limits = {});
    ~TXmpPacketBuffer();
    TXmpPacketBuffer(const TXmpPacketBuffer&) = delete;
    TXmpPacketBuffer& operator=(const TXmpPacketBuffer&) = delete;

    // Room for capacity bytes, asked for once: false when there is none to be had (or, asked
    // again, when capacity is more than the room there is).
    bool Reserve(size_t capacity);
    // Appends bytes when the room allows; false, leaving the buffer as it was, when it does not.
    bool Append(std::string_view bytes);
    std::string_view Bytes() const { return bytes_; }
    // Keeps only the length bytes from `from` on, moved to the start.
    void Keep(size_t from, size_t length);
    // Parses the bytes held, once; the buffer is then empty and has no room.
    TXmpPacketFacts Parse(const std::string& place, TXmpList& list);

private:
    std::unique_ptr<TPacketParser> parser_;
    std::string bytes_;
    size_t capacity_ = 0;  // the room asked for
    bool reserved_ = false;
};

class TPacketStreamFilter;

// A packet whose pieces are handed to the parser as they come, in order, never held whole, and
// read as ParseXmpPacket reads the packet they make (its long values taken out as
// TXmpPacketBuffer takes them out): the same leaves, the same reason.
class TXmpPacketStream {
public:
    // totalBytes: what the packet is said to hold, at most a packet's budget.
    explicit TXmpPacketStream(size_t totalBytes, const TXmpLimits& limits = {});
    ~TXmpPacketStream();
    TXmpPacketStream(const TXmpPacketStream&) = delete;
    TXmpPacketStream& operator=(const TXmpPacketStream&) = delete;

    // The next bytes of the packet; they need not outlive the call.
    void Add(std::string_view bytes);
    // Ends the packet, once: its leaves are appended to list.Entries and its reason, if any, to
    // list.Reasons, as ParseXmpPacket words it.
    void Finish(const std::string& place, TXmpList& list);

private:
    void HandOn();

    std::unique_ptr<TPacketParser> parser_;
    std::unique_ptr<TPacketStreamFilter> filter_;
    std::vector<TXmpEntry> entries_;  // where the parser puts the leaves as it meets them
    std::string out_;                 // what the filter hands on, for the parser
    bool begun_ = false;
    bool parsing_ = false;  // begun with a parser
};

}  // namespace ivel
