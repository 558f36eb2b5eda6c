#include "reader/text/ascii.h"

#include <clocale>

#include <gtest/gtest.h>

namespace ivel {
namespace {

// Only ASCII letters fold, in any locale: a Latin-1 locale would make 0xC9 and 0xE9 one letter.
TEST(AsciiTest, OnlyAsciiLettersFoldWhateverTheLocale) {
    const char* const locales[] = {"C", "de_DE.ISO-8859-1", "tr_TR.UTF-8"};
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"EXIF", "exif", true}, {"App1", "APP1", true},        {"xmp", "xmp", true},
        {"exif", "exi", false}, {"\xC9xif", "\xE9xif", false}, {"[", "{", false},
    };
    for (const char* locale : locales) {
        if (std::setlocale(LC_CTYPE, locale) == nullptr) continue;
        for (const Case& c : cases) EXPECT_EQ(SameAsciiIgnoringCase(c.a, c.b), c.same) << locale << " " << c.a;
    }
    std::setlocale(LC_CTYPE, "C");
}

}  // namespace
}  // namespace ivel
