// ivel-dump: prints what the viewer shows for each file named on the command line, as text
// blocks or (with --json) as one JSON document. Exit status 0 when every file could be
// opened, 1 when one could not, 2 for wrong usage. With --diff, what differs between two files
// (exit status as diff's); with --csv, a table of the files.
#include <cstdio>
#include <malloc.h>
#include <string>
#include <string_view>
#include <vector>
#include <sched.h>
#include <unistd.h>

#include "tools/dump/csv_mode.h"
#include "tools/dump/diff_mode.h"
#include "tools/dump/file_access.h"
#include "tools/dump/ordered_batch.h"
#include "tools/dump/thread_count.h"
#include "viewer/core/kept_room.h"
#include "viewer/core/viewer_document.h"
#include "viewer/export/dump_writer.h"

#ifndef IVEL_VERSION
#define IVEL_VERSION "unknown"
#endif

namespace {

constexpr int kExitAllOpened = 0;
constexpr int kExitSomeNotOpened = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "Usage: ivel-dump [--json] [--jobs N] [--warnings] [--] FILE...\n"
    "       ivel-dump --diff [--json] [--] FIRST SECOND\n"
    "       ivel-dump --csv[=all] [--jobs N] [--] FILE...\n"
    "Prints the summary and the EXIF, maker-note, IPTC, thumbnail, comment and XMP\n"
    "lines the viewer shows for each FILE.\n"
    "\n"
    "  --json      one JSON document instead of text blocks\n"
    "  --diff      the lines of every list that differ between FIRST and SECOND,\n"
    "              \"-\" before FIRST's, \"+\" before SECOND's; nothing when none do.\n"
    "              Exit status 0 when nothing differs, 1 when something does, 2 when\n"
    "              a file cannot be opened\n"
    "  --csv       a table, a row a file: file, kind, the summary's rows, GPS\n"
    "              latitude and longitude in decimal degrees (RFC 4180, UTF-8)\n"
    "  --csv=all   the same with a column for every label any of the files has\n"
    "  --jobs N    read N files at a time on N threads (default: as many as help,\n"
    "              one per 64 files and processor it may use, at most 8; 1 reads\n"
    "              them one after the other); the output is the same\n"
    "  --warnings  after each file, print to standard error why a walk of its metadata\n"
    "              stopped early (a damaged directory or maker note, or an XMP packet\n"
    "              refused or cut short, for instance)\n"
    "  --help      this text\n"
    "  --version   the program's version\n"
    "\n"
    "A FILE may be a JPEG, TIFF, HEIF or HEIC, AVIF, PNG, WebP or JPEG XL picture, or a\n"
    "camera's raw file (CR3, CR2, NEF, ARW, DNG, ORF, RW2, PEF, SRW, RAF); its first\n"
    "bytes, not its name, tell which.\n";

enum class Mode { Dump, Diff, Csv, EveryLabelCsv };

struct Arguments {
    Mode mode = Mode::Dump;
    bool json = false;
    bool warnings = false;
    bool help = false;
    bool version = false;
    size_t jobs = 0;  // 0: DefaultThreadCount
    // Views of the command line, which lasts as long as the process: a batch of thousands
    // of names is taken without copying one before the threads start.
    std::vector<std::string_view> files;
    std::string error;
};

// A whole positive number of jobs, else 0.
size_t ParseJobs(std::string_view text) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoul(std::string(text));
}

// Takes the number of --jobs, written after "=" or as the next argument (argv[i + 1], and
// then i moves past it); false, with the error set, when it is missing or not a number.
bool TakeJobs(std::string_view option, int argc, char** argv, int& i, Arguments& arguments) {
    const bool attached = option.size() > 6 && option[6] == '=';
    if (!attached && i + 1 >= argc) {
        arguments.error = "option '" + std::string(option) + "' needs a number";
        return false;
    }
    const std::string_view value = attached ? option.substr(7) : std::string_view(argv[++i]);
    arguments.jobs = ParseJobs(value);
    if (arguments.jobs == 0) {
        arguments.error = "option '--jobs' needs a whole number of at least 1, not '" + std::string(value) + "'";
        return false;
    }
    return true;
}

// One of --diff, --csv and --csv=all at most.
bool TakeMode(std::string_view option, Arguments& arguments) {
    if (arguments.mode != Mode::Dump) {
        arguments.error = "option '" + std::string(option) + "' cannot be combined with --diff or --csv";
        return false;
    }
    arguments.mode = option == "--diff" ? Mode::Diff : option == "--csv" ? Mode::Csv : Mode::EveryLabelCsv;
    return true;
}

void CheckModeArguments(Arguments& arguments) {
    if (!arguments.error.empty() || arguments.help || arguments.version) return;
    if (arguments.mode == Mode::Diff && arguments.files.size() != 2)
        arguments.error = "option '--diff' needs two files";
    else if (arguments.mode != Mode::Dump && arguments.mode != Mode::Diff && arguments.json)
        arguments.error = "option '--json' cannot be combined with --csv";
    else if (arguments.mode != Mode::Dump && arguments.warnings)
        arguments.error = "option '--warnings' cannot be combined with --diff or --csv";
}

// Options may stand anywhere; "--" ends them so that a file name may begin with "-".
Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    arguments.files.reserve(static_cast<size_t>(argc));
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            arguments.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--json") {
            arguments.json = true;
        } else if (argument == "--diff" || argument == "--csv" || argument == "--csv=all") {
            if (!TakeMode(argument, arguments)) return arguments;
        } else if (argument == "--warnings") {
            arguments.warnings = true;
        } else if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (argument == "--version") {
            arguments.version = true;
        } else if (argument == "--jobs" || argument == "-j" || argument.rfind("--jobs=", 0) == 0) {
            if (!TakeJobs(argument, argc, argv, i, arguments)) return arguments;
        } else {
            arguments.error = "unknown option '" + std::string(argument) + "'";
            return arguments;
        }
    }
    if (arguments.files.empty() && !arguments.help && !arguments.version) arguments.error = "no file given";
    CheckModeArguments(arguments);
    return arguments;
}

size_t JobCount(const Arguments& arguments) {
    if (arguments.jobs > 0) return arguments.jobs;
    return ivel::dump::DefaultThreadCount(arguments.files.size(), ivel::dump::UsableProcessorCount());
}

void Write(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Messages go straight to standard error, after whatever standard output holds so far, so
// that on a terminal each message stands next to the output of its file.
void WriteMessages(const std::string& messages) {
    if (messages.empty()) return;
    std::fflush(stdout);
    std::fwrite(messages.data(), 1, messages.size(), stderr);
}

std::string Message(const std::string& path, const std::string& problem) {
    return "ivel-dump: " + path + ": " + problem + "\n";
}

// Everything printed for one file: its block for standard output and its messages for
// standard error, printed before and after the block.
struct FileReport {
    std::string messagesBefore;
    std::string block;
    std::string messagesAfter;
    bool opened = true;
};

// What each thread keeps from one file to the next.
struct DumpThread {
    // Each thread opens and closes its files in a table of descriptors of its own. In a table
    // the threads share, every open and close takes the table's lock, whose memory then moves
    // from processor to processor, and every read and close counts a use of its file, which
    // the system skips for a table only one thread uses. The copy holds whatever was open
    // when it was made (standard output among it) and is let go when the thread ends. Where
    // it cannot be made, the shared table serves.
    DumpThread() { ::unshare(CLONE_FILES); }

    ivel::ViewerDocument document;
    ivel::dump::OpenedFile file;
};

// A file with a very large XMP packet (a picture in base64) takes far more room while it is read
// than the files around it, and the allocator keeps what it freed in the thread's own heap:
// every thread would hold the room of the largest file it met. Such a file's room is handed back
// once it is done. For packets of tens of kilobytes (editing history) it is not worth it: the
// pages handed back are faulted in again by the next files, which cost a quarter more processor
// time in all for a twentieth less memory.
void ReturnRoomOfALargeFile(const ivel::ViewerDocument& document) {
    constexpr size_t kLargeXmpBytes = size_t{256} << 10;
    size_t xmpBytes = 0;
    const ivel::SortedTextList& xmp = document.XMPLines;
    for (int i = 0; i < xmp.Count(); ++i) xmpBytes += xmp[i].Line().size();
    if (xmpBytes > kLargeXmpBytes) ::malloc_trim(0);
}

// Loads one file with the thread's document, as the window does when the user chooses it,
// into report (which an earlier file's report leaves with its room). The file is opened once;
// one that cannot be is loaded by name like any other, so that its block shows what the
// viewer shows for it.
void Dump(DumpThread& thread, const std::string& path, bool json, bool warnings, FileReport& report) {
    // The room kept from one file to the next is bounded, so that a file with a large block
    // does not leave its memory held in every slot of the order window it passes through: a
    // camera file's block takes a few kilobytes.
    constexpr size_t kMaxKeptBlock = size_t{32} << 10;
    ivel::ClearKeepingRoom(report.block, kMaxKeptBlock);
    report.messagesBefore.clear();
    report.messagesAfter.clear();
    report.opened = true;
    ivel::ViewerDocument& document = thread.document;
    ivel::dump::OpenedFile& file = thread.file;
    file.Open(path);
    if (file.Problem().empty()) {
        document.LoadOpenedFile(path, file.Stream());
    } else {
        report.messagesBefore += Message(path, "cannot be opened: " + file.Problem());
        report.opened = false;
        document.LoadFile(path);
    }
    file.Close();
    if (!document.LoadError().empty()) report.messagesBefore += Message(path, document.LoadError());
    if (json)
        ivel::dump::AppendJsonBlock(report.block, path, document);
    else
        ivel::dump::AppendTextBlock(report.block, path, document);
    // The reasons the reader kept for a walk that stopped early, one line each.
    if (warnings)
        for (const std::string& reason : document.ViewerImgData.Warnings) report.messagesAfter += Message(path, reason);
    ReturnRoomOfALargeFile(document);
}

// Dumps every file, one document per thread, printing the reports in the order of the files.
// Returns whether every file could be opened.
bool DumpAll(const Arguments& arguments) {
    const std::vector<std::string_view>& files = arguments.files;
    const bool json = arguments.json;
    const bool warnings = arguments.warnings;
    bool allOpened = true;
    bool first = true;
    if (json) Write(ivel::dump::JsonDocumentStart());
    ivel::dump::ProduceInOrder<DumpThread, FileReport>(
        files.size(), JobCount(arguments),
        [&files, json, warnings](DumpThread& thread, size_t i, FileReport& report) {
            Dump(thread, std::string(files[i]), json, warnings, report);
        },
        [&](FileReport& report) {
            allOpened = allOpened && report.opened;
            WriteMessages(report.messagesBefore);
            if (json && !first) Write(ivel::dump::JsonBlockSeparator());
            Write(report.block);
            WriteMessages(report.messagesAfter);
            first = false;
        });
    if (json) Write(ivel::dump::JsonDocumentEnd(!files.empty()));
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
    if (arguments.version) {
        Write(std::string("ivel-dump ") + IVEL_VERSION + "\n");
        return kExitAllOpened;
    }
    // Each thread's heap grows by what it needs and 64 KB, not by the allocator's default 128 KB
    // to spare: with eight threads that spare room was about a seventh of the peak memory.
    // Setting it also keeps blocks of 128 KB and more (a picture in an XMP packet) mapped on
    // their own, so that they go back to the system as soon as they are freed, instead of the
    // threshold for that rising to the largest block freed so far.
    constexpr int kHeapGrowthToSpare = 64 << 10;
    ::mallopt(M_TOP_PAD, kHeapGrowthToSpare);
    // Into a file or pipe, whole blocks go out in large writes (WriteMessages flushes before
    // any message); on a terminal, lines show as they come.
    static char outputBuffer[1 << 16];
    if (!::isatty(STDOUT_FILENO)) std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    if (arguments.mode == Mode::Diff)
        return ivel::dump::RunDiff(std::string(arguments.files[0]), std::string(arguments.files[1]), arguments.json);
    const bool allOpened = arguments.mode == Mode::Dump ? DumpAll(arguments)
                                                        : ivel::dump::DumpCsv(arguments.files, JobCount(arguments),
                                                                              arguments.mode == Mode::EveryLabelCsv);
    std::fflush(stdout);
    return allOpened ? kExitAllOpened : kExitSomeNotOpened;
}
