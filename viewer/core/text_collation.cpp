#include "viewer/core/text_collation.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "viewer/core/display_text.h"

// ICU's headers give the types, the constants and, through their renaming macros, the exact
// versioned names of the functions (ucol_open_72 and so on); the functions themselves are
// looked up in the libraries of that same version when first needed, never linked.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uvernum.h>

#define IVEL_ICU_TEXT(x) #x
#define IVEL_ICU_NAME(x) IVEL_ICU_TEXT(x)

namespace ivel {

namespace {

constexpr const char* kIcuI18nLibrary = "libicui18n.so." IVEL_ICU_NAME(U_ICU_VERSION_MAJOR_NUM);
constexpr const char* kIcuCommonLibrary = "libicuuc.so." IVEL_ICU_NAME(U_ICU_VERSION_MAJOR_NUM);

// The lists' order must not change with the user's LANG or LC_COLLATE, nor with which system
// locales are installed: ivel-dump's output is compared between machines. A fixed English
// collation gives the same order everywhere and suits the English tag names that make up
// nearly all of the lines.
constexpr const char* kCollationLocale = "en_US";

int Sign(int value) { return (value > 0) - (value < 0); }

template <typename Function>
Function* Symbol(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

// The loaded libraries' functions and the collator, all set up once and then only read.
// ICU allows calls that take a const UCollator from several threads at once.
struct TextCollation::Icu {
    decltype(&ucol_strcoll) strcoll = nullptr;
    decltype(&u_foldCase) foldCase = nullptr;
    const UCollator* collator = nullptr;

    // The process's one set, loaded by the first caller (thread-safe); null when the libraries,
    // a function or the collator are missing. Never unloaded: no thread still sorting while the
    // process ends can find them gone.
    static const Icu* Loaded() {
        static const Icu* const loaded = Load();
        return loaded;
    }

private:
    static const Icu* Load() {
        void* common = dlopen(kIcuCommonLibrary, RTLD_NOW | RTLD_LOCAL);
        void* i18n = common ? dlopen(kIcuI18nLibrary, RTLD_NOW | RTLD_LOCAL) : nullptr;
        if (i18n == nullptr) return nullptr;
        const auto open = Symbol<decltype(ucol_open)>(i18n, IVEL_ICU_NAME(ucol_open));
        const auto setAttribute = Symbol<decltype(ucol_setAttribute)>(i18n, IVEL_ICU_NAME(ucol_setAttribute));
        const auto close = Symbol<decltype(ucol_close)>(i18n, IVEL_ICU_NAME(ucol_close));
        Icu icu;
        icu.strcoll = Symbol<decltype(ucol_strcoll)>(i18n, IVEL_ICU_NAME(ucol_strcoll));
        icu.foldCase = Symbol<decltype(u_foldCase)>(common, IVEL_ICU_NAME(u_foldCase));
        if (!open || !setAttribute || !close || !icu.strcoll || !icu.foldCase) return nullptr;

        UErrorCode status = U_ZERO_ERROR;
        UCollator* collator = open(kCollationLocale, &status);
        // Canonically equivalent texts (a precomposed letter and its decomposed form) are equal;
        // secondary strength tells accents apart but not letter case; digits compare one by one;
        // punctuation and spaces count like letters.
        setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status)) {
            if (collator) close(collator);
            return nullptr;
        }
        icu.collator = collator;
        return new Icu(icu);
    }
};

const TextCollation& TextCollation::Shared() {
    static const TextCollation shared(Backend::Icu);
    return shared;
}

// Without ICU (a system where the library of the version built against is missing) the lists
// still get a deterministic order, silently: ivel-dump's output has no place for a warning.
// It agrees with the collation on ASCII texts and puts everything else after ASCII by code unit.
TextCollation::TextCollation(Backend backend) : icu_(backend == Backend::Icu ? Icu::Loaded() : nullptr) {}

int TextCollation::Compare(std::u16string_view a, std::u16string_view b) const {
    // The collation treats some different texts as equal (control characters, for one, are
    // ignorable); only letter case may make two lines duplicates, so such ties are broken by
    // the characters themselves, keeping the order total and the result deterministic.
    const int collated = Collate(a, b);
    if (collated != 0) return collated;
    return CompareFolded(a, b);
}

int TextCollation::Collate(std::u16string_view a, std::u16string_view b) const {
    // An empty text sorts before any other, even one of only ignorable characters.
    if (a.empty()) return b.empty() ? 0 : -1;
    if (b.empty()) return 1;
    if (icu_) {
        return Sign(icu_->strcoll(icu_->collator, reinterpret_cast<const UChar*>(a.data()),
                                  static_cast<int32_t>(std::min<size_t>(a.size(), INT32_MAX)),
                                  reinterpret_cast<const UChar*>(b.data()),
                                  static_cast<int32_t>(std::min<size_t>(b.size(), INT32_MAX))));
    }
    const auto weight = [](char16_t unit) -> unsigned {
        return unit < 0x80 ? kAsciiCollationWeights[unit] : 0x100u + unit;
    };
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        while (i < a.size() && weight(a[i]) == kIgnorableWeight) ++i;
        while (j < b.size() && weight(b[j]) == kIgnorableWeight) ++j;
        if (i == a.size() || j == b.size()) return (j == b.size()) - (i == a.size());
        if (weight(a[i]) != weight(b[j])) return weight(a[i]) < weight(b[j]) ? -1 : 1;
        ++i, ++j;
    }
}

char32_t TextCollation::FoldCase(char32_t code) const {
    if (icu_) return static_cast<char32_t>(icu_->foldCase(static_cast<UChar32>(code), U_FOLD_CASE_DEFAULT));
    return (code >= 'A' && code <= 'Z') ? code - 'A' + 'a' : code;
}

// Each character is replaced by its simple case folding, and the folded texts compare by UTF-16
// code unit, a supplementary character by its surrogates.
int TextCollation::CompareFolded(std::u16string_view a, std::u16string_view b) const {
    const auto folded = [this](std::u16string_view text) {
        std::u16string out;
        out.reserve(text.size());
        for (size_t k = 0; k < text.size(); ++k) {
            char32_t code = text[k];
            if (IsHighSurrogate(text[k]) && k + 1 < text.size() && IsLowSurrogate(text[k + 1])) {
                code = 0x10000 + ((code - 0xD800) << 10) + (text[k + 1] - 0xDC00);
                ++k;
            }
            AppendUtf16(out, FoldCase(code));
        }
        return out;
    };
    return Sign(folded(a).compare(folded(b)));
}

}  // namespace ivel
