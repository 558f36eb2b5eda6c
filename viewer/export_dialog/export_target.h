#pragma once
// Where an export may be written. The program never writes over a picture file: not over a
// file the list holds, not over any file whose first bytes make it a picture the reader
// knows, and not under a picture's name, whatever a link in between points at. It writes
// only where the user chose in the dialog, so never next to a picture unless that folder was
// chosen.
#include <QString>
#include <QStringList>

namespace ivel {

// Why an export must not be written to target (an absolute path chosen in the dialog), in
// words for the dialog; empty when it may. listedPaths are the file list's paths (bytes kept,
// viewer/text/path_bytes.h).
QString RefusalToWrite(const QString& target, const QStringList& listedPaths);

}  // namespace ivel
