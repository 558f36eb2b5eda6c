#pragma once
// A file time as the user's locale writes it; shared by the About box and the file facts.
#include <QDateTime>
#include <QString>

namespace ivel {

// The user's short date, a blank and the long time; the time is left out at exactly midnight.
QString FileDateText(const QDateTime& localTime);

}  // namespace ivel
