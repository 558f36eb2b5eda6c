#pragma once
// The XMP list of a file: one (key, value) pair per leaf value of its packets, in the packets'
// order, and the reasons a packet was refused or cut short.
#include <cstddef>
#include <string>
#include <vector>

namespace ivel {

// Key in the XMP path syntax, with the prefixes the packet itself uses:
//   dc:title[x-default]            an item of a language alternative ("x-default" first)
//   dc:subject[2]                  an item of a Bag, Seq or Alt, counted from 1
//   Iptc4xmpCore:CreatorContactInfo/Iptc4xmpCore:CiEmailWork    a field of a structure
//   dc:creator[1]/?xmp:role        a qualifier of a value
// Value: the leaf's text as the packet holds it (UTF-8), whole and untrimmed; "" for an empty
// property.
struct TXmpEntry {
    std::string Key;
    std::string Value;
};

struct TXmpList {
    std::vector<TXmpEntry> Entries;
    // Why a packet, or part of one, was not read: "<place>: <what>", like the walks' reasons.
    std::vector<std::string> Reasons;
};

// What one packet may cost. A packet that reaches a budget ends there with a reason; the leaves
// completed before the stop stay in the list.
struct TXmpLimits {
    size_t MaxDepth = 100;                     // elements open at once
    size_t MaxPacketBytes = size_t{16} << 20;  // bytes past this are not read
    size_t MaxProperties = 100000;             // leaves of one packet
    // Attributes of one element, namespace declarations included: expat's time for an element
    // grows faster than its number of attributes (16 MB of them in one element take seconds),
    // while a real packet puts a few hundred at most on one element.
    size_t MaxAttributes = 10000;
    // The keys repeat their parents' names, so a packet of long names nested deep could make
    // keys far larger than itself; real keys are well under a hundred bytes.
    size_t MaxKeyBytes = size_t{16} << 20;
};

}  // namespace ivel
