#pragma once
// A chosen file as read for the window: its metadata, complete and no longer changed, and, when
// it can be shown, the file held open with its pictures. Made on a reading thread and handed to
// the window's thread whole, so that nothing there ever sees a document half read.
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "viewer/core/viewer_document.h"
#include "viewer/loading/active_file.h"

namespace ivel {

struct TChosenFile {
    QString Path;
    // What the load read, also when the file cannot be shown; never null.
    std::shared_ptr<const ViewerDocument> Document;
    // The file with its pictures; null when it cannot be shown.
    std::shared_ptr<TActiveFile> File;
    // The status line: why the file cannot be shown, or why its metadata stop short; empty when
    // all went well.
    QString Message;
    // Why it cannot be shown, without the file's name; empty when it can.
    QString Reason;
    // The date and size of a file that cannot be shown, when the system still tells them.
    QString DateText;
    QString SizeText;
};

// Reads the file at path as the window shows it; largestBox as TActiveFile takes it. What went
// wrong is in the answer's words: it throws only when there is no memory left for the document.
TChosenFile ReadChosenFile(const QString& path, const QSize& largestBox);

// How chosen files are read: ReadChosenFile, or a stand-in that tests make slow.
using TChosenFileRead = std::function<TChosenFile(const QString& path, const QSize& largestBox)>;

}  // namespace ivel
