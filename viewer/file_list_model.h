#pragma once
// The file list as a model: the full paths of the listed files, each once, shown by their
// names, with the whole path as their tooltip. Paths keep the bytes of their names
// (viewer/text/path_bytes.h).
#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

namespace ivel {

class TFileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TFileListModel(QObject* parent = nullptr);

    const QStringList& Paths() const { return paths_; }
    // The row of path; -1 when it is not listed.
    int RowOf(const QString& path) const { return rowOfPath_.value(path, -1); }

    // Lists the paths not listed yet, at the end; returns the row of the first path given,
    // listed before or now (-1 for none).
    int Append(const QStringList& paths);
    // The list anew: the paths in this order (a new order, or some taken off).
    void SetPaths(const QStringList& paths);
    void Clear() { SetPaths({}); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList paths_;
    QStringList names_;
    QHash<QString, int> rowOfPath_;
};

}  // namespace ivel
