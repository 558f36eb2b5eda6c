/*
 * Sorts lists of full paths by name, date taken or extension. Each order first makes one key text
 * per path and then sorts stably by those keys; the date and kind orders sort by name beforehand,
 * so equal keys stay in name order. Names are compared run by run, digits by value and other text
 * by a collator. The dates come ready in a map, whose texts DateTakenOf can supply by loading a
 * file.
 */
#include "viewer/file_order.h"

#include <QLocale>
#include <algorithm>
#include <vector>

#include "reader/exif/image_info.h"
#include "viewer/core/viewer_document.h"
#include "viewer/text/display_qstring.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A run of digits or of other characters starting at position.
QStringView RunAt(const QString& text, qsizetype position) {
    // The position must lie inside the text. The run then holds at least one character, which is
    // what moves the loop in CompareNaturally forward.
    const bool digits = IsDigit(text[position]);
    qsizetype end = position;
    while (end < text.size() && IsDigit(text[end]) == digits) ++end;
    return QStringView(text).mid(position, end - position);
}

// Two runs of digits by their value: leading zeros aside, the longer is the larger.
int CompareNumbers(QStringView a, QStringView b) {
    while (a.size() > 1 && a.front() == QLatin1Char('0')) a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0')) b = b.mid(1);
    // No number is built, so a run of any length cannot overflow: "007" and "12" become "7" and
    // "12", and one digit against two decides. At equal lengths the text order is the order of
    // value.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

QString Extension(const QString& path) {
    const QString name = PathFileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The dot must not come first: ".hidden" and "photo" both give an empty key and sort ahead of
    // the rest, while "a.tar.GZ" gives "gz".
    return dot > 0 ? name.mid(dot + 1).toLower() : QString();
}

// Sorts by the key texts of the paths, stably, each key made once.
template <typename Less>
void SortByKeys(QStringList& paths, const QStringList& keys, const Less& less) {
    // Row numbers are sorted instead of the paths, so keys[i] must belong to paths[i] and neither
    // list moves while the comparisons look into keys.
    std::vector<qsizetype> order(static_cast<size_t>(paths.size()));
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<qsizetype>(i);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return less(keys[a], keys[b]); });
    QStringList sorted;
    sorted.reserve(paths.size());
    for (const qsizetype i : order) sorted.append(paths[i]);
    paths = std::move(sorted);
}

QStringList DisplayNames(const QStringList& paths) {
    QStringList names;
    names.reserve(paths.size());
    for (const QString& path : paths) names.append(DisplayFileName(path));
    return names;
}

}  // namespace

QCollator FileNameCollator() {
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int CompareNaturally(const QString& a, const QString& b, const QCollator& collator) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringView runA = RunAt(a, i);
        const QStringView runB = RunAt(b, j);
        // Digits against other text go to the collator. For "IMG_9" and "IMG_10" the first runs
        // are equal, then 9 against 10 gives -1.
        const bool numbers = IsDigit(runA.front()) && IsDigit(runB.front());
        const int order = numbers ? CompareNumbers(runA, runB) : collator.compare(runA, runB);
        if (order != 0) return order;
        // The runs may be equal yet differ in length, as "01" and "1" do, so each text advances by
        // its own.
        i += runA.size();
        j += runB.size();
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

void SortByName(QStringList& paths) {
    const QCollator collator = FileNameCollator();
    SortByKeys(paths, DisplayNames(paths),
               [&](const QString& a, const QString& b) { return CompareNaturally(a, b, collator) < 0; });
}

void SortByDateTaken(QStringList& paths, const QHash<QString, QString>& dateTaken) {
    SortByName(paths);
    QStringList keys;
    keys.reserve(paths.size());
    for (const QString& path : paths) keys.append(dateTaken.value(path));
    SortByKeys(paths, keys, [](const QString& a, const QString& b) {
        // With just one date missing, a comes first exactly when b is the one without.
        if (a.isEmpty() != b.isEmpty()) return b.isEmpty();
        return a < b;
    });
}

void SortByKind(QStringList& paths) {
    SortByName(paths);
    QStringList keys;
    keys.reserve(paths.size());
    for (const QString& path : paths) keys.append(Extension(path));
    SortByKeys(paths, keys, [](const QString& a, const QString& b) { return a < b; });
}

QString DateTakenOf(const QString& path) {
    try {
        ViewerDocument document;
        document.LoadFile(PathBytes(path).toStdString());
        const TImageInfo* exif = document.ViewerImgData.ExifInfo.get();
        if (!exif) return QString();
        // The first name with a text that is not blank wins.
        for (const char* name : {"DateTimeOriginal", "DateTimeDigitized", "DateTime"}) {
            const QString text = DisplayText(exif->TextOfName(name)).trimmed();
            if (!text.isEmpty()) return text;
        }
    } catch (...) {
        // A file that cannot be read has no date; it goes after those that have one.
    }
    return QString();
}

}  // namespace ivel
