/*
 * Turns one list of a shared comparison into table cells, column titles and copied lines. The
 * comparison and the number of the list are set separately, in either order, and each setter
 * resets the model so that the views read the rows afresh. Cells and copied lines find their row
 * through LineAt, which gives null for a missing comparison or a number out of range, and both
 * split a line into label and value with the same helper.
 */
#include "viewer/compare/comparison_model.h"

#include <QColor>

#include "viewer/copied_lines.h"
#include "viewer/text/display_qstring.h"

namespace ivel {

namespace {

// A side's label and value as the grid shows them; a free text is all value.
TagLineDisplayParts SideParts(const OwnedLine& line) {
    const TagLine tag = line.Tag();
    TagLineDisplayParts parts = ShownParts(tag);
    // A text that is no pair arrives whole in the key; it is moved to the value, so the tag column
    // stays empty for it.
    if (!tag.IsPair()) return {QString(), parts.key};
    return parts;
}

QString CopiedLine(const OwnedLine& line) {
    const TagLineDisplayParts parts = SideParts(line);
    return line.Tag().IsPair() ? ShownTagLine(parts.key, parts.value) : parts.value;
}

}  // namespace

QColor DifferenceColor(LineDifference difference) {
    switch (difference) {
        // The invalid colour makes data() return an empty variant, which leaves the row its normal
        // background.
        case LineDifference::Same: return {};
        case LineDifference::Changed: return QColor(0xFF, 0xF0, 0xA8);
        case LineDifference::OnlyInFirst: return QColor(0xFF, 0xD0, 0xD0);
        case LineDifference::OnlyInSecond: return QColor(0xCC, 0xF0, 0xCC);
    }
    return {};
}

TComparisonModel::TComparisonModel(QObject* parent) : QAbstractTableModel(parent) {}

void TComparisonModel::SetComparison(std::shared_ptr<const TComparison> comparison, const QString& firstName,
                                     const QString& secondName) {
    beginResetModel();
    comparison_ = std::move(comparison);
    firstName_ = firstName;
    secondName_ = secondName;
    endResetModel();
    // The titles hold the file names, so the header is told to read them again.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void TComparisonModel::SetList(int list) {
    beginResetModel();
    list_ = list;
    endResetModel();
}

const ComparedLine* TComparisonModel::LineAt(int row) const {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    if (!comparison_ || list_ < 0 || static_cast<size_t>(list_) >= comparison_->size()) return nullptr;
    const std::vector<ComparedLine>& lines = (*comparison_)[static_cast<size_t>(list_)].lines;
    if (row < 0 || static_cast<size_t>(row) >= lines.size()) return nullptr;
    return &lines[static_cast<size_t>(row)];
}

int TComparisonModel::rowCount(const QModelIndex& parent) const {
    // No sign test is needed here: a negative list number becomes a huge size_t, which is past the
    // end and gives 0 rows.
    if (parent.isValid() || !comparison_ || static_cast<size_t>(list_) >= comparison_->size()) return 0;
    return static_cast<int>((*comparison_)[static_cast<size_t>(list_)].lines.size());
}

int TComparisonModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString TComparisonModel::Text(const ComparedLine& line, int column) const {
    switch (column) {
        // A line needs at least one side: without a first, the second is dereferenced unchecked.
        case TagColumn: return SideParts(line.first ? *line.first : *line.second).key;
        case FirstColumn: return line.first ? SideParts(*line.first).value : QString();
        case SecondColumn: return line.second ? SideParts(*line.second).value : QString();
        default: return {};
    }
}

QVariant TComparisonModel::data(const QModelIndex& index, int role) const {
    const ComparedLine* line = LineAt(index.row());
    if (!line) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: return Text(*line, index.column());
        case Qt::BackgroundRole: {
            const QColor color = DifferenceColor(line->difference);
            return color.isValid() ? QVariant(color) : QVariant();
        }
        // The marked backgrounds are pale, so their text is set to black, lest a dark theme's
        // light text be unreadable on them.
        case Qt::ForegroundRole:
            return line->difference == LineDifference::Same ? QVariant() : QVariant(QColor(Qt::black));
        case DifferenceRole: return static_cast<int>(line->difference);
        default: return {};
    }
}

QVariant TComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
        case TagColumn: return tr("Tag");
        case FirstColumn: return firstName_;
        case SecondColumn: return secondName_;
        default: return {};
    }
}

QStringList TComparisonModel::CopiedLines(int row) const {
    const ComparedLine* line = LineAt(row);
    if (!line) return {};
    // A row marked Same must have its first side, which is used unchecked; another row gives one
    // entry for each side it has.
    if (line->difference == LineDifference::Same) return {CopiedLine(*line->first)};
    QStringList lines;
    if (line->first) lines.append(QLatin1Char('-') + CopiedLine(*line->first));
    if (line->second) lines.append(QLatin1Char('+') + CopiedLine(*line->second));
    return lines;
}

}  // namespace ivel
