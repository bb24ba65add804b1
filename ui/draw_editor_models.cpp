/*
 * Table models over the draw editor's grid, teams list and adjudicators list. Each subclass reads
 * its rows from the editor and maps a cell to a Place. The shared base turns a cell's text and
 * colour into roles, and carries a drag as an encoded Place. On a drop, the base decodes that
 * Place and lets the editor decide whether the move onto the target cell's place is allowed, and
 * then make it. It emits roundEdited after a successful drop so that every view is rebuilt. reload
 * only resets the model, because every call reads rows and cells straight from the editor.
 */
#include "draw_editor_models.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace {

using palavrine::CellColour;
using palavrine::Place;

// A private format, so canDropMimeData and dropMimeData accept only places dragged from these
// models.
const QString kPlaceMimeType = QStringLiteral("application/x-palavrine-draw-place");

// Writes the kind and the three indices as four qint32 values, in the fixed order that decodePlace
// reads back.
QByteArray encodePlace(const Place& place) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << static_cast<qint32>(place.kind) << qint32(place.debate) << qint32(place.position)
           << qint32(place.adjudicator);
    return bytes;
}

bool decodePlace(const QMimeData* data, Place& place) {
    if (data == nullptr || !data->hasFormat(kPlaceMimeType))
        return false;
    QDataStream stream(data->data(kPlaceMimeType));
    // A truncated payload leaves the stream status other than Ok, so it is rejected below rather
    // than using these defaults.
    qint32 kind = 0, debate = -1, position = -1, adjudicator = -1;
    stream >> kind >> debate >> position >> adjudicator;
    // The kind must lie in 0 through Attributes before it is cast to Place::Kind.
    if (stream.status() != QDataStream::Ok || kind < 0 || kind > static_cast<qint32>(Place::Kind::Attributes))
        return false;
    place = {static_cast<Place::Kind>(kind), debate, position, adjudicator};
    return true;
}

} // namespace

// Nothing is cached here: a reset makes every view ask the editor again for row counts and cells.
void DrawEditorModel::reload() {
    beginResetModel();
    endResetModel();
}

Qt::ItemFlags DrawEditorModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is a drop target; canDropMimeData decides, for each drag, whether a drop is
    // allowed.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    // Dragging is enabled only where the editor says the place can be dragged.
    if (m_editor.canDrag(placeAt(index)))
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList DrawEditorModel::mimeTypes() const {
    return {kPlaceMimeType};
}

QMimeData* DrawEditorModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    // As usual for mimeData, the caller takes ownership of the new QMimeData.
    auto* data = new QMimeData;
    // Only the first index is encoded; with several indexes, the rest are not carried.
    data->setData(kPlaceMimeType, encodePlace(placeAt(indexes.front())));
    return data;
}

bool DrawEditorModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                      const QModelIndex& parent) const {
    Place from;
    // Drops between rows or on empty space have an invalid parent and are refused. Row and column
    // are ignored because the target cell alone decides.
    return parent.isValid() && decodePlace(data, from) && m_editor.canDrop(from, placeAt(parent));
}

bool DrawEditorModel::dropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                   const QModelIndex& parent) {
    Place from;
    // The editor makes the move in drop, and roundEdited is emitted only when it reports success.
    if (!parent.isValid() || !decodePlace(data, from) || !m_editor.drop(from, placeAt(parent)))
        return false;
    emit roundEdited();
    return true;
}

// Returns empty both when the drop is allowed and when there is no valid target or readable place,
// so an empty result alone does not mean a drop is allowed.
QString DrawEditorModel::dropRefusal(const QMimeData* data, const QModelIndex& target) const {
    Place from;
    if (!target.isValid() || !decodePlace(data, from))
        return {};
    return QString::fromStdString(m_editor.dropRefusal(from, placeAt(target)));
}

QVariant DrawEditorModel::cellData(const std::string& text, CellColour colour, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        // The display text comes from shownText, while kMarkedTextRole below keeps the raw text
        // with its markers.
        return QString::fromUtf8(palavrine::shownText(text));
    case kMarkedTextRole:
        return QString::fromUtf8(text);
    case Qt::ToolTipRole: {
        // The tooltip is the editor's hint for the text; an empty hint gives no tooltip.
        const std::string hint = palavrine::markerHint(text);
        return hint.empty() ? QVariant() : QVariant(QString::fromStdString(hint));
    }
    case Qt::BackgroundRole: {
        // Plain cells return no brush, so the view's own background shows.
        if (colour == CellColour::Plain)
            return {};
        const palavrine::Rgb rgb = palavrine::rgbOf(colour);
        return QBrush(QColor(rgb.red, rgb.green, rgb.blue));
    }
    case Qt::ForegroundRole:
        // The fixed cell colours are light; dark text keeps them readable under any desktop theme.
        return colour == CellColour::Plain ? QVariant() : QVariant(QBrush(Qt::black));
    default:
        return {};
    }
}

// ---------------------------------------------------------------- round overview

int DrawGridModel::rowCount(const QModelIndex& parent) const {
    // The row count follows the editor's grid; a cell has no children, which keeps the model flat.
    return parent.isValid() ? 0 : static_cast<int>(m_editor.grid().size());
}

int DrawGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : palavrine::kGridColumns;
}

QVariant DrawGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const palavrine::GridCell& cell =
        m_editor.grid()[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    return cellData(cell.text, cell.colour, role);
}

QVariant DrawGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Column tooltips come from gridHeaderHint; an empty hint gives none.
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        const std::string hint = palavrine::gridHeaderHint(section);
        return hint.empty() ? QVariant() : QVariant(QString::fromStdString(hint));
    }
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(palavrine::gridHeader(section));
}

Place DrawGridModel::placeAt(const QModelIndex& index) const {
    // An invalid index maps to a default-constructed Place.
    return index.isValid() ? m_editor.gridPlace(index.row(), index.column()) : Place{};
}

// ---------------------------------------------------------------- teams overview

int TeamsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_editor.teamsList().size());
}

int TeamsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant TeamsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const palavrine::TeamsRow& row = m_editor.teamsList()[static_cast<std::size_t>(index.row())];
    // The pointer table puts the caption in column 0, the team in 1, the ranking in 2 and the
    // institutions in 3, matching the four columns and the headers.
    const std::string* texts[] = {&row.caption, &row.team, &row.ranking, &row.institutions};
    return cellData(*texts[index.column()], row.colour, role);
}

QVariant TeamsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Column 0 has an empty header above the captions.
    const char* captions[] = {"", "Team", "Ranking", "Institutions"};
    return QString::fromLatin1(captions[section]);
}

Place TeamsListModel::placeAt(const QModelIndex& index) const {
    // The place depends on the row alone, so every column of a row stands for the same place.
    return index.isValid() ? m_editor.teamsListPlace(index.row()) : Place{};
}

// ---------------------------------------------------------------- adjudicators overview

int AdjudicatorsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_editor.adjudicatorsList().size());
}

int AdjudicatorsListModel::columnCount(const QModelIndex& parent) const {
    // A single column holds each row's whole text.
    return parent.isValid() ? 0 : 1;
}

QVariant AdjudicatorsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const palavrine::AdjudicatorsRow& row =
        m_editor.adjudicatorsList()[static_cast<std::size_t>(index.row())];
    return cellData(row.text, row.colour, role);
}

QVariant AdjudicatorsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QStringLiteral("Adjudicators");
}

Place AdjudicatorsListModel::placeAt(const QModelIndex& index) const {
    // As in the teams list, the row alone gives the place.
    return index.isValid() ? m_editor.adjudicatorsListPlace(index.row()) : Place{};
}
