/*
 * Hosts the result-entry dialog for a round, with the rules in the core's results form (m_form):
 * the widgets forward each event to it and redraw from its state. A debates list picks the debate,
 * a 2x2 grid shows its four teams, and the rank, team points, substitute, member list and speaker
 * points fields edit the selected team and speaker. Each handler calls into m_form, then showForm
 * or a narrower refresh, then applyFocus to place the cursor where the form says. Return in the
 * watched fields is caught by eventFilter and handed to the form, never to a dialog button.
 */
#include "form_enter_round_results.h"

#include "ansi_text.h"
#include "model/random_source.h"
#include "model/tournament.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Grid cells map to team indices as row * kGridSide + column, so the four teams fill a 2x2 grid.
constexpr int kGridSide = 2;
// Used both as the text colour of debates that still need entry and of out-of-range speaker
// points.
const QColor kNeedsEntry(190, 52, 52);
const QColor kSelectedCell(255, 236, 179);
const QColor kBrowsedCell(222, 226, 232);
const QColor kOutOfRangeBase(255, 224, 224);
// How long the substitute and speaker points hints stay visible.
constexpr int kHintMilliseconds = 8000;

// Counts both the main Return key and the keypad Enter key.
bool isEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// QString::fromStdString decodes UTF-8; used for text built by the core, while tournament names go
// through fromAnsi.
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QPushButton* dialogButton(const char* objectName, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(objectName));
    // Return belongs to the fields: it must never commit or cancel the round by accident.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

// Buttons start as null and are created in createModeGroup and createButtons, before the tab order
// is set.
TFormEnterRoundResults::TFormEnterRoundResults(palavrine::Tournament& tournament,
                                               palavrine::Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_form(tournament, prompter), m_debatesList(new QListWidget),
      m_showAdjudicators(new QCheckBox), m_teamGrid(new QTableWidget(kGridSide, kGridSide)),
      m_rankEdit(new QLineEdit), m_teamPointsEdit(new QLineEdit), m_substituteBox(new QCheckBox),
      m_teamMembers(new QListWidget), m_speakerPointsEdit(new QLineEdit), m_editMode(new QRadioButton),
      m_browseMode(new QRadioButton), m_randomiseButton(nullptr), m_okButton(nullptr),
      m_cancelButton(nullptr) {
    setWindowTitle(QString::fromLatin1(palavrine::kResultsCaption));

    auto* help = new QLabel(QString::fromLatin1(palavrine::kResultsHelp));
    help->setObjectName(QStringLiteral("HelpLine"));
    help->setWordWrap(true);

    auto* right = new QVBoxLayout;
    right->addWidget(createTeamGroup(), 1);
    right->addWidget(createModeGroup());

    auto* body = new QHBoxLayout;
    body->addWidget(createDebatesGroup(), 2);
    body->addLayout(right, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addLayout(body, 1);
    layout->addWidget(createButtons());
    resize(980, 560);

    // A finished debate leaves the focus in the list: Tab from there goes straight to OK.
    setTabOrder(m_debatesList, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_showAdjudicators);
    setTabOrder(m_showAdjudicators, m_rankEdit);
    setTabOrder(m_rankEdit, m_substituteBox);
    setTabOrder(m_substituteBox, m_teamMembers);
    setTabOrder(m_teamMembers, m_speakerPointsEdit);
    setTabOrder(m_speakerPointsEdit, m_editMode);
    setTabOrder(m_editMode, m_randomiseButton);

    // The form is started before the list and fields are drawn, since both read its debate index
    // and state.
    m_form.start();
    rebuildDebatesList();
    showForm();
}

QWidget* TFormEnterRoundResults::createDebatesGroup() {
    m_debatesList->setObjectName(QStringLiteral("DebatesList"));
    m_debatesList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_debatesList->setMinimumWidth(280);
    connect(m_debatesList, &QListWidget::currentRowChanged, this, &TFormEnterRoundResults::selectDebate);
    // Filtered so Return in the list reaches the form's debatesListReturn.
    m_debatesList->installEventFilter(this);

    m_showAdjudicators->setObjectName(QStringLiteral("ShowAdjudicators"));
    m_showAdjudicators->setText(QString::fromLatin1(palavrine::kShowAdjudicatorsCaption));
    m_showAdjudicators->setChecked(true);
    // Toggling rebuilds the lines with or without adjudicators; rebuildDebatesList keeps the
    // current row.
    connect(m_showAdjudicators, &QCheckBox::toggled, this, [this] { rebuildDebatesList(); });

    auto* group = new QWidget;
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_debatesList, 1);
    layout->addWidget(m_showAdjudicators);
    return group;
}

QWidget* TFormEnterRoundResults::createTeamGroup() {
    m_teamGrid->setObjectName(QStringLiteral("TeamGrid"));
    m_teamGrid->horizontalHeader()->hide();
    m_teamGrid->verticalHeader()->hide();
    m_teamGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_teamGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_teamGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_teamGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // Clicks still emit cellClicked, but the grid never takes keyboard focus, so Tab skips it.
    m_teamGrid->setFocusPolicy(Qt::NoFocus);
    m_teamGrid->setWordWrap(true);
    m_teamGrid->setMinimumHeight(260);
    // All four cells exist from the start, so showGrid can use item() on any of them without
    // checking.
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            m_teamGrid->setItem(row, column, cell);
        }
    connect(m_teamGrid, &QTableWidget::cellClicked, this, &TFormEnterRoundResults::clickTeam);

    m_rankEdit->setObjectName(QStringLiteral("RankEdit"));
    // One place from first to last; any other key is refused as it is typed.
    m_rankEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[1-%1]?").arg(palavrine::kPositions)), m_rankEdit));
    // Filtered so Return is passed to the form's rankReturn.
    m_rankEdit->installEventFilter(this);
    // textEdited fires only for user typing, not for setText in showForm, so redrawing never calls
    // typeRank.
    connect(m_rankEdit, &QLineEdit::textEdited, this, &TFormEnterRoundResults::typeRank);
    m_teamPointsEdit->setObjectName(QStringLiteral("TeamPointsEdit"));
    // Only Return is handled for this field, through eventFilter.
    m_teamPointsEdit->installEventFilter(this);
    m_substituteBox->setObjectName(QStringLiteral("SubstituteBox"));
    m_substituteBox->setText(QString::fromLatin1(palavrine::kSubstituteCaption));
    m_substituteBox->setToolTip(QString::fromLatin1(palavrine::kSubstituteHint));
    m_substituteBox->setToolTipDuration(kHintMilliseconds);
    // clicked, not toggled, so setChecked in showForm does not feed back into the form.
    connect(m_substituteBox, &QCheckBox::clicked, this, &TFormEnterRoundResults::markSubstitute);

    auto* team = new QFormLayout;
    team->addRow(QString::fromLatin1(palavrine::kRankLabel), m_rankEdit);
    team->addRow(QString::fromLatin1(palavrine::kPointsLabel), m_teamPointsEdit);
    team->addRow(m_substituteBox);

    m_teamMembers->setObjectName(QStringLiteral("TeamMembers"));
    m_teamMembers->setMaximumHeight(90);
    // showForm refills this list with signals blocked, so only a user's pick calls selectSpeaker.
    connect(m_teamMembers, &QListWidget::currentRowChanged, this, &TFormEnterRoundResults::selectSpeaker);
    m_speakerPointsEdit->setObjectName(QStringLiteral("SpeakerPointsEdit"));
    m_speakerPointsEdit->installEventFilter(this);
    // Empty or up to three digits; whether the number is in range is shown by
    // showSpeakerPointsRange.
    m_speakerPointsEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_speakerPointsEdit));
    m_speakerPointsEdit->setToolTipDuration(kHintMilliseconds);
    connect(m_speakerPointsEdit, &QLineEdit::textEdited, this, &TFormEnterRoundResults::typeSpeakerPoints);

    auto* speakerRating = new QGroupBox(QString::fromLatin1(palavrine::kSpeakerRatingCaption));
    auto* rating = new QFormLayout(speakerRating);
    rating->addRow(QString::fromLatin1(palavrine::kPointsLabel), m_speakerPointsEdit);

    auto* members = new QVBoxLayout;
    members->addWidget(new QLabel(QString::fromLatin1(palavrine::kTeamMembersLabel)));
    members->addWidget(m_teamMembers);

    auto* fields = new QHBoxLayout;
    fields->addLayout(team, 1);
    fields->addLayout(members, 1);
    fields->addWidget(speakerRating, 1);

    auto* group = new QWidget;
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_teamGrid, 1);
    layout->addLayout(fields);
    return group;
}

QWidget* TFormEnterRoundResults::createModeGroup() {
    m_editMode->setObjectName(QStringLiteral("EditMode"));
    m_editMode->setText(QString::fromLatin1(palavrine::kEditModeCaption));
    m_editMode->setChecked(true);
    m_browseMode->setObjectName(QStringLiteral("BrowseMode"));
    m_browseMode->setText(QString::fromLatin1(palavrine::kBrowseModeCaption));
    // The two buttons are exclusive, so either click toggles the browse button and reaches
    // setBrowsing.
    connect(m_browseMode, &QRadioButton::toggled, this, &TFormEnterRoundResults::setBrowsing);

    m_randomiseButton = dialogButton("ButtonRandomise", palavrine::kRandomiseCaption);
    connect(m_randomiseButton, &QPushButton::clicked, this, &TFormEnterRoundResults::randomise);

    auto* group = new QWidget;
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editMode);
    layout->addWidget(m_browseMode);
    layout->addStretch();
    layout->addWidget(m_randomiseButton);
    return group;
}

QWidget* TFormEnterRoundResults::createButtons() {
    m_okButton = dialogButton("ButtonOk", palavrine::kResultsOkCaption);
    connect(m_okButton, &QPushButton::clicked, this, &TFormEnterRoundResults::commitResults);
    m_cancelButton = dialogButton("ButtonCancel", palavrine::kResultsCancelCaption);
    connect(m_cancelButton, &QPushButton::clicked, this, &TFormEnterRoundResults::reject);

    auto* group = new QWidget;
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_okButton);
    layout->addWidget(m_cancelButton);
    return group;
}

void TFormEnterRoundResults::rebuildDebatesList() {
    const QSignalBlocker blocker(m_debatesList);
    // Keeps the row the user is on; on the first build, with no current row, the form's debate
    // index is used.
    const int row = m_debatesList->currentRow() >= 0 ? m_debatesList->currentRow() : m_form.debateIndex();
    m_debatesList->clear();
    for (const std::string& line : palavrine::debateLines(m_tournament, m_showAdjudicators->isChecked()))
        m_debatesList->addItem(fromUtf8(line));
    // Colours are set after refilling because clear discards the old items with their colours.
    for (int index = 0; index < m_debatesList->count(); ++index)
        showDebateColour(index);
    m_debatesList->setCurrentRow(row);
}

void TFormEnterRoundResults::showDebateColour(int row) {
    QListWidgetItem* item = m_debatesList->item(row);
    // Only rows that have a debate behind them are coloured.
    if (!item || row >= m_tournament.debateCount())
        return;
    const bool needsEntry =
        palavrine::debateNeedsEntry(m_tournament.debates[static_cast<std::size_t>(row)],
                                    m_tournament.speakerPointsMin, m_tournament.speakerPointsMax);
    item->setForeground(needsEntry ? QBrush(kNeedsEntry) : QBrush());
}

void TFormEnterRoundResults::showGrid() {
    const palavrine::Debate* debate = m_form.debate();
    // Team 0 to 3 maps to cell (team / 2, team % 2), e.g. team 3 to row 1, column 1; with no
    // debate every cell is blank.
    for (int team = 0; team < kGridSide * kGridSide; ++team) {
        QTableWidgetItem* cell = m_teamGrid->item(team / kGridSide, team % kGridSide);
        cell->setText(debate ? fromUtf8(palavrine::teamCellText(m_tournament, *debate, team)) : QString());
        const bool selected = debate && team == m_form.teamIndex();
        // Only the selected team's cell is tinted, in a different colour while browsing.
        cell->setBackground(!selected ? QBrush() : QBrush(m_form.browsing() ? kBrowsedCell : kSelectedCell));
    }
}

void TFormEnterRoundResults::showForm() {
    {
        // Blocked so moving the list to the form's debate does not call selectDebate again.
        const QSignalBlocker listBlocker(m_debatesList);
        m_debatesList->setCurrentRow(m_form.debateIndex());
    }
    showGrid();
    m_rankEdit->setText(fromUtf8(m_form.rankText()));
    m_rankEdit->setEnabled(m_form.rankEnabled());
    m_teamPointsEdit->setText(fromUtf8(m_form.teamPointsText()));
    m_teamPointsEdit->setEnabled(m_form.teamPointsEnabled());
    m_substituteBox->setChecked(m_form.substituted());
    m_substituteBox->setEnabled(m_form.substituteEnabled());
    {
        // Refilled with signals blocked, so selectSpeaker is not called for the passing rows.
        const QSignalBlocker membersBlocker(m_teamMembers);
        m_teamMembers->clear();
        for (const std::string& name : m_form.speakerNames())
            m_teamMembers->addItem(fromUtf8(name));
        m_teamMembers->setCurrentRow(m_form.speakerIndex());
    }
    m_teamMembers->setEnabled(m_form.speakersEnabled());
    m_speakerPointsEdit->setText(fromUtf8(m_form.speakerPointsText()));
    // Speaker points can be typed only while a speaker is selected.
    m_speakerPointsEdit->setEnabled(m_form.speakersEnabled() && m_form.speakerIndex() >= 0);
    showSpeakerPointsRange();
    {
        // Both buttons are blocked so setting them from the form does not call setBrowsing.
        const QSignalBlocker editBlocker(m_editMode);
        const QSignalBlocker browseBlocker(m_browseMode);
        m_editMode->setChecked(!m_form.browsing());
        m_browseMode->setChecked(m_form.browsing());
    }
}

void TFormEnterRoundResults::showSpeakerPointsRange() {
    const bool outside = m_form.speakerPointsOutOfRange();
    // The palette is built fresh on each call, so a value back in range drops the warning colours.
    QPalette palette; // no role of its own: the field takes the window's colours
    if (outside) {
        palette.setColor(QPalette::Text, kNeedsEntry);
        palette.setColor(QPalette::Base, kOutOfRangeBase);
    }
    m_speakerPointsEdit->setPalette(palette);
    // The range hint appears as a tooltip only while the value is outside the range.
    m_speakerPointsEdit->setToolTip(outside ? fromUtf8(palavrine::speakerPointsRangeHint(m_tournament))
                                            : QString());
}

void TFormEnterRoundResults::applyFocus() {
    QLineEdit* field = nullptr;
    switch (m_form.focus()) {
    case palavrine::ResultsFocus::Rank:
        field = m_rankEdit;
        break;
    case palavrine::ResultsFocus::TeamPoints:
        field = m_teamPointsEdit;
        break;
    case palavrine::ResultsFocus::SpeakerPoints:
        field = m_speakerPointsEdit;
        break;
    // The list is not a line edit, so it only takes focus and there is nothing to select.
    case palavrine::ResultsFocus::DebatesList:
        m_debatesList->setFocus();
        return;
    }
    field->setFocus();
    // Typing replaces what the field shows, so a value is entered without clearing it first.
    field->selectAll();
}

// Focus is placed after the base class has shown the window.
void TFormEnterRoundResults::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    applyFocus();
}

// Events other than Return, and Return on widgets not listed here, go to the base class unchanged.
bool TFormEnterRoundResults::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnter(event))
        return QDialog::eventFilter(watched, event);
    if (watched == m_rankEdit)
        m_form.rankReturn();
    else if (watched == m_teamPointsEdit)
        m_form.teamPointsReturn();
    else if (watched == m_speakerPointsEdit)
        m_form.speakerPointsReturn();
    else if (watched == m_debatesList)
        m_form.debatesListReturn();
    else
        return QDialog::eventFilter(watched, event);
    showForm();
    // The current debate is recoloured, as the Return may have completed or reopened its entry.
    showDebateColour(m_form.debateIndex());
    applyFocus();
    // Returning true consumes the key, so it never reaches the field or the dialog's buttons.
    return true;
}

void TFormEnterRoundResults::selectDebate(int row) {
    // A row below zero means the list has no current row; the form keeps its debate.
    if (row < 0)
        return;
    m_form.selectDebate(row);
    showForm();
    applyFocus();
}

void TFormEnterRoundResults::clickTeam(int row, int column) {
    // The cell becomes a team index, e.g. row 1, column 0 gives team 2.
    m_form.clickTeam(row * kGridSide + column);
    showForm();
    applyFocus();
}

void TFormEnterRoundResults::selectSpeaker(int row) {
    if (row < 0)
        return;
    m_form.selectSpeaker(row);
    // Only the speaker points field is refreshed; the rest of the form stays as drawn.
    m_speakerPointsEdit->setText(fromUtf8(m_form.speakerPointsText()));
    m_speakerPointsEdit->setEnabled(m_form.speakerIndex() >= 0);
    showSpeakerPointsRange();
}

void TFormEnterRoundResults::setBrowsing(bool browsing) {
    m_form.setBrowsing(browsing);
    showForm();
    applyFocus();
}

void TFormEnterRoundResults::typeRank(const QString& text) {
    m_form.typeRank(text.toStdString());
    // Only the grid is redrawn, since the team cells show the typed rank.
    showGrid();
}

void TFormEnterRoundResults::typeSpeakerPoints(const QString& text) {
    m_form.typeSpeakerPoints(text.toStdString());
    // Team points are reread from the form after each keystroke in speaker points, and the
    // debate's colour is refreshed.
    m_teamPointsEdit->setText(fromUtf8(m_form.teamPointsText()));
    showSpeakerPointsRange();
    showGrid();
    showDebateColour(m_form.debateIndex());
}

void TFormEnterRoundResults::markSubstitute(bool substituted) {
    m_form.setSubstituted(substituted);
    showGrid();
}

void TFormEnterRoundResults::randomise() {
    // When the form randomises nothing, the view stays as it is; otherwise list lines, colours and
    // fields are redrawn.
    if (!m_form.randomise(*m_random))
        return;
    rebuildDebatesList();
    showForm();
}

void TFormEnterRoundResults::commitResults() {
    // When the commit fails, the dialog stays open with its entries.
    if (m_form.commit())
        accept();
}

// Replaces QDialog::reject, so Cancel, Escape and closing the window all ask the form before the
// dialog closes.
void TFormEnterRoundResults::reject() {
    if (m_form.confirmCancel())
        QDialog::reject();
}
