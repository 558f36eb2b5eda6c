/*
 * Opens a chosen file and returns everything about it in one TChosenFile, turning failures into a
 * message and a reason. The document is handed over either way, with whatever was read.
 */
#include "viewer/loading/chosen_file.h"

#include <sys/stat.h>

#include <QDateTime>
#include <utility>

#include "viewer/loading/file_facts.h"
#include "viewer/loading/load_problem.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

TChosenFile ReadChosenFile(const QString& path, const QSize& largestBox) {
    TChosenFile chosen;
    chosen.Path = path;
    auto document = std::make_shared<ViewerDocument>();
    try {
        chosen.File = std::make_shared<TActiveFile>(path, *document, largestBox);
        if (!document->LoadError().empty()) chosen.Message = MetadataProblemMessage(path, document->LoadError());
    } catch (...) {
        // Both calls look at the exception being handled, so they must stay inside this handler.
        chosen.Message = MessageForCurrentException(path);
        chosen.Reason = CurrentExceptionAsCannotShow(path).Reason();
        struct stat facts {};
        // Asking for the facts needs no opening, so an unreadable file can still show its date and
        // size; folders and devices get none.
        if (::stat(PathBytes(path).constData(), &facts) == 0 && S_ISREG(facts.st_mode)) {
            chosen.DateText = FileTimeText(QDateTime::fromSecsSinceEpoch(facts.st_mtime));
            chosen.SizeText = FileSizeText(facts.st_size);
        }
    }
    chosen.Document = std::move(document);
    return chosen;
}

}  // namespace ivel
