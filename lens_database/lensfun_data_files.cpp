#include "lens_database/lensfun_data_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "reader/text/ascii.h"

namespace ivel {

namespace {

// How the files are named: a kind of camera, then the maker, words joined by '-'.
constexpr std::array<std::string_view, 4> kKinds = {"compact-", "mil-", "slr-", "rf-"};

// Makes whose files are named after another maker: OM System bodies are in Olympus's files.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kMakerAliases = {{{"om", "olympus"}}};

// The make's words in lower case: runs of ASCII letters and digits.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letter) {
            word += AsciiLower(c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    for (const auto& [alias, maker] : kMakerAliases) {
        if (std::find(words.begin(), words.end(), alias) != words.end()) words.emplace_back(maker);
    }
    return words;
}

// The maker part of a file's name ("konica-minolta" of "compact-konica-minolta.xml"); empty for
// a file named after no maker.
std::string_view MakerPartOf(std::string_view name) {
    if (name.ends_with(".xml")) name.remove_suffix(4);
    for (const std::string_view kind : kKinds) {
        if (name.starts_with(kind)) return name.substr(kind.size());
    }
    return {};
}

bool NamesAWordOf(std::string_view makerPart, const std::vector<std::string>& words) {
    size_t start = 0;
    while (start <= makerPart.size()) {
        const size_t dash = std::min(makerPart.find('-', start), makerPart.size());
        const std::string_view piece = makerPart.substr(start, dash - start);
        if (std::find(words.begin(), words.end(), piece) != words.end()) return true;
        start = dash + 1;
    }
    return false;
}

}  // namespace

std::vector<std::string> LensfunDataFilesFor(std::string_view make, const std::vector<std::string>& names) {
    const std::vector<std::string> words = WordsOf(make);
    std::vector<std::string> files;
    for (const std::string& name : names) {
        const std::string_view maker = MakerPartOf(name);
        if (!maker.empty() && NamesAWordOf(maker, words)) files.push_back(name);
    }
    if (!files.empty()) return files;
    for (const std::string& name : names) {
        if (MakerPartOf(name).empty()) files.push_back(name);
    }
    return files;
}

std::string CameraEntriesOf(std::string_view xml) {
    constexpr std::string_view kOpen = "<camera>";
    constexpr std::string_view kClose = "</camera>";
    std::string entries = "<lensdatabase version=\"1\">\n";
    size_t at = 0;
    while ((at = xml.find(kOpen, at)) != std::string_view::npos) {
        const size_t end = xml.find(kClose, at);
        if (end == std::string_view::npos) break;
        entries.append(xml.substr(at, end + kClose.size() - at)).push_back('\n');
        at = end + kClose.size();
    }
    entries += "</lensdatabase>\n";
    return entries;
}

}  // namespace ivel
