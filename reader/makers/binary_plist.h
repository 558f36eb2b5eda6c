#pragma once
// The integers of a binary property list's top dictionary ("bplist00"), as phones keep small
// records inside their maker notes. Every offset and count of the list is checked against its
// bytes; a list that is damaged anywhere it is read gives nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ivel {

struct TPlistInteger {
    std::string key;
    int64_t value = 0;
};

// The keys of the top dictionary whose values are integers, in the list's order; none when the
// bytes are not a binary property list whose top object is a dictionary.
std::optional<std::vector<TPlistInteger>> PlistTopIntegers(std::string_view bytes);

}  // namespace ivel
