#pragma once
// The page of the help window: the keys, what each tab holds and where the settings are kept.
#include <QString>

namespace ivel {

QString HelpPage(const QString& settingsFile);

}  // namespace ivel
