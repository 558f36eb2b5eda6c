#pragma once
// What a drop (or the command line, or a dialog) hands the file list: photos to list, files of
// other kinds to mention, and folders that could not be listed. A folder stands for the files
// directly inside it (its sub-folders are not entered).
#include <QStringList>

namespace ivel {

struct TDroppedFiles {
    QStringList Files;      // the photos given and those inside the folders given, in that order
    QStringList NotPhotos;  // the files of other kinds, which are left out
    QStringList Problems;   // one message for each folder whose files cannot be listed
};

// A file is a photo by its extension (IsImageFile); a file with another extension is a photo
// when its first bytes say it is one of the kinds the reader knows. Only those files are
// opened here, so that a drop of thousands of photos still costs no read.
TDroppedFiles SortOutDroppedPaths(const QStringList& paths);

// The file dialog's filter: the photos by their extensions (in lower and upper case, as the
// dialog may tell case apart), then every file, for photos named otherwise.
QString PhotoDialogFilter();

// The status line for the files of one drop that were left out, naming the first few; empty
// when there are none.
QString NotAddedMessage(const QStringList& notPhotos);

}  // namespace ivel
