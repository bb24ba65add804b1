#pragma once

// Item models over the draw editor's three views. They only render the core's rows and cells and hand
// drags, drops and their validity to it; after a change every view of the editor is rebuilt.

#include "tabroom/draw_editor.h"

#include <QAbstractTableModel>

#include <functional>

// The whole text of a cell, markers included (the display role shows it without "! " and "S! ").
inline constexpr int kMarkedTextRole = Qt::UserRole + 1;

class DrawEditorModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit DrawEditorModel(palavrine::DrawEditor& editor, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_editor(editor) {}

    // What the cell stands for: a team, an adjudicator, a venue, a debate, "R" or "F".
    virtual palavrine::Place placeAt(const QModelIndex& index) const = 0;
    // Re-reads the editor's rows.
    void reload();

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // Why the dragged place may not be dropped on the cell; empty when it may (or nothing is dragged).
    QString dropRefusal(const QMimeData* data, const QModelIndex& target) const;

  signals:
    // A drop changed the round: every view must be rebuilt.
    void roundEdited();

  protected:
    QVariant cellData(const std::string& text, palavrine::CellColour colour, int role) const;
    palavrine::DrawEditor& m_editor;
};

// "Round overview": a row per debate, the twelve columns of the grid.
class DrawGridModel : public DrawEditorModel {
    Q_OBJECT

  public:
    using DrawEditorModel::DrawEditorModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    palavrine::Place placeAt(const QModelIndex& index) const override;
};

// "Teams overview": a header row per debate, then its four positions; caption, team, ranking, institutions.
class TeamsListModel : public DrawEditorModel {
    Q_OBJECT

  public:
    using DrawEditorModel::DrawEditorModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    palavrine::Place placeAt(const QModelIndex& index) const override;
};

// "Adjudicators overview": a header row per debate, then its panel, an empty row between debates.
class AdjudicatorsListModel : public DrawEditorModel {
    Q_OBJECT

  public:
    using DrawEditorModel::DrawEditorModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    palavrine::Place placeAt(const QModelIndex& index) const override;
};
