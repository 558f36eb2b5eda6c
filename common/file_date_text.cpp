#include "common/file_date_text.h"

#include <QLocale>
#include <QRegularExpression>

namespace ivel {

namespace {

// The long format names the time zone on some locales; a file's local time needs none.
QString LongTimeFormatWithoutZone() {
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$")));
    format.remove(QRegularExpression(QStringLiteral("^\\s*t+\\s*")));
    return format.trimmed();
}

}  // namespace

QString FileDateText(const QDateTime& localTime) {
    const QLocale locale;
    QString text = locale.toString(localTime.date(), QLocale::ShortFormat);
    if (localTime.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(localTime.time(), LongTimeFormatWithoutZone());
    return text;
}

}  // namespace ivel
