#pragma once
// A packet that comes in pieces (a JPEG's extended XMP, chunk by chunk), made into the bytes
// the parser is to be given as the pieces come, without ever holding the packet whole: its long
// values are taken out as TakeOutLongValues takes them out of a whole packet, each start tag is
// held until it is whole (so that one with too many attributes is never handed on) and NUL
// bytes at the end are held back until other bytes follow them. What it hands on, and the
// long values it takes out, are those of the whole packet read at once.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reader/xmp/xmp_long_values.h"

namespace ivel {

class TPacketStreamFilter {
public:
    // totalBytes: what the packet is said to hold, a guide to the room a long value is given.
    TPacketStreamFilter(size_t maxAttributes, size_t totalBytes);

    // Takes the next bytes of the packet. What may be handed on is appended to out, the long
    // values taken out to values; a long value comes before the tag that holds it is handed on.
    void Add(std::string_view bytes, std::string& out, std::vector<TLongValue>& values);
    // The packet has ended: what is held is handed on, less the NUL bytes it ends with.
    void Finish(std::string& out);

    // A start tag with more than maxAttributes attributes ended what is handed on; CrowdedAt is
    // where it began, in the bytes handed on.
    bool Crowded() const { return crowded_; }
    size_t CrowdedAt() const { return crowdedAt_; }

private:
    enum class TMode { Text, Markup, Skip, Tag, Value };

    void Take(std::string_view bytes, std::vector<TLongValue>& values);
    void TakeMarkup(std::string_view& bytes, std::vector<TLongValue>& values);
    void TakeSkipped(std::string_view& bytes);
    void TakeTag(std::string_view& bytes);
    void TakeValue(std::string_view& bytes, std::vector<TLongValue>& values);
    void NoteNameByte(char c);
    bool NameDeclaresNamespace() const;
    // Hands on what is held up to where it must be held, less NULs it ends with when at its end.
    void HandOn(std::string& out);

    size_t maxAttributes_;
    size_t totalBytes_;
    TMode mode_ = TMode::Text;
    std::string held_;     // bytes not yet handed on
    size_t handedOn_ = 0;  // bytes handed on so far: where held_ begins
    size_t taken_ = 0;     // bytes of the packet taken so far
    size_t markupAt_ = 0;  // where in held_ the markup or start tag being read began
    // Markup passed over up to its end: "-->", "]]>" or "?>", and how much of it was met.
    std::string_view skipEnd_;
    size_t skipMatched_ = 0;
    // The start tag being read.
    size_t equals_ = 0;      // every "=" outside quotes
    size_t attributes_ = 0;  // those of attributes the parser reports
    bool counted_ = false;   // the last "=" is one of those
    std::string name_;       // the first bytes of the name before the next "=" (enough to tell)
    size_t nameSize_ = 0;
    bool nameEnded_ = false;  // blanks followed it: the next byte other than "=" begins another
    // The quoted value being read.
    char quote_ = 0;
    size_t valueAt_ = 0;  // where in held_ it begins
    size_t valueSize_ = 0;
    bool valuePlain_ = true;
    bool valueTakenOut_ = false;  // its bytes are in longValue_, not in held_
    std::string longValue_;
    bool crowded_ = false;
    size_t crowdedAt_ = 0;
};

}  // namespace ivel
