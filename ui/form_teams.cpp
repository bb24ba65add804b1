/*
 * Edits the tournament's teams through a core form object, m_form, that holds the rows, the
 * selection and the edit state; the widgets only mirror it. A table lists one row per team, and a
 * side panel edits a team's details only while the form enables them. Each action goes to m_form
 * first, then rows, details or buttons are redrawn from it, and QSignalBlocker keeps these redraws
 * from firing the action slots again. The event filter asks the form where Enter sends the focus,
 * records Backspace and Delete for the institution completion, and reports leaving an institution
 * box. A second page of the stacked widget shows the selected team's debates, and OK accepts only
 * after the form's confirm succeeds.
 */
#include "form_teams.h"

#include "utf8_limit_validator.h"

#include "model/records.h"
#include "model/tournament.h"
#include "registration/data_import.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using palavrine::TeamColumn;
using palavrine::TeamsFocus;

namespace {

// Marks a team name that another team also uses, both in the table and in the name field.
const QColor kClashColour(200, 0, 0);

QString fromUtf8(const std::string& text) {
    // The form's strings are UTF-8; QString::fromStdString decodes UTF-8 and toStdString encodes
    // it, so text round-trips without loss.
    return QString::fromStdString(text);
}

std::string toUtf8(const QString& text) {
    return text.toStdString();
}

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Non-key events are rejected before the cast; Return and keypad Enter both count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QPushButton* commandButton(const char* objectName, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(objectName));
    // A focused button is never made the default, so Enter in the fields does not click it.
    button->setAutoDefault(false);
    return button;
}

void showClash(QWidget* field, bool clash) {
    QPalette palette = field->palette();
    // Without a clash the application's normal text colour is put back, which undoes an earlier
    // red.
    palette.setColor(QPalette::Text, clash ? kClashColour : QApplication::palette().color(QPalette::Text));
    field->setPalette(palette);
}

} // namespace

TFormTeams::TFormTeams(palavrine::Tournament& tournament, palavrine::Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_prompter(prompter), m_form(tournament, prompter) {
    setObjectName(QStringLiteral("FormTeams"));
    setWindowTitle(QString::fromLatin1(palavrine::kTeamsCaption));

    m_notice = new QLabel(QString::fromLatin1(palavrine::kTeamsDrawnNotice));
    m_notice->setObjectName(QStringLiteral("DrawnNotice"));
    // The notice is bold, and showButtons shows it only while the form reports the round as drawn.
    QFont bold = m_notice->font();
    bold.setBold(true);
    m_notice->setFont(bold);
    m_errorPanel = new QLabel;
    m_errorPanel->setObjectName(QStringLiteral("ErrorPanel"));
    m_errorPanel->setFont(bold);
    m_errorPanel->setStyleSheet(QStringLiteral("color: white; background: rgb(200, 0, 0); padding: 4px;"));
    // Stays hidden until showButtons finds an integrity error.
    m_errorPanel->hide();

    m_pages = new QStackedWidget;
    // Page 0 is the team list and page 1 the history; ButtonShowDebatesClick and
    // ButtonCloseHistoryClick switch between them by these indices.
    m_pages->addWidget(createListPage());
    m_pages->addWidget(createHistoryPage());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    // Enter belongs to the fields' own flow, never to OK.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    // OK goes through ButtonOkClick, which accepts only after the form confirms.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormTeams::ButtonOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(createDetailsGroup());
    side->addWidget(createCommandButtons());
    side->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(m_pages, 1);
    body->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_errorPanel);
    layout->addWidget(m_notice);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    // The menu receives two callbacks: one asks the form whether importing is allowed, and one
    // runs an import of the chosen source.
    m_importMenu = createImportMenu(
        this, [this] { return m_form.importEnabled(); }, [this](ImportSource source) { runImport(source); });

    // Tab runs from the list through the detail fields in their on-screen order and ends on the
    // add button.
    setTabOrder(m_list, m_name);
    setTabOrder(m_name, m_institution);
    setTabOrder(m_institution, m_institution2);
    setTabOrder(m_institution2, m_esl);
    setTabOrder(m_esl, m_special);
    setTabOrder(m_special, m_members);
    setTabOrder(m_members, m_memberName);
    setTabOrder(m_memberName, m_addButton);

    // Room for long names beside the details; never more than the screen has.
    const QRect screen = this->screen()->availableGeometry();
    // On a 1280×800 screen this gives 1280×720; on a larger one, 1320×720.
    resize(std::min(1320, screen.width()), std::min(720, screen.height()));
    showAll();
    // focusName does nothing unless the form enables the details.
    focusName();
}

// Hidden while the form still exists: losing the focus makes the institution fields report their text.
TFormTeams::~TFormTeams() {
    hide();
}

QWidget* TFormTeams::createListPage() {
    m_list = new QTableWidget(0, palavrine::kTeamColumnCount);
    m_list->setObjectName(QStringLiteral("TeamList"));
    QStringList captions;
    for (const char* caption : palavrine::kTeamColumnCaptions)
        captions << QString::fromLatin1(caption);
    m_list->setHorizontalHeaderLabels(captions);
    m_list->verticalHeader()->setVisible(false);
    // Each row is the font's line height plus 6 pixels.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    QHeaderView* header = m_list->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    const QFontMetrics metrics = m_list->fontMetrics();
    // The number column fits "(512)" with padding, and the name and institution columns fit 20 and
    // 17 M widths. The loop stops one column short of the last, so the trailing 0 is never applied
    // and the last column stretches instead.
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("(512)")) + 16,
                          metrics.horizontalAdvance(QLatin1Char('M')) * 20,
                          metrics.horizontalAdvance(QLatin1Char('M')) * 17,
                          metrics.horizontalAdvance(QStringLiteral("SL")) + 20,
                          metrics.horizontalAdvance(QStringLiteral("SN")) + 20,
                          metrics.horizontalAdvance(QStringLiteral("Rank")) + 20,
                          0};
    for (int column = 0; column + 1 < palavrine::kTeamColumnCount; ++column)
        m_list->setColumnWidth(column, widths[column]);
    header->setStretchLastSection(true);
    m_list->setMinimumWidth(640);
    // Enter in the list moves to the name field; see eventFilter.
    m_list->installEventFilter(this);
    // The form sorts its rows, and the whole table is redrawn because every row may have moved.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        m_form.sortBy(static_cast<TeamColumn>(column));
        showRows();
    });
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &TFormTeams::TeamListSelectionChange);
    return m_list;
}

QWidget* TFormTeams::createHistoryPage() {
    m_history = new QPlainTextEdit;
    m_history->setObjectName(QStringLiteral("HistoryText"));
    m_history->setReadOnly(true);
    // No wrapping and a fixed-width font keep the columns of the history lines aligned.
    m_history->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_history->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* close = commandButton("ButtonCloseHistory", palavrine::kCloseHistoryCaption);
    connect(close, &QPushButton::clicked, this, &TFormTeams::ButtonCloseHistoryClick);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(close);
    layout->addLayout(top);
    layout->addWidget(m_history, 1);
    return page;
}

QComboBox* TFormTeams::createInstitutionBox(const char* objectName, int which) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(objectName));
    box->setEditable(true);
    // Typed text is never added to the items; the drop-down lists only the form's known
    // institutions.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The completion is the editor's own: exact letters, the first known institution, not after Backspace.
    box->setCompleter(nullptr);
    box->setValidator(new Utf8LimitValidator(palavrine::kTeamTextLimit, box));
    box->setMinimumContentsLength(24);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box holds the focus and hands keys to its line edit directly: both are watched.
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
    // textEdited fires only for typing, never for setEditText or setText in the redraws; `which`
    // is 0 for the first box and 1 for the second.
    connect(box->lineEdit(), &QLineEdit::textEdited, this,
            [this, which](const QString& text) { InstitutionEdited(which, text); });
    connect(box, &QComboBox::textActivated, this, [this, which](const QString& text) {
        if (!m_form.detailsEnabled())
            return;
        // Passes true, the value InstitutionEdited uses after Backspace or Delete, where the
        // editor does not complete.
        m_form.typeInstitution(which, toUtf8(text), true);
        // detailsEnabled is checked first, and the code relies on it meaning a team is selected,
        // so front() has a row.
        showRow(m_form.selectedRows().front());
    });
    return box;
}

QWidget* TFormTeams::createDetailsGroup() {
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("EditName"));
    m_name->setValidator(new Utf8LimitValidator(palavrine::kTeamTextLimit, m_name));
    m_name->installEventFilter(this);
    connect(m_name, &QLineEdit::textEdited, this, &TFormTeams::NameChange);
    m_institution = createInstitutionBox("Institution", 0);
    m_institution2 = createInstitutionBox("Institution2", 1);

    m_esl = new QCheckBox;
    m_esl->setObjectName(QStringLiteral("SecondLanguage"));
    // clicked is not emitted by setChecked in showDetails, so redrawing does not write the value
    // back.
    connect(m_esl, &QCheckBox::clicked, this, [this](bool checked) {
        if (!m_form.detailsEnabled())
            return;
        m_form.setEsl(checked);
        showRow(m_form.selectedRows().front());
    });
    m_special = new QCheckBox;
    m_special->setObjectName(QStringLiteral("SpecialNeeds"));
    connect(m_special, &QCheckBox::clicked, this, [this](bool checked) {
        if (!m_form.detailsEnabled())
            return;
        m_form.setSpecial(checked);
        showRow(m_form.selectedRows().front());
    });
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("Totals"));

    m_members = new QListWidget;
    m_members->setObjectName(QStringLiteral("MemberList"));
    // The member list is at most five text lines high.
    m_members->setMaximumHeight(m_members->fontMetrics().height() * 5);
    // showMembers blocks this signal while it refills the list, so only a user's pick reaches
    // MemberListClick.
    connect(m_members, &QListWidget::currentRowChanged, this, &TFormTeams::MemberListClick);
    m_memberName = new QLineEdit;
    m_memberName->setObjectName(QStringLiteral("MemberName"));
    m_memberName->setValidator(new Utf8LimitValidator(palavrine::kTeamTextLimit, m_memberName));
    m_memberName->installEventFilter(this);
    connect(m_memberName, &QLineEdit::textEdited, this, &TFormTeams::MemberNameChange);
    m_memberPoints = new QLabel;
    m_memberPoints->setObjectName(QStringLiteral("MemberPoints"));

    auto* group = new QGroupBox(QString::fromLatin1(palavrine::kTeamDataGroup));
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Name:"), m_name);
    form->addRow(QStringLiteral("Institution:"), m_institution);
    form->addRow(QStringLiteral("Institution 2:"), m_institution2);
    form->addRow(QStringLiteral("2nd language:"), m_esl);
    form->addRow(QStringLiteral("'Special needs':"), m_special);
    form->addRow(QStringLiteral("Total rank/speaker:"), m_totals);
    form->addRow(QStringLiteral("Members:"), m_members);
    form->addRow(QStringLiteral("Member name:"), m_memberName);
    form->addRow(QStringLiteral("Member points:"), m_memberPoints);
    // Kept so showDetails can enable or disable the whole panel at once.
    m_details = group;
    return group;
}

QWidget* TFormTeams::createCommandButtons() {
    m_addButton = commandButton("ButtonAddTeam", palavrine::kAddTeamCaption);
    m_removeButton = commandButton("ButtonRemove", palavrine::kRemoveSelectedCaption);
    m_activationButton = commandButton("ButtonActivation", palavrine::kDeactivateSelectedCaption);
    m_showDebatesButton = commandButton("ButtonShowDebates", palavrine::kShowDebatesCaption);
    m_importButton = commandButton("ButtonImport", palavrine::kImportDataCaption);
    connect(m_addButton, &QPushButton::clicked, this, &TFormTeams::ButtonAddTeamClick);
    connect(m_removeButton, &QPushButton::clicked, this, &TFormTeams::ButtonRemoveClick);
    connect(m_activationButton, &QPushButton::clicked, this, &TFormTeams::ButtonActivationClick);
    connect(m_showDebatesButton, &QPushButton::clicked, this, &TFormTeams::ButtonShowDebatesClick);
    connect(m_importButton, &QPushButton::clicked, this, &TFormTeams::ButtonImportClick);

    auto* buttons = new QWidget;
    auto* grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_addButton, 0, 0);
    grid->addWidget(m_removeButton, 0, 1);
    grid->addWidget(m_activationButton, 1, 0);
    grid->addWidget(m_importButton, 1, 1);
    grid->addWidget(m_showDebatesButton, 2, 0, 1, 2);
    return buttons;
}

// ---------------------------------------------------------------- showing the form

void TFormTeams::showAll() {
    // Redraws the institution drop-downs as well as the rows, for use after the form is filled
    // anew, as in the constructor and after an import.
    showInstitutionLists();
    showRows();
}

void TFormTeams::showRows() {
    {
        // Blocked while rows are added or removed, because removing selected rows changes the
        // selection and would call TeamListSelectionChange. Selection and details are drawn from
        // the form after the block ends.
        const QSignalBlocker blocker(m_list);
        m_list->setRowCount(m_form.rowCount());
        for (int row = 0; row < m_form.rowCount(); ++row)
            showRow(row);
    }
    showSelectionInList();
    showDetails();
}

void TFormTeams::showRow(int row) {
    const bool active = m_form.rowActive(row);
    const bool clash = m_form.nameClashes(row);
    for (int column = 0; column < palavrine::kTeamColumnCount; ++column) {
        const auto kind = static_cast<TeamColumn>(column);
        QTableWidgetItem* item = m_list->item(row, column);
        // Items are created on a cell's first draw; later redraws reuse them.
        if (!item) {
            item = new QTableWidgetItem;
            m_list->setItem(row, column, item);
        }
        item->setText(fromUtf8(m_form.cell(row, kind)));
        // Long names and institutions may be cut at the column's edge; the whole text is a hover away.
        if (kind == TeamColumn::Name || kind == TeamColumn::Institutions || kind == TeamColumn::Members)
            item->setToolTip(item->text());
        if (kind == TeamColumn::Number || kind == TeamColumn::Rank || kind == TeamColumn::SL ||
            kind == TeamColumn::SN)
            item->setTextAlignment(Qt::AlignCenter);
        // Inactive teams are drawn in the disabled text colour; in the name column a clash
        // overrides this with red.
        QColor colour =
            QApplication::palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        if (kind == TeamColumn::Name && clash)
            colour = kClashColour;
        item->setForeground(colour);
    }
}

void TFormTeams::showSelectionInList() {
    // Blocked so that clearing and reselecting do not call TeamListSelectionChange, which would
    // write a half-built selection back into the form.
    const QSignalBlocker blocker(m_list);
    m_list->clearSelection();
    QItemSelection selection;
    for (int row : m_form.selectedRows())
        selection.select(m_list->model()->index(row, 0),
                         m_list->model()->index(row, palavrine::kTeamColumnCount - 1));
    // Each selected row is selected across all columns, from the first to the last.
    m_list->selectionModel()->select(selection, QItemSelectionModel::Select);
    if (!m_form.selectedRows().empty()) {
        const int row = m_form.selectedRows().front();
        // NoUpdate makes the first selected row current without changing the selection, and
        // scrollTo brings that row into view.
        m_list->selectionModel()->setCurrentIndex(m_list->model()->index(row, 0),
                                                  QItemSelectionModel::NoUpdate);
        m_list->scrollTo(m_list->model()->index(row, 0));
    }
}

void TFormTeams::showDetails() {
    const bool single = m_form.detailsEnabled();
    // The panel is enabled only when the form enables the details; the fields are still filled, so
    // with no single team they show whatever the form reports.
    m_details->setEnabled(single);
    m_name->setText(fromUtf8(m_form.name()));
    for (int which = 0; which < 2; ++which) {
        const QSignalBlocker blocker(institutionBox(which));
        institutionBox(which)->setEditText(fromUtf8(m_form.institution(which)));
    }
    m_esl->setChecked(m_form.esl());
    m_special->setChecked(m_form.special());
    m_totals->setText(fromUtf8(m_form.totals()));
    showMembers();
    showNameClash();
    showButtons();
}

void TFormTeams::showMembers() {
    {
        const QSignalBlocker blocker(m_members);
        m_members->clear();
        for (const std::string& member : m_form.memberNames())
            m_members->addItem(fromUtf8(member));
        // setCurrentRow runs only when the list has items; signals are still blocked, so
        // MemberListClick does not take the focus.
        if (m_members->count() > 0)
            m_members->setCurrentRow(m_form.selectedMember());
    }
    m_memberName->setText(fromUtf8(m_form.memberName()));
    m_memberPoints->setText(fromUtf8(m_form.memberPoints()));
}

void TFormTeams::showInstitutionLists() {
    for (int which = 0; which < 2; ++which) {
        QComboBox* box = institutionBox(which);
        const QSignalBlocker blocker(box);
        // clear() also empties the edit text, so the typed text is saved first.
        // setCurrentIndex(-1) leaves no item chosen, and the text is then put back exactly as
        // typed, for example "Cam" stays "Cam" even after "Cambridge" joins the list.
        const QString text = box->currentText();
        box->clear();
        for (const std::string& institution : m_form.knownInstitutions())
            box->addItem(fromUtf8(institution));
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

void TFormTeams::showButtons() {
    // Remove and activation need both the form's permission and at least one selected row.
    m_removeButton->setEnabled(m_form.removeEnabled() && !m_form.selectedRows().empty());
    m_activationButton->setEnabled(m_form.activationEnabled() && !m_form.selectedRows().empty());
    m_activationButton->setText(fromUtf8(m_form.activationCaption()));
    m_showDebatesButton->setEnabled(m_form.detailsEnabled());
    m_notice->setVisible(m_form.drawn());
    // The integrity error is worked out from the tournament on every redraw; an empty text hides
    // the panel.
    const std::string error = palavrine::teamIntegrityError(m_tournament);
    m_errorPanel->setText(fromUtf8(error));
    m_errorPanel->setVisible(!error.empty());
}

void TFormTeams::showNameClash() {
    // The && short-circuits, so front() is reached only when the details are enabled.
    const bool clash = m_form.detailsEnabled() && m_form.nameClashes(m_form.selectedRows().front());
    showClash(m_name, clash);
    m_name->setToolTip(clash ? QStringLiteral("Another team has this name.") : QString());
}

void TFormTeams::focusName() {
    if (!m_form.detailsEnabled())
        return;
    m_name->setFocus();
    m_name->selectAll();
}

void TFormTeams::focusMemberName() {
    m_memberName->setFocus();
    m_memberName->selectAll();
}

void TFormTeams::moveFocus(TeamsFocus focus) {
    switch (focus) {
    case TeamsFocus::Name:
        focusName();
        break;
    case TeamsFocus::Institution:
        m_institution->setFocus();
        m_institution->lineEdit()->selectAll();
        // Clearing the flag lets the next typing in the box be completed again.
        m_afterBackspace = false;
        break;
    case TeamsFocus::MemberName:
        focusMemberName();
        break;
    }
}

// ---------------------------------------------------------------- the user's actions

void TFormTeams::TeamListSelectionChange() {
    std::vector<int> rows;
    // Collects every row the selection model reports as selected and hands them to the form, which
    // decides whether the details apply.
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    m_form.select(rows);
    showDetails();
    // While the list has the focus, as during keyboard or mouse moves through it, the focus stays
    // there; otherwise it jumps to the name.
    if (m_form.detailsEnabled() && !m_list->hasFocus())
        focusName();
}

void TFormTeams::NameChange(const QString& text) {
    if (!m_form.detailsEnabled())
        return;
    m_form.setName(toUtf8(text));
    // A clash shows on every row that has the name, the one it was typed away from included.
    for (int row = 0; row < m_form.rowCount(); ++row)
        showRow(row);
    showNameClash();
    // The error panel and the buttons may change with the name, so they are redrawn too.
    showButtons();
}

void TFormTeams::InstitutionEdited(int which, const QString& text) {
    if (!m_form.detailsEnabled())
        return;
    // The form returns the text it stores, which can be longer than the typed text when it
    // completes. Typing "Cam" that becomes "Cambridge" sets the full text and calls
    // setSelection(3, 6), which highlights "bridge" so the next keystroke replaces it.
    const QString stored = fromUtf8(m_form.typeInstitution(which, toUtf8(text), m_afterBackspace));
    if (stored != text) {
        QLineEdit* edit = institutionBox(which)->lineEdit();
        edit->setText(stored);
        edit->setSelection(static_cast<int>(text.size()), static_cast<int>(stored.size() - text.size()));
    }
    showRow(m_form.selectedRows().front());
    showButtons();
}

void TFormTeams::MemberNameChange(const QString& text) {
    if (!m_form.detailsEnabled())
        return;
    m_form.setMemberName(toUtf8(text));
    // Only that member's item is re-texted, which keeps the list's current row.
    if (QListWidgetItem* item = m_members->item(m_form.selectedMember()))
        item->setText(text);
    showRow(m_form.selectedRows().front());
    showButtons();
}

void TFormTeams::MemberListClick(int index) {
    // A negative index arrives when the list has no current row; nothing is selected then.
    if (index < 0)
        return;
    m_form.selectMember(index);
    m_memberName->setText(fromUtf8(m_form.memberName()));
    m_memberPoints->setText(fromUtf8(m_form.memberPoints()));
    focusMemberName();
}

void TFormTeams::ButtonAddTeamClick() {
    // The form may refuse the add; nothing is redrawn then.
    if (!m_form.addTeam())
        return;
    showRows();
    focusName();
}

void TFormTeams::ButtonRemoveClick() {
    // The rows are redrawn only when the form reports a removal.
    if (m_form.removeSelected())
        showRows();
}

void TFormTeams::ButtonActivationClick() {
    // Toggling changes rows and captions, so everything is redrawn.
    m_form.toggleActivation();
    showRows();
}

void TFormTeams::ButtonShowDebatesClick() {
    const std::vector<std::string> lines = m_form.historyLines();
    QStringList text;
    for (const std::string& line : lines)
        text << fromUtf8(line);
    m_history->setPlainText(text.join(QLatin1Char('\n')));
    // Switches to the history page, which replaces the list until it is closed.
    m_pages->setCurrentIndex(1);
    // Reading the other rounds brought the round back from its copy: show it again.
    showRows();
}

void TFormTeams::ButtonCloseHistoryClick() {
    m_pages->setCurrentIndex(0);
    // Returns to the list page and gives the list the keyboard.
    m_list->setFocus();
}

void TFormTeams::ButtonImportClick() {
    // The menu's actions call runImport with the chosen source.
    m_importMenu->popup(QCursor::pos());
}

void TFormTeams::runImport(ImportSource source) {
    // Stops when the review reports that nothing was imported. m_importDialogs is kept on the
    // dialog and passed to each review.
    if (!runImportReview(this, m_tournament, palavrine::ImportKind::Teams, source, m_prompter,
                         m_importDialogs))
        return;
    // The form is refilled from the tournament, and showAll also redraws the institution lists,
    // which imported teams may extend.
    m_form.fill();
    showAll();
}

void TFormTeams::ButtonOkClick() {
    if (!m_form.confirm()) {
        // After a failed confirm the selection and details are redrawn from the form, so a
        // selection that confirm changed shows up, and the cursor goes to the name.
        showSelectionInList();
        showDetails();
        focusName();
        return;
    }
    accept();
}

bool TFormTeams::eventFilter(QObject* watched, QEvent* event) {
    // The list reports its own reparenting while the window is still being built.
    if (!m_institution2 || !m_memberName)
        return QDialog::eventFilter(watched, event);
    // which is 0 or 1 when the event targets an institution box or its line edit, and -1
    // otherwise.
    int which = -1;
    for (int box = 0; box < 2; ++box)
        if (watched == institutionBox(box) || watched == institutionBox(box)->lineEdit())
            which = box;
    if (which >= 0 && event->type() == QEvent::KeyPress && !isEnter(event)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Any key other than Enter records whether it was Backspace or Delete. InstitutionEdited
        // reads the flag on the textEdited that follows, so erasing into "Cam" is not completed
        // back to "Cambridge".
        m_afterBackspace = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    }
    if (which >= 0 && event->type() == QEvent::FocusOut && m_form.detailsEnabled()) {
        // Leaving a box lets the form settle that institution, and the drop-downs are rebuilt
        // because the known institutions may have changed.
        m_form.leaveInstitution(which);
        showInstitutionLists();
    }
    if (!isEnter(event))
        return QDialog::eventFilter(watched, event);
    if (watched == m_name) {
        // The form handles Enter in the name and says which field gets the focus next.
        moveFocus(m_form.nameEnter());
        return true;
    }
    if (which >= 0) {
        // The form may change the institutions and members on Enter, so both are redrawn before
        // the focus moves.
        const TeamsFocus focus = m_form.institutionEnter(which);
        showInstitutionLists();
        showMembers();
        moveFocus(focus);
        return true;
    }
    if (watched == m_memberName) {
        // The first selected row is recorded so the code can tell afterwards whether Enter moved
        // to another team.
        const int before = m_form.selectedRows().empty() ? -1 : m_form.selectedRows().front();
        const TeamsFocus focus = m_form.memberNameEnter();
        if (focus == TeamsFocus::Name) {
            // The rows are redrawn only when a team was added or the selection moved; otherwise
            // the members alone are redrawn.
            if (m_form.rowCount() != m_list->rowCount() || m_form.selectedRows().front() != before)
                showRows();
        } else {
            showMembers();
        }
        moveFocus(focus);
        return true;
    }
    if (watched == m_list) {
        // Enter in the list starts editing the selected team's name.
        focusName();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
