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

bool decodeId(const QMimeData* data, qint32& id) {
    if (data == nullptr || !data->hasFormat(kAdjudicatorMimeType))
        return false;
    QDataStream stream(data->data(kAdjudicatorMimeType));
    stream >> id;
    return stream.status() == QDataStream::Ok;
}

QColor colourOf(palavrine::CellColour colour) {
    const palavrine::Rgb rgb = palavrine::rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

// ---------------------------------------------------------------- named overview

void NamedOverviewModel::reload() {
    beginResetModel();
    endResetModel();
}

void NamedOverviewModel::refreshTexts() {
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, palavrine::kNamedColumns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, palavrine::kNamedColumns - 1);
}

int NamedOverviewModel::rowCount(const QModelIndex& parent) const {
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
        return m_editor.rowClashes(index.row()) ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::ToolTipRole:
        return m_editor.rowClashes(index.row()) ? QVariant(QString::fromLatin1(palavrine::kNameClashHint))
                                                : QVariant();
    case Qt::TextAlignmentRole:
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
        const palavrine::CellColour colour = palavrine::AdjudicatorEditor::rankedColour(index.column());
        return adjudicator < 0 || colour == palavrine::CellColour::Plain ? QVariant()
                                                                         : QVariant(QBrush(colourOf(colour)));
    }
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
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (adjudicatorAt(index) >= 0)
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList RankedOverviewModel::mimeTypes() const {
    return {kAdjudicatorMimeType};
}

QMimeData* RankedOverviewModel::mimeData(const QModelIndexList& indexes) const {
    const int adjudicator = indexes.isEmpty() ? -1 : adjudicatorAt(indexes.front());
    if (adjudicator < 0)
        return nullptr;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(m_editor.adjudicator(adjudicator).id);
    auto* data = new QMimeData;
    data->setData(kAdjudicatorMimeType, bytes);
    return data;
}

bool RankedOverviewModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                          const QModelIndex& parent) const {
    qint32 id = 0;
    return parent.isValid() && decodeId(data, id);
}

bool RankedOverviewModel::dropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                       const QModelIndex& parent) {
    qint32 id = 0;
    if (!parent.isValid() || !decodeId(data, id) || !m_editor.dropOnRankedColumn(id, parent.column()))
        return false;
    emit classChanged();
    return true;
}

// ---------------------------------------------------------------- ranked cells

void RankedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString name = item.text;
    const bool special = index.data(kSpecialNeedsRole).toBool();
    item.text.clear();
    // Background, focus and selection as the style draws them; the text is ours.
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    if (name.isEmpty())
        return;

    painter->save();
    QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
    QFont font = item.font;
    font.setBold(index.data(kSeatedRole).toBool());
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // The pool colours are light: dark text keeps them readable under any desktop theme.
    const bool coloured = index.data(Qt::BackgroundRole).isValid();
    QColor ink = selected   ? option.palette.color(QPalette::HighlightedText)
                 : coloured ? QColor(Qt::black)
                            : option.palette.color(QPalette::Text);
    if (index.data(kAdjudicatorClassRole).toInt() == 0 && !selected)
        ink = option.palette.color(QPalette::Disabled, QPalette::Text);
    if (special) {
        QFont tagFont = font;
        tagFont.setBold(true);
        tagFont.setPointSizeF(font.pointSizeF() * 0.8);
        const QFontMetrics tagMetrics(tagFont);
        const QString tag = QStringLiteral("SN");
        QRect tagRect(0, 0, tagMetrics.horizontalAdvance(tag) + 6, tagMetrics.height());
        tagRect.moveCenter(QPoint(text.right() - tagRect.width() / 2, text.center().y()));
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(240, 240, 40));
        painter->drawRoundedRect(tagRect, 3, 3);
        painter->setFont(tagFont);
        painter->setPen(Qt::black);
        painter->drawText(tagRect, Qt::AlignCenter, tag);
        text.setRight(tagRect.left() - 3);
    }
    painter->setFont(font);
    painter->setPen(ink);
    const QString shown = QFontMetrics(font).elidedText(name, Qt::ElideRight, text.width());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->restore();
}

QSize RankedCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Room for a bold name and the "SN" tag.
    QFont bold = option.font;
    bold.setBold(true);
    const int wanted =
        QFontMetrics(bold).horizontalAdvance(index.data().toString()) +
        (index.data(kSpecialNeedsRole).toBool() ? QFontMetrics(bold).horizontalAdvance("SN") + 16 : 0) + 12;
    size.setWidth(std::max(size.width(), wanted));
    return size;
}
