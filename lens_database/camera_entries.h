#pragma once
// The camera entries of lensfun's data files, read without the library: a body's maker, model
// and crop factor, and the way a body is looked up among them.
#include <string>
#include <string_view>
#include <vector>

namespace ivel {

struct TCameraEntry {
    std::string Maker;  // the names without a language: those the files' bodies are found by
    std::string Model;
    std::string Variant;      // empty for most; a mode of the body ("16:9", "widescreen mode")
    double CropFactor = 0.0;  // at a float's precision, as the library keeps it
};

// Of two entries of one body (modes of its sensor), the one the library finds first: the one
// without a variant, else the first of their variants' keys in byte order.
bool ComesFirst(const TCameraEntry& entry, const TCameraEntry& other);

// The camera entries of a data file's text (or of CameraEntriesOf's), in the order they stand;
// an entry without a maker, a model or a crop factor above 0 is left out, and so is what
// follows a fault in the XML.
std::vector<TCameraEntry> ParseCameraEntries(std::string_view xml);

// What two names must share to name the same body, as the library compares them: ASCII letters
// in lower case, each run of blanks one space, none at the ends ("Canon  EOS 40D " and
// "canon eos 40d" give one key).
std::string CameraMatchKey(std::string_view name);

}  // namespace ivel
