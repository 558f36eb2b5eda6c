#pragma once
// A rough lexical scan of XML markup for its start tags, for the looks taken at a packet
// before expat reads it: comments, CDATA sections and processing instructions are passed
// over, end tags and declarations stepped past; what is malformed is left to expat.
#include <cstddef>
#include <string_view>

namespace ivel {

// Where the first start tag at or after pos begins (its '<'); npos when none.
size_t NextStartTag(std::string_view bytes, size_t pos);

}  // namespace ivel
