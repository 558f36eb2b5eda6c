// ivel-dump: prints what the viewer shows for each file named on the command line, as text
// blocks or (with --json) as one JSON document. Exit status 0 when every file could be
// opened, 1 when one could not, 2 for wrong usage.
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/dump/dump_writer.h"
#include "tools/dump/file_access.h"
#include "viewer/core/viewer_document.h"

namespace {

constexpr int kExitAllOpened = 0;
constexpr int kExitSomeNotOpened = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "Usage: ivel-dump [--json] [--warnings] [--] FILE...\n"
    "Prints the summary and the EXIF, maker-note, IPTC, thumbnail and comment lines\n"
    "the viewer shows for each FILE.\n"
    "  --warnings  after each file, print to standard error why a walk of its metadata\n"
    "              stopped early (a damaged directory or maker note, for instance)\n";

struct Arguments {
    bool json = false;
    bool warnings = false;
    bool help = false;
    std::vector<std::string> files;
    std::string error;
};

// Options may stand anywhere; "--" ends them so that a file name may begin with "-".
Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            arguments.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--json") {
            arguments.json = true;
        } else if (argument == "--warnings") {
            arguments.warnings = true;
        } else if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else {
            arguments.error = "unknown option '" + argument + "'";
            return arguments;
        }
    }
    if (arguments.files.empty() && !arguments.help) arguments.error = "no file given";
    return arguments;
}

void Write(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void ReportToStandardError(const std::string& path, const std::string& problem) {
    std::fprintf(stderr, "ivel-dump: %s: %s\n", path.c_str(), problem.c_str());
}

// The reasons the reader kept for the file just loaded, one line each.
void ReportWarnings(const std::string& path, const ivel::ViewerDocument& document) {
    for (const std::string& reason : document.ViewerImgData.Warnings) ReportToStandardError(path, reason);
}

// Loads every file with one document, as the window does when the user chooses file after
// file, and hands each loaded document to onLoaded. Returns whether every file could be opened.
template <typename OnLoaded>
bool LoadEach(const std::vector<std::string>& files, bool printWarnings, OnLoaded onLoaded) {
    ivel::ViewerDocument document;
    bool allOpened = true;
    for (const std::string& path : files) {
        const std::string problem = ivel::dump::OpenProblem(path);
        if (!problem.empty()) {
            ReportToStandardError(path, "cannot be opened: " + problem);
            allOpened = false;
        }
        document.LoadFile(path);
        if (!document.LoadError().empty()) ReportToStandardError(path, document.LoadError());
        onLoaded(path, document);
        if (printWarnings) ReportWarnings(path, document);
    }
    return allOpened;
}

bool DumpText(const std::vector<std::string>& files, bool printWarnings) {
    return LoadEach(files, printWarnings, [](const std::string& path, const ivel::ViewerDocument& document) {
        Write(ivel::dump::TextBlock(path, document));
        std::fflush(stdout);
    });
}

bool DumpJson(const std::vector<std::string>& files, bool printWarnings) {
    QJsonArray blocks;
    const bool allOpened = LoadEach(files, printWarnings, [&blocks](const std::string& path, const ivel::ViewerDocument& document) {
        blocks.append(ivel::dump::JsonBlock(path, document));
    });
    const QByteArray json = QJsonDocument(blocks).toJson(QJsonDocument::Indented);
    Write(std::string(json.constData(), static_cast<size_t>(json.size())));
    return allOpened;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = ParseArguments(argc, argv);
    if (!arguments.error.empty()) {
        std::fprintf(stderr, "ivel-dump: %s\n%s", arguments.error.c_str(), kUsage);
        return kExitUsage;
    }
    if (arguments.help) {
        Write(kUsage);
        return kExitAllOpened;
    }
    const bool allOpened = arguments.json ? DumpJson(arguments.files, arguments.warnings)
                                          : DumpText(arguments.files, arguments.warnings);
    std::fflush(stdout);
    return allOpened ? kExitAllOpened : kExitSomeNotOpened;
}
