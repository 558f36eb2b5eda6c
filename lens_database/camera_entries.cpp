/*
 * Turns the camera entries of an XML text into records with expat, and reduces names to the keys
 * by which bodies are compared. ParseCameraEntries feeds the text to expat, which calls OnStart,
 * OnText and OnEnd on one shared TEntryReader: a start tag selects a field, text gathers in a
 * buffer, and the matching end tag stores it. An entry joins the result only at its closing camera
 * tag, so a fault in the XML leaves those completed before it.
 */
#include "lens_database/camera_entries.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

namespace ivel {

namespace {

// Texts longer than any name or number of the files are not a camera entry's.
constexpr size_t kLongestField = 1024;

enum class TField { None, Maker, Model, Variant, CropFactor };

struct TEntryReader {
    std::vector<TCameraEntry> entries;
    TCameraEntry entry;
    bool inCamera = false;
    // These flags are set when an element closes and are kept apart from its text, so an empty
    // maker element still counts as present and a later one is ignored.
    bool hasMaker = false;
    bool hasModel = false;
    bool hasVariant = false;
    bool hasCropFactor = false;
    TField field = TField::None;
    std::string text;
};

// Expat passes names and values in turn, ended by a null, hence the step of two.
bool HasLanguage(const XML_Char** attributes) {
    for (size_t i = 0; attributes[i] != nullptr; i += 2)
        if (std::strcmp(attributes[i], "lang") == 0) return true;
    return false;
}

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& reader = *static_cast<TEntryReader*>(data);
    if (std::strcmp(name, "camera") == 0) {
        reader.entry = {};
        reader.hasMaker = reader.hasModel = reader.hasVariant = reader.hasCropFactor = false;
        reader.field = TField::None;
        reader.inCamera = true;
        return;
    }
    // An element nested in an open field starts nothing, and its text joins that field's.
    if (!reader.inCamera || reader.field != TField::None) return;
    // A name in another language is a translation shown to users, not one a body is found by.
    const bool translated = HasLanguage(attributes);
    if (std::strcmp(name, "maker") == 0 && !translated && !reader.hasMaker)
        reader.field = TField::Maker;
    else if (std::strcmp(name, "model") == 0 && !translated && !reader.hasModel)
        reader.field = TField::Model;
    else if (std::strcmp(name, "variant") == 0 && !translated && !reader.hasVariant)
        reader.field = TField::Variant;
    else if (std::strcmp(name, "cropfactor") == 0 && !reader.hasCropFactor)
        reader.field = TField::CropFactor;
    reader.text.clear();
}

void OnText(void* data, const XML_Char* text, int length) {
    auto& reader = *static_cast<TEntryReader*>(data);
    if (reader.field == TField::None || length <= 0) return;
    // Expat may deliver one text in several calls, so pieces are appended; with 1000 bytes held, a
    // piece of 100 adds only 24.
    const size_t room = kLongestField - std::min(kLongestField, reader.text.size());
    reader.text.append(text, std::min(room, static_cast<size_t>(length)));
}

// Blanks are skipped here because from_chars does not skip them; what follows the number is
// ignored. Text without a number gives 0, which makes OnEnd drop the entry.
double NumberOf(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // At a float's precision, as the library keeps it: a focal length derived from it comes out
    // as it always has.
    return error == std::errc() ? static_cast<double>(static_cast<float>(value)) : 0.0;
}

void OnEnd(void* data, const XML_Char* name) {
    auto& reader = *static_cast<TEntryReader*>(data);
    if (!reader.inCamera) return;
    if (std::strcmp(name, "camera") == 0) {
        // A missing crop factor needs no flag here: it stays at 0 and fails the comparison.
        if (reader.hasMaker && reader.hasModel && reader.entry.CropFactor > 0.0)
            reader.entries.push_back(std::move(reader.entry));
        reader.inCamera = false;
        reader.entry = {};
        return;
    }
    const TField field = reader.field;
    if (field == TField::None) return;
    const bool closesField = (field == TField::Maker && std::strcmp(name, "maker") == 0) ||
                             (field == TField::Model && std::strcmp(name, "model") == 0) ||
                             (field == TField::Variant && std::strcmp(name, "variant") == 0) ||
                             (field == TField::CropFactor && std::strcmp(name, "cropfactor") == 0);
    if (!closesField) return;
    reader.field = TField::None;
    if (field == TField::Maker) {
        reader.entry.Maker = std::move(reader.text);
        reader.hasMaker = true;
    } else if (field == TField::Model) {
        reader.entry.Model = std::move(reader.text);
        reader.hasModel = true;
    } else if (field == TField::Variant) {
        reader.entry.Variant = std::move(reader.text);
        reader.hasVariant = true;
    } else {
        reader.entry.CropFactor = NumberOf(reader.text);
        reader.hasCropFactor = true;
    }
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    reader.text.clear();
}

struct TParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::vector<TCameraEntry> ParseCameraEntries(std::string_view xml) {
    const std::unique_ptr<XML_ParserStruct, TParserDeleter> parser(XML_ParserCreate("UTF-8"));
    if (parser == nullptr) return {};
    TEntryReader reader;
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    // The files are a few hundred kilobytes: handed over in pieces an int can count.
    constexpr size_t kPiece = size_t{1} << 20;
    bool ok = true;
    while (ok && !xml.empty()) {
        const size_t size = std::min(kPiece, xml.size());
        ok = XML_Parse(parser.get(), xml.data(), static_cast<int>(size), XML_FALSE) == XML_STATUS_OK;
        xml.remove_prefix(size);
    }
    // Marks the end of the text; expat may still deliver held-back elements here, so this comes
    // before the entries are taken.
    if (ok) XML_Parse(parser.get(), nullptr, 0, XML_TRUE);
    return std::move(reader.entries);
}

// An empty key sorts before any other; equal keys give false both ways.
bool ComesFirst(const TCameraEntry& entry, const TCameraEntry& other) {
    return CameraMatchKey(entry.Variant) < CameraMatchKey(other.Variant);
}

// A blank is only remembered, and written before the next character if the key has begun: "  A \t
// B " gives "a b". Bytes outside ASCII pass unchanged.
std::string CameraMatchKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    bool blank = false;
    for (const char c : name) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            blank = true;
            continue;
        }
        if (blank && !key.empty()) key.push_back(' ');
        blank = false;
        key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return key;
}

}  // namespace ivel
