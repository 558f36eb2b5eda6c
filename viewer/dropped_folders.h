#pragma once
// A folder dropped on the window, or given on the command line, stands for the files directly
// inside it (its sub-folders are not entered).
#include <QStringList>

namespace ivel {

struct TDroppedFiles {
    QStringList Files;     // the paths given, with every folder replaced by its files
    QStringList Problems;  // one message for each folder whose files cannot be listed
};

TDroppedFiles ReplaceFoldersByTheirFiles(const QStringList& paths);

}  // namespace ivel
