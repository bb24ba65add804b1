#pragma once

// Item models over the adjudicator editor's two lists. They only render the editor's rows and cells and
// hand sorting and drops to it.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace palavrine {
class AdjudicatorEditor;
}

// "Named overview": a row per adjudicator, the six columns; a shared name in red.
class NamedOverviewModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit NamedOverviewModel(palavrine::AdjudicatorEditor& editor, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_editor(editor) {}

    // Re-reads every row (after rows came or went, or the order changed).
    void reload();
    // Re-reads the texts of the rows and headers in place.
    void refreshTexts();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  private:
    palavrine::AdjudicatorEditor& m_editor;
};

// Roles the ranked overview's delegate draws from.
inline constexpr int kAdjudicatorClassRole = Qt::UserRole + 1;
inline constexpr int kSeatedRole = Qt::UserRole + 2;
inline constexpr int kSpecialNeedsRole = Qt::UserRole + 3;

// "Ranked overview": a column per class, 9 to 0; any cell takes a dropped adjudicator into its class.
class RankedOverviewModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit RankedOverviewModel(palavrine::AdjudicatorEditor& editor, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_editor(editor) {}

    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

  signals:
    // A drop changed a class: the whole window shows the adjudicators again.
    void classChanged();

  private:
    int adjudicatorAt(const QModelIndex& index) const;
    palavrine::AdjudicatorEditor& m_editor;
};

// Draws a ranked cell: the pool's colour, the name (bold while the adjudicator sits on a panel of the
// drawn round), and an "SN" tag for special needs.
class RankedCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
