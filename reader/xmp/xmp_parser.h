#pragma once
// One XMP packet, as found in a file, parsed into its leaves. The packet is hostile input: a
// document type declaration is refused at once (so no entity is ever expanded or loaded), and
// the budgets of TXmpLimits, or bytes that are not well-formed UTF-8 XML, end the packet with a
// reason while the leaves completed before the stop are kept. The <?xpacket ...?> wrapper and
// padding after it (spaces, NUL bytes) are accepted. Time is linear in the packet's size.
#include <string>
#include <string_view>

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

}  // namespace ivel
