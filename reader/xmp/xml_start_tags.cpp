#include "reader/xmp/xml_start_tags.h"

namespace ivel {

namespace {

// Past the end of the first occurrence of text at or after pos; the end of bytes when none.
size_t SkipPast(std::string_view bytes, size_t pos, std::string_view text) {
    const size_t found = bytes.find(text, pos);
    return found == std::string_view::npos ? bytes.size() : found + text.size();
}

}  // namespace

size_t NextStartTag(std::string_view bytes, size_t pos) {
    while ((pos = bytes.find('<', pos)) != std::string_view::npos) {
        const std::string_view markup = bytes.substr(pos);
        if (markup.starts_with("<!--")) {
            pos = SkipPast(bytes, pos, "-->");
        } else if (markup.starts_with("<![CDATA[")) {
            pos = SkipPast(bytes, pos, "]]>");
        } else if (markup.starts_with("<?")) {
            pos = SkipPast(bytes, pos, "?>");
        } else if (markup.starts_with("<!") || markup.starts_with("</")) {
            ++pos;
        } else {
            return pos;
        }
    }
    return std::string_view::npos;
}

}  // namespace ivel
