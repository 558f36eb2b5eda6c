#pragma once
// Fonts as the forms name them: a family and a pixel height. Where the family is not
// installed, a plain sans-serif face of the same height stands in.
#include <QFont>
#include <QStringList>

namespace ivel {

inline QFont DesignFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false) {
    QFont font;
    font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A size in points at 96 dots per inch, the way the forms were laid out.
inline QFont DesignFontPoints(const QString& family, int points, bool bold = false, bool italic = false) {
    return DesignFont(family, (points * 96 + 36) / 72, bold, italic);
}

}  // namespace ivel
