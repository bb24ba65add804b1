/*
 * Qt item models and a delegate that show the adjudicator editor's data in two tables: a sortable
 * list of named adjudicators, and a grid ranking them by class where names can be dragged between
 * columns. Both models keep no rows of their own; each cell is read from m_editor, and a reload is
 * an empty model reset. A drag carries only the adjudicator id under a private MIME type; a drop
 * asks the editor to move that id into the target column and emits classChanged when the editor
 * accepts. The delegate paints ranked cells with wrapped names and an SN tag, sharing one layout
 * function between painting and sizing so row heights match what is drawn.
 */
#include "adjudicator_models.h"

#include "adjudication/adjudicator_classes.h"
#include "tabroom/adjudicator_editor.h"
#include "tabroom/draw_editor.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QPainter>

namespace {

const QString kAdjudicatorMimeType = QStringLiteral("application/x-palavrine-adjudicator-id");

// Returns false for a missing or foreign payload, or one too short to hold a qint32, so drops from
// other sources are refused.
bool decodeId(const QMimeData* data, qint32& id) {
    if (data == nullptr || !data->hasFormat(kAdjudicatorMimeType))
        return false;
    QDataStream stream(data->data(kAdjudicatorMimeType));
    stream >> id;
    return stream.status() == QDataStream::Ok;
}

constexpr int kMaxNameLines = 3;
constexpr int kCellPadding = 4;

// The name wrapped into the width at blanks and after hyphens, at most three lines; only what still
// does not fit ends in "...".
QStringList wrappedName(const QString& name, const QFontMetrics& metrics, int width) {
    // Words keep their trailing blank or hyphen, and the last character closes the final word:
    // "Anne-Marie Lee" gives "Anne-", "Marie " and "Lee".
    QStringList words;
    qsizetype start = 0;
    for (qsizetype at = 0; at < name.size(); ++at)
        if (name[at] == QLatin1Char(' ') || name[at] == QLatin1Char('-') || at + 1 == name.size()) {
            words << name.mid(start, at + 1 - start);
            start = at + 1;
        }
    QStringList lines;
    for (const QString& word : words) {
        // A word joins the current line when the joined text still fits once trimmed, so a
        // trailing blank never pushes it over; a word wider than the width still gets a line of
        // its own.
        if (!lines.isEmpty() && metrics.horizontalAdvance((lines.back() + word).trimmed()) <= width)
            lines.back() += word;
        else
            lines << word;
    }
    // Lines past the second are glued into the third: five lines become the first two plus one
    // joined line, which elision then cuts.
    if (lines.size() > kMaxNameLines) {
        const QStringList rest = lines.mid(kMaxNameLines - 1);
        lines = lines.mid(0, kMaxNameLines - 1);
        lines << rest.join(QString());
    }
    // Every line is trimmed and elided, so even a lone word wider than the cell ends in an
    // ellipsis.
    for (QString& line : lines)
        line = metrics.elidedText(line.trimmed(), Qt::ElideRight, width);
    return lines;
}

// Everything layoutCell works out for one cell; tagFont is set only when tag is non-empty.
struct CellLayout {
    QFont font;
    QFont tagFont;
    QRect text;
    QRect tag; // empty without special needs
    QStringList lines;
};

// Where the name and the "SN" tag go in a cell of `rect`: the same for drawing and for sizing rows.
CellLayout layoutCell(const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& rect) {
    CellLayout layout;
    layout.font = option.font;
    // Names of adjudicators sitting in a debate are bold, which widens them and can change where
    // they wrap.
    layout.font.setBold(index.data(kSeatedRole).toBool());
    // The text keeps 4 pixels of padding at each side and 2 above and below.
    layout.text = rect.adjusted(kCellPadding, 2, -kCellPadding, -2);
    if (index.data(kSpecialNeedsRole).toBool()) {
        layout.tagFont = layout.font;
        layout.tagFont.setBold(true);
        // The tag uses a bold font at 80% of the name's size and is 6 pixels wider than "SN",
        // centred vertically at the right edge of the text area.
        layout.tagFont.setPointSizeF(layout.font.pointSizeF() * 0.8);
        const QFontMetrics tagMetrics(layout.tagFont);
        layout.tag = QRect(0, 0, tagMetrics.horizontalAdvance(QStringLiteral("SN")) + 6, tagMetrics.height());
        layout.tag.moveCenter(QPoint(layout.text.right() - layout.tag.width() / 2, layout.text.center().y()));
        // The name then stops 3 pixels short of the tag's left edge.
        layout.text.setRight(layout.tag.left() - 3);
    }
    layout.lines = wrappedName(index.data().toString(), QFontMetrics(layout.font), layout.text.width());
    return layout;
}

QColor colourOf(palavrine::CellColour colour) {
    const palavrine::Rgb rgb = palavrine::rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

// ---------------------------------------------------------------- named overview

void NamedOverviewModel::reload() {
    // An empty reset makes every view re-read rows and columns from the editor, which holds the
    // data.
    beginResetModel();
    endResetModel();
}

void NamedOverviewModel::refreshTexts() {
    // No dataChanged is sent for an empty table, where index(0, 0) would be invalid; the headers
    // are refreshed either way.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, palavrine::kNamedColumns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, palavrine::kNamedColumns - 1);
}

int NamedOverviewModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no child rows.
    return parent.isValid() ? 0 : m_editor.rowCount();
}

int NamedOverviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : palavrine::kNamedColumns;
}

QVariant NamedOverviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(m_editor.cellText(index.row(), index.column()));
    case Qt::ForegroundRole:
        // Rows the editor reports as clashing are red in every column, not only the name.
        return m_editor.rowClashes(index.row()) ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::ToolTipRole:
        // The whole text of a cell too narrow for it; for a shared name, why it is red.
        if (m_editor.rowClashes(index.row()) && index.column() == palavrine::kNamedNameColumn)
            return QString::fromLatin1(palavrine::kNameClashHint);
        return QString::fromStdString(m_editor.cellText(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        // Number and ranking columns are right-aligned and the special column centred; the rest
        // take the view's default.
        if (index.column() == palavrine::kNamedNumberColumn ||
            index.column() == palavrine::kNamedRankingColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (index.column() == palavrine::kNamedSpecialColumn)
            return QVariant(Qt::AlignCenter);
        return {};
    default:
        return {};
    }
}

QVariant NamedOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(m_editor.columnHeader(section));
}

void NamedOverviewModel::sort(int column, Qt::SortOrder) {
    emit layoutAboutToBeChanged();
    // Views are told the layout changes around the editor's reordering, then refreshTexts repaints
    // every cell and header, whose texts can change with the sort.
    m_editor.sortBy(column);
    emit layoutChanged();
    refreshTexts();
}

// ---------------------------------------------------------------- ranked overview

void RankedOverviewModel::reload() {
    beginResetModel();
    endResetModel();
}

int RankedOverviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_editor.rankedRowCount();
}

int RankedOverviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : palavrine::kAdjudicatorClasses;
}

int RankedOverviewModel::adjudicatorAt(const QModelIndex& index) const {
    // -1 stands for an empty cell or an invalid index, and every role below treats a negative
    // value as empty.
    return index.isValid() ? m_editor.rankedAdjudicator(index.row(), index.column()) : -1;
}

QVariant RankedOverviewModel::data(const QModelIndex& index, int role) const {
    const int adjudicator = adjudicatorAt(index);
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return adjudicator < 0 ? QString()
                               : QString::fromUtf8(m_editor.adjudicator(adjudicator).name.c_str());
    case Qt::ToolTipRole:
        return adjudicator < 0
                   ? QVariant()
                   : QVariant(QString::fromStdString(m_editor.rankedHint(index.row(), index.column())));
    case Qt::BackgroundRole: {
        // The background is the column's class colour, left unset for empty cells and Plain
        // columns; the delegate reads whether it is set to choose dark text.
        const palavrine::CellColour colour = palavrine::AdjudicatorEditor::rankedColour(index.column());
        return adjudicator < 0 || colour == palavrine::CellColour::Plain ? QVariant()
                                                                         : QVariant(QBrush(colourOf(colour)));
    }
    // The class, seated and special-needs roles feed the delegate's layout and ink.
    case kAdjudicatorClassRole:
        return palavrine::AdjudicatorEditor::rankedColumnClass(index.column());
    case kSeatedRole:
        return adjudicator >= 0 && m_editor.sitsInDebate(adjudicator);
    case kSpecialNeedsRole:
        return adjudicator >= 0 && m_editor.adjudicator(adjudicator).special;
    default:
        return {};
    }
}

QVariant RankedOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(m_editor.rankedHeader(section));
}

Qt::ItemFlags RankedOverviewModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell accepts drops, empty or not, but only filled cells can be dragged.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (adjudicatorAt(index) >= 0)
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList RankedOverviewModel::mimeTypes() const {
    return {kAdjudicatorMimeType};
}

QMimeData* RankedOverviewModel::mimeData(const QModelIndexList& indexes) const {
    // Only the first selected cell is dragged; an empty one yields no payload, so no drag starts.
    const int adjudicator = indexes.isEmpty() ? -1 : adjudicatorAt(indexes.front());
    if (adjudicator < 0)
        return nullptr;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The payload carries the adjudicator's id rather than its index in the editor, and
    // dropOnRankedColumn receives that id.
    stream << qint32(m_editor.adjudicator(adjudicator).id);
    auto* data = new QMimeData;
    data->setData(kAdjudicatorMimeType, bytes);
    return data;
}

bool RankedOverviewModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                          const QModelIndex& parent) const {
    qint32 id = 0;
    // Only the target cell's column matters; the row and the drop position play no part.
    return parent.isValid() && decodeId(data, id);
}

bool RankedOverviewModel::dropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                       const QModelIndex& parent) {
    qint32 id = 0;
    // When the editor refuses the move, no signal is sent and the view sees a failed drop.
    if (!parent.isValid() || !decodeId(data, id) || !m_editor.dropOnRankedColumn(id, parent.column()))
        return false;
    emit classChanged();
    return true;
}

// ---------------------------------------------------------------- ranked cells

void RankedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    // The item's text is cleared so the style paints background, selection and focus but no text
    // of its own.
    initStyleOption(&item, index);
    item.text.clear();
    // Background, focus and selection as the style draws them; the text is ours.
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    // Empty cells get only the styled background.
    if (index.data().toString().isEmpty())
        return;

    const CellLayout layout = layoutCell(option, index, option.rect);
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // The pool colours are light: dark text keeps them readable under any desktop theme.
    const bool coloured = index.data(Qt::BackgroundRole).isValid();
    // Selected cells use the highlight text colour, coloured cells black, and plain cells the
    // theme's text colour.
    QColor ink = selected   ? option.palette.color(QPalette::HighlightedText)
                 : coloured ? QColor(Qt::black)
                            : option.palette.color(QPalette::Text);
    // Names in a class 0 column take the disabled text colour unless the cell is selected.
    if (index.data(kAdjudicatorClassRole).toInt() == 0 && !selected)
        ink = option.palette.color(QPalette::Disabled, QPalette::Text);
    painter->save();
    if (!layout.tag.isEmpty()) {
        painter->setPen(Qt::NoPen);
        // The tag is a yellow rounded box with black text whatever the theme.
        painter->setBrush(QColor(240, 240, 40));
        painter->drawRoundedRect(layout.tag, 3, 3);
        painter->setFont(layout.tagFont);
        painter->setPen(Qt::black);
        painter->drawText(layout.tag, Qt::AlignCenter, QStringLiteral("SN"));
    }
    painter->setFont(layout.font);
    painter->setPen(ink);
    painter->drawText(layout.text, Qt::AlignLeft | Qt::AlignVCenter, layout.lines.join(QLatin1Char('\n')));
    painter->restore();
}

QSize RankedCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // As many lines as the name needs in the column's width (the view passes it when it wraps text).
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // An empty cell counts as one line; others use the same layoutCell as paint, so a bold name or
    // an SN tag that narrows the text is sized as drawn.
    const int lines = index.data().toString().isEmpty()
                          ? 1
                          : static_cast<int>(layoutCell(option, index, option.rect).lines.size());
    // The height is lines times the option font's line spacing plus 8, never below the style's own
    // hint: three lines at a spacing of 15 give 53.
    size.setHeight(std::max(size.height(), lines * QFontMetrics(option.font).lineSpacing() + 8));
    return size;
}
