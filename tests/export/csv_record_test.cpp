// RFC 4180 fields, and fields a spreadsheet would run as formulas.
#include <gtest/gtest.h>

#include <string>

#include "viewer/export/csv_record.h"

namespace ivel::dump {
namespace {

// Pins the exact text of fields and records. A value that starts like a formula gets an apostrophe
// in front, and quotes go around the result where its characters need them. Signed values that
// read as numbers stay unchanged: "-2+3" gains an apostrophe, "+1/3" does not.
TEST(CsvRecord, FieldsAreQuotedWhereRfc4180AsksAndFormulasAreDefused) {
    const struct {
        std::string value;
        std::string field;
    } cases[] = {
        {"Canon", "Canon"},
        {"", ""},
        {"On, forced", "\"On, forced\""},
        {"a \"b\" c", "\"a \"\"b\"\" c\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"Åsa Öberg", "Åsa Öberg"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"-", "'-"},
        {"-0.3 EV", "-0.3 EV"},
        {"+1/3", "+1/3"},
        {"-84.681725", "-84.681725"},
        {"a=b", "a=b"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.value), c.field) << c.value;
}

TEST(CsvRecord, RecordsEndWithCrLf) {
    std::string out;
    // The empty last field keeps its comma and gets no quotes.
    AppendCsvRecord(out, {"a", "b,c", ""});
    AppendCsvRecord(out, {"d"});
    EXPECT_EQ(out, "a,\"b,c\",\r\nd\r\n");
}

}  // namespace
}  // namespace ivel::dump
