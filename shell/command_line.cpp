/*
 * Turns the program's arguments into an action and a list of paths, then carries out either.
 * ParseCommandLine runs first; AnswerWithoutWindow prints the reply for the actions that need no
 * window, and DropPaths passes the paths to the main window. Paths stay as raw bytes until
 * FullPaths converts them.
 */
#include "shell/command_line.h"

#include <string_view>

#include "shell/main_window.h"
#include "viewer/text/path_bytes.h"
#include "version_facts.h"

namespace ivel {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "Usage: ivel [OPTION]... [FILE|FOLDER]...\n"
    "Shows the metadata of photos: JPEG, HEIF and HEIC, AVIF, PNG, WebP, JPEG XL, TIFF,\n"
    "BMP and camera raw files (DNG, CR2, CR3, NEF, ARW, ORF, RW2, PEF, SRW, RAF).\n"
    "The picture files given, and those directly inside each FOLDER given, are listed\n"
    "as if dropped on the window; the first is shown.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: the arguments after it are files even when they begin with -\n";

// Options the windowing toolkit takes itself when the application object is made; they
// and their values are left for it.
struct TToolkitOption {
    // Spelled with its leading dash and without any "=".
    std::string_view name;
    // The value follows as the next argument or after "=". A wrong flag here would make a value
    // count as a path, or swallow a path as a value.
    bool takesValue;
};

// An option absent from this table is refused as unknown before the toolkit sees it.
constexpr TToolkitOption kToolkitOptions[] = {
    {"-platform", true},      {"-platformpluginpath", true},
    {"-platformtheme", true}, {"-plugin", true},
    {"-display", true},       {"-style", true},
    {"-stylesheet", true},    {"-qwindowgeometry", true},
    {"-qwindowtitle", true},  {"-qwindowicon", true},
    {"-session", true},       {"-reverse", false},
};

// The "=" must come right after the name: "-stylesheet" has "s" at index 6, so it does not pass
// for "-style". An option without a value matches only when spelled exactly.
const TToolkitOption* ToolkitOption(std::string_view argument) {
    for (const TToolkitOption& option : kToolkitOptions) {
        if (argument == option.name) return &option;
        // "-style=fusion" carries its value in the same argument.
        if (option.takesValue && argument.size() > option.name.size() &&
            argument.substr(0, option.name.size()) == option.name && argument[option.name.size()] == '=')
            return &option;
    }
    return nullptr;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine commandLine;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" and an empty argument count as paths, as does everything after "--".
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            commandLine.Paths.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            commandLine.Action = TCommandLine::TAction::ShowHelp;
        } else if (argument == "--version") {
            // Help outranks version in either order: it overwrites a version request, and a
            // version request never replaces it.
            if (commandLine.Action == TCommandLine::TAction::OpenWindow)
                commandLine.Action = TCommandLine::TAction::ShowVersion;
        } else if (const TToolkitOption* option = ToolkitOption(argument)) {
            // In "-style fusion photo.jpg" this skips "fusion", leaving one path. If the value is
            // missing, the loop simply ends.
            if (option->takesValue && argument.find('=') == std::string_view::npos) ++i;
        } else {
            // An unknown option overrides even an earlier --help and stops the reading, so the
            // first one is the one reported.
            commandLine.Action = TCommandLine::TAction::RefuseUsage;
            commandLine.UnknownOption = std::string(argument);
            return commandLine;
        }
    }
    return commandLine;
}

// Requested answers go to out with status 0; a refusal goes to err with status 2. OpenWindow
// prints nothing and returns 0.
int AnswerWithoutWindow(const TCommandLine& commandLine, std::FILE* out, std::FILE* err) {
    switch (commandLine.Action) {
        case TCommandLine::TAction::ShowHelp: std::fputs(kUsage, out); return kExitDone;
        case TCommandLine::TAction::ShowVersion: std::fprintf(out, "ivel %s\n", IVEL_VERSION); return kExitDone;
        case TCommandLine::TAction::RefuseUsage:
            std::fprintf(err, "ivel: unknown option '%s'\n", commandLine.UnknownOption.c_str());
            std::fputs(kUsage, err);
            return kExitUsage;
        case TCommandLine::TAction::OpenWindow: break;
    }
    return kExitDone;
}

// Keeps the order given and any duplicates.
QStringList FullPaths(const std::vector<std::string>& paths) {
    QStringList fullPaths;
    for (const std::string& path : paths)
        fullPaths.append(AbsolutePath(PathFromBytes(QByteArray::fromStdString(path))));
    return fullPaths;
}

void DropPaths(TfrmMain& shell, const std::vector<std::string>& paths) {
    // With no paths the shell receives no drop at all, not an empty one.
    if (paths.empty()) return;
    shell.DropFiles(FullPaths(paths));
}

}  // namespace ivel
