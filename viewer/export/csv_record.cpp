/*
 * Turns a field, or a row of fields, into CSV text: AppendCsvRecord passes each field through
 * CsvField, which first marks a possible formula as text and then quotes what needs quoting.
 */
#include "viewer/export/csv_record.h"

#include <cctype>

namespace ivel::dump {

namespace {

// Without parentheses, a bar or a quote a formula can call nothing and refer to nothing.
bool IsSignedMeasure(std::string_view field) {
    // A lone sign is refused here, so "-" gets an apostrophe, and so does "-.5", whose second
    // character is no digit; "-5" passes.
    if (field.size() < 2 || (field[0] != '-' && field[0] != '+')) return false;
    if (!std::isdigit(static_cast<unsigned char>(field[1]))) return false;
    for (const char c : field.substr(2)) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte) && c != ' ' && c != '.' && c != ',' && c != '/' && c != '%') return false;
    }
    return true;
}

bool RunsAsFormula(std::string_view field) {
    if (field.empty()) return false;
    const char first = field.front();
    if (first != '=' && first != '+' && first != '-' && first != '@') return false;
    return !IsSignedMeasure(field);
}

}  // namespace

std::string CsvField(std::string_view utf8) {
    std::string field;
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    if (RunsAsFormula(utf8)) field += '\'';
    field += utf8;
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += CsvField(fields[i]);
    }
    out += "\r\n";
}

}  // namespace ivel::dump
