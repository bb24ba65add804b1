/*
 * Builds the draw editor dialog around one palavrine::DrawEditor, which three table models share:
 * a debates grid and lists of teams and adjudicators, each on its own tab. The round is changed by
 * dragging between cells or through right-click menus. After any edit, a model's roundEdited
 * signal or a menu choice that reports a change calls showRound, which reloads all three models so
 * the views agree. prepare() must run before each showing because it rebuilds the editor's round
 * and resets the motion, the first checkbox, the page and the status line. OK writes the motion
 * into the editor and asks it to confirm the save.
 */
#include "form_next_debates.h"

#include "ansi_text.h"
#include "draw_editor_models.h"

#include "model/tournament.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Upper bound, in characters, for the motion line edit.
constexpr int kMotionLimit = 500;

} // namespace

// The models keep the editor they are given, so m_editor must stay declared before them: members
// are initialized in declaration order.
TFormNextDebates::TFormNextDebates(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                                   QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_prompter(&prompter), m_editor(tournament),
      m_gridModel(new DrawGridModel(m_editor, this)), m_teamsModel(new TeamsListModel(m_editor, this)),
      m_adjudicatorsModel(new AdjudicatorsListModel(m_editor, this)) {
    setObjectName(QStringLiteral("FormNextDebates"));
    setWindowTitle(QString::fromLatin1(palavrine::kDrawEditorCaption));

    m_grid = createView(m_gridModel, "DebatesGrid");
    // The grid selects single cells, because each cell is a separate place in a debate.
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_teamsList = createView(m_teamsModel, "TeamsList");
    m_adjudicatorsList = createView(m_adjudicatorsModel, "AdjudicatorsList");
    // The lists show one entry per row, so a selection takes the whole row and the last column
    // fills the remaining width.
    for (QTableView* list : {m_teamsList, m_adjudicatorsList}) {
        list->setShowGrid(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->horizontalHeader()->setStretchLastSection(true);
    }
    // Only the grid and the adjudicator list get right-click menus; the teams list is changed by
    // dragging alone.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showPopup(m_grid, m_gridModel, at); });
    connect(m_adjudicatorsList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showPopup(m_adjudicatorsList, m_adjudicatorsModel, at); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_adjudicatorsList->setContextMenuPolicy(Qt::CustomContextMenu);

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("Pages"));
    m_pages->addTab(m_grid, QString::fromLatin1(palavrine::kRoundOverviewPage));
    m_pages->addTab(m_teamsList, QString::fromLatin1(palavrine::kTeamsOverviewPage));
    m_pages->addTab(m_adjudicatorsList, QString::fromLatin1(palavrine::kAdjudicatorsOverviewPage));

    m_motion = new QLineEdit;
    m_motion->setObjectName(QStringLiteral("MotionEdit"));
    // One line: the debates file keeps the motion on its first line.
    m_motion->setMaxLength(kMotionLimit);
    m_dropStatus = new QLabel;
    m_dropStatus->setObjectName(QStringLiteral("DropStatus"));
    // Drag events arrive at a view's viewport, not at the view, so the filter is installed on the
    // viewports and eventFilter maps each one back to its model.
    for (QTableView* view : {m_grid, m_teamsList, m_adjudicatorsList})
        view->viewport()->installEventFilter(this);

    auto* motion = new QHBoxLayout;
    motion->addWidget(new QLabel(QStringLiteral("Motion:")));
    motion->addWidget(m_motion, 1);

    m_automaticAdjudicators = new QCheckBox(QString::fromLatin1(palavrine::kAutomaticAdjudicatorsCaption));
    m_automaticAdjudicators->setObjectName(QStringLiteral("AutomaticAdjudicatorsBox"));
    // The option lives in the editor. prepare() sets the box from the editor with signals blocked,
    // so only user clicks reach this handler.
    connect(m_automaticAdjudicators, &QCheckBox::toggled, this,
            [this](bool checked) { m_editor.automaticAdjudicators = checked; });
    m_avoidCollisions = new QCheckBox(QString::fromLatin1(palavrine::kAvoidCollisionsCaption));
    m_avoidCollisions->setObjectName(QStringLiteral("AvoidCollisionsBox"));
    // Unlike the first option, this one is read once here and afterwards changed only by the user
    // or by setAvoidCollisions.
    m_avoidCollisions->setChecked(m_editor.avoidCollisions);
    connect(m_avoidCollisions, &QCheckBox::toggled, this,
            [this](bool checked) { m_editor.avoidCollisions = checked; });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    // OK goes through saveRound, which accepts only when the editor confirms the save.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormNextDebates::saveRound);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* options = new QVBoxLayout;
    options->addWidget(m_automaticAdjudicators);
    options->addWidget(m_avoidCollisions);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(options, 1);
    bottom->addWidget(buttons, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(createColourKey());
    layout->addWidget(m_dropStatus);
    layout->addLayout(motion);
    layout->addLayout(bottom);
    // Starting size only; showEvent may widen the window to fit the grid.
    resize(1180, 560);

    // Any model edit, such as a drop, refreshes every view, because all three show the same round.
    for (DrawEditorModel* model :
         {static_cast<DrawEditorModel*>(m_gridModel), static_cast<DrawEditorModel*>(m_teamsModel),
          static_cast<DrawEditorModel*>(m_adjudicatorsModel)})
        connect(model, &DrawEditorModel::roundEdited, this, &TFormNextDebates::showRound);
}

TFormNextDebates::~TFormNextDebates() = default;

DrawEditorModel* TFormNextDebates::gridModel() const {
    return m_gridModel;
}

DrawEditorModel* TFormNextDebates::teamsModel() const {
    return m_teamsModel;
}

DrawEditorModel* TFormNextDebates::adjudicatorsModel() const {
    return m_adjudicatorsModel;
}

// Each colour-key entry becomes a chip. Its stretch factor is the length of its text, so longer
// explanations get more of the row: entries of 10 and 30 characters share the width 1:3.
QWidget* TFormNextDebates::createColourKey() {
    auto* key = new QWidget;
    key->setObjectName(QStringLiteral("ColourKey"));
    auto* row = new QHBoxLayout(key);
    row->setContentsMargins(0, 0, 0, 0);
    for (const palavrine::ColourKeyEntry& entry : palavrine::colourKey()) {
        const palavrine::Rgb rgb = palavrine::rgbOf(entry.colour);
        auto* chip = new QLabel(QString::fromStdString(entry.text));
        chip->setWordWrap(true);
        // The fixed colours are light: dark text keeps them readable under any desktop theme.
        chip->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(%1, %2, %3); color: black; "
                                           "padding: 2px 6px; }")
                                .arg(rgb.red)
                                .arg(rgb.green)
                                .arg(rgb.blue));
        row->addWidget(chip, static_cast<int>(entry.text.size()));
    }
    return key;
}

QTableView* TFormNextDebates::createView(DrawEditorModel* model, const char* objectName) {
    auto* view = new QTableView;
    view->setObjectName(QString::fromLatin1(objectName));
    view->setModel(model);
    // No typing into cells: changes come only from drag and drop or the menus.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    // Rows are the font height plus 6 pixels, keeping single-line rows compact.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setWordWrap(false);
    // Drops land on a cell, never between rows: every drop is an exchange or a join.
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->setDragDropMode(QAbstractItemView::DragDrop);
    // Overwrite mode makes a drop target the item under the cursor instead of a gap between rows.
    view->setDragDropOverwriteMode(true);
    view->setDefaultDropAction(Qt::MoveAction);
    view->setDropIndicatorShown(true);
    return view;
}

void TFormNextDebates::prepare() {
    // The editor is rebuilt first because every widget below reads its state.
    m_editor.prepare();
    m_motion->setText(fromAnsi(m_editor.motion));
    {
        // Blocking stops the toggled handler from writing the value straight back into the editor.
        const QSignalBlocker blocker(m_automaticAdjudicators);
        m_automaticAdjudicators->setChecked(m_editor.automaticAdjudicators);
    }
    m_automaticAdjudicators->setEnabled(m_editor.automaticAdjudicatorsEnabled);
    m_pages->setCurrentIndex(0);
    m_dropStatus->clear();
    // The models reload only now, after the editor holds the new round.
    showRound();
    m_motion->setFocus();
}

void TFormNextDebates::setAvoidCollisions(bool avoid) {
    m_avoidCollisions->setChecked(avoid);
    m_editor.avoidCollisions = avoid;
}

void TFormNextDebates::showRound() {
    m_gridModel->reload();
    m_teamsModel->reload();
    m_adjudicatorsModel->reload();
    // Columns are sized after the reload so they fit the new names.
    m_grid->resizeColumnsToContents();
    m_teamsList->resizeColumnsToContents();
}

void TFormNextDebates::showEvent(QShowEvent* event) {
    // The base call runs first so the grid has its laid-out width before it is measured.
    QDialog::showEvent(event);
    // This is how many pixels the grid lacks to show every column: the header length plus both
    // frames plus a vertical scroll bar, minus the current width. With a header of 1300, frames of
    // 1, a scroll bar of 17 and a grid of 1100, 219 pixels are missing. A window of 1180 then
    // grows to 1399, or to the screen width if that is smaller.
    const int missing = m_grid->horizontalHeader()->length() + 2 * m_grid->frameWidth() +
                        m_grid->verticalScrollBar()->sizeHint().width() - m_grid->width();
    const int fitting = std::min(width() + missing, screen()->availableGeometry().width());
    // The window only grows; a grid that already fits leaves it unchanged.
    if (fitting > width())
        resize(fitting, height());
}

bool TFormNextDebates::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The status line is refreshed on every enter and move as well as on the drop, so it describes
    // the cell under the cursor right now.
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        const std::pair<QTableView*, DrawEditorModel*> views[] = {
            {m_grid, m_gridModel}, {m_teamsList, m_teamsModel}, {m_adjudicatorsList, m_adjudicatorsModel}};
        const auto* drag = static_cast<QDropEvent*>(event);
        for (const auto& [view, model] : views)
            if (watched == view->viewport())
                m_dropStatus->setText(
                    model->dropRefusal(drag->mimeData(), view->indexAt(drag->position().toPoint())));
    }
    // The event is always passed on, so the view still performs or refuses the drag itself.
    return QDialog::eventFilter(watched, event);
}

void TFormNextDebates::showPopup(QTableView* view, DrawEditorModel* model, const QPoint& at) {
    const QModelIndex index = view->indexAt(at);
    // A click outside any cell, or a place the editor offers no entries for, opens no menu.
    if (!index.isValid())
        return;
    const palavrine::Popup popup = m_editor.popup(model->placeAt(index));
    if (popup.entries.empty())
        return;
    QMenu menu(this);
    for (std::size_t entry = 0; entry < popup.entries.size(); ++entry) {
        const palavrine::PopupEntry& item = popup.entries[entry];
        QAction* action = item.separator ? menu.addSeparator() : menu.addAction(QString::fromUtf8(item.text));
        action->setEnabled(item.enabled);
        // Separators take a slot too, so the stored number is the entry's index in popup.entries,
        // which is what choose expects.
        action->setData(static_cast<int>(entry));
    }
    // exec blocks until the menu closes and returns null when it is dismissed without a choice.
    const QAction* chosen = menu.exec(view->viewport()->mapToGlobal(at));
    // The views reload only when choose reports that the round changed.
    if (chosen != nullptr && m_editor.choose(popup, chosen->data().toInt()))
        showRound();
}

void TFormNextDebates::saveRound() {
    // The motion is copied before confirming so that the save includes it. If confirm fails, the
    // dialog stays open with the motion kept.
    m_editor.motion = toAnsi(m_motion->text());
    if (m_editor.confirm(*m_prompter))
        accept();
}
