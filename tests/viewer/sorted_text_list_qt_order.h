#pragma once
// The lists' order as the window once computed it with Qt: the display texts collated by
// QCollator for American English, ignoring case, numbers and punctuation as written, ties
// broken by QString::compare ignoring case. The order the core computes without Qt must match.
#include <QCollator>
#include <QLocale>
#include <QString>
#include <string>

#include "viewer/text/display_qstring.h"

namespace ivel {

inline int QtSign(int value) { return (value > 0) - (value < 0); }

inline int QtCompareDisplayTexts(const QString& a, const QString& b) {
    static const QCollator collator = [] {
        QCollator made{QLocale(QLocale::English, QLocale::UnitedStates)};
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(false);
        made.setIgnorePunctuation(false);
        return made;
    }();
    const int collated = collator.compare(a, b);
    if (collated != 0) return QtSign(collated);
    return QtSign(QString::compare(a, b, Qt::CaseInsensitive));
}

inline int QtListOrder(const std::string& a, const std::string& b) {
    return QtCompareDisplayTexts(DisplayText(a), DisplayText(b));
}

}  // namespace ivel
