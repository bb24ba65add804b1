/*
 * Builds the main window and routes each menu action and command button to a palavrine tab-room
 * function, passing the shared tournament and the current prompter. Prompter, file chooser, shell,
 * dialog runner and existing-debates question are held as pointers that start at owned desktop
 * versions and can be swapped by setters, so every modal dialog goes through m_runDialog. Writing
 * commands first pass startWritingCommand, and each command ends in refreshStatus. refreshStatus
 * reads mainWindowState to set the labels, enable the commands and reload the break controls. The
 * recent-tournaments list lives in QSettings and the submenu is rebuilt from it after every
 * change.
 */
#include "form_main.h"

#include "ansi_text.h"
#include "break_size_spin_box.h"
#include "existing_debates_question.h"
#include "file_chooser.h"
#include "form_adjudicators.h"
#include "form_choose_position.h"
#include "form_enter_round_results.h"
#include "form_initialisation.h"
#include "form_new_branch.h"
#include "form_next_debates.h"
#include "form_round_creation.h"
#include "form_settings.h"
#include "form_teams.h"
#include "logo_label.h"
#include "page_server_control.h"
#include "progress_window.h"
#include "qt_prompter.h"

#include "model/prompter.h"
#include "model/random_source.h"
#include "model/tournament.h"
#include "tabroom/advance_round.h"
#include "tabroom/archive_export.h"
#include "tabroom/assign_adjudicators.h"
#include "tabroom/break_parameters.h"
#include "tabroom/edit_adjudicators.h"
#include "tabroom/edit_teams.h"
#include "tabroom/enter_results.h"
#include "tabroom/lifecycle.h"
#include "tabroom/main_window_state.h"
#include "tabroom/round_creation.h"
#include "tabroom/round_documents.h"
#include "tabroom/round_loading.h"
#include "tabroom/settings_form.h"
#include "tabroom/status_report.h"
#include "tabroom/status_text.h"
#include "tabroom/writable_round.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// How long the break spin boxes keep their tool tips on screen, in milliseconds.
constexpr int kHintMilliseconds = 8000;

// Creates an unparented button with an object name and a 160-pixel minimum width; the layout that
// later receives it takes ownership.
QPushButton* commandButton(const char* objectName, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(objectName));
    button->setMinimumWidth(160);
    return button;
}

// The platform's keys for a standard command, with the usual one first (and added where the platform
// has none, as some have no key for Exit).
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const QKeySequence& usual) {
    // removeAll drops the usual key before prepend, so it is never listed twice. With bindings
    // {Ctrl+W, Ctrl+F4} and usual Ctrl+W the result is {Ctrl+W, Ctrl+F4}; with no bindings it is
    // just {Ctrl+W}.
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    keys.removeAll(usual);
    keys.prepend(usual);
    return keys;
}

// The desktop's own list of recently opened settings files, beside the user's other settings.
QSettings recentSettings() {
    // Each call opens a new QSettings on the same user scope and names, so separate read and write
    // calls meet in the same store.
    return QSettings(QSettings::UserScope, QStringLiteral("Palavrine"), QStringLiteral("Palavrine"));
}

const QString kRecentKey = QStringLiteral("recentTournaments");

// A missing key yields an empty variant whose string list is empty, so the first run gives no
// entries.
std::vector<std::string> storedRecentTournaments() {
    std::vector<std::string> recent;
    for (const QString& path : recentSettings().value(kRecentKey).toStringList())
        recent.push_back(path.toStdString());
    return recent;
}

// Replaces the whole stored list with the given paths, keeping their order.
void storeRecentTournaments(const std::vector<std::string>& recent) {
    QStringList paths;
    for (const std::string& path : recent)
        paths << QString::fromStdString(path);
    recentSettings().setValue(kRecentKey, paths);
}

// Value labels start empty and let the user select their text with the mouse, for copying.
QLabel* valueLabel(const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(objectName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// The owned prompter, file chooser and question object back the raw pointers until a setter
// replaces them, and the default runner just calls exec. m_roundCreation receives *m_prompter,
// which is valid only because m_prompter is declared before it in the class.
TFormMain::TFormMain(palavrine::Tournament& tournament, QWidget* parent)
    : QMainWindow(parent), m_tournament(tournament), m_ownPrompter(std::make_unique<QtPrompter>(this)),
      m_ownFileChooser(std::make_unique<DialogFileChooser>()), m_prompter(m_ownPrompter.get()),
      m_fileChooser(m_ownFileChooser.get()), m_shell(&m_desktopShell),
      m_runDialog([](QDialog& dialog) { return dialog.exec(); }),
      m_ownExistingDebatesQuestion(std::make_unique<MessageBoxExistingDebatesQuestion>()),
      m_existingDebatesQuestion(m_ownExistingDebatesQuestion.get()),
      // Not a child of the window: its controls carry the same names as the window's break controls.
      m_roundCreation(std::make_unique<TFormRoundCreation>(tournament, *m_prompter)) {
    // Random results before the first draw also differ from one run to the next.
    m_random.Seed(palavrine::clockSeed());
    m_roundCreation->setRandomSource(m_random);
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Palavrine"));
    // The control reaches the prompter through a lambda, so it uses whichever prompter is current
    // at that moment, including one set later by setPrompter.
    m_pageServer = new PageServerControl(*this, [this]() -> palavrine::Prompter& { return *m_prompter; });
    // Actions must exist before the menus that add them, and the page server before createMenus
    // adds its two actions.
    createActions();
    createMenus();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(createStatusGroup());
    layout->addWidget(createBreakGroup());
    layout->addWidget(createCommandButtons());
    layout->addStretch();
    setCentralWidget(central);

    // Fills the labels and enable flags for the tournament as it stands at start, whether or not
    // one is open.
    refreshStatus();
}

TFormMain::~TFormMain() = default;

void TFormMain::createActions() {
    // Makes an action owned by the window, names it and connects triggered to a member function or
    // lambda given as slot.
    auto action = [this](const char* objectName, const char* caption, auto slot) {
        auto* created = new QAction(QString::fromLatin1(caption), this);
        created->setObjectName(QString::fromLatin1(objectName));
        connect(created, &QAction::triggered, this, slot);
        return created;
    };
    // "&" marks the mnemonic letter; the captions read as before.
    m_newAction = action("FileNew", "&New", &TFormMain::newTournament);
    m_newAction->setShortcuts(standardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    m_openAction = action("FileOpen", "&Open", &TFormMain::openTournament);
    m_openAction->setShortcuts(standardKeys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    m_closeAction = action("FileClose", "&Close", &TFormMain::closeTournament);
    m_closeAction->setShortcuts(standardKeys(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    m_exportArchiveAction =
        action("FileExportArchive", "&Export tournament archive...", &TFormMain::exportTournamentArchive);
    // Exit goes through QWidget::close, so it takes the window's normal close path.
    m_exitAction = action("FileExit", "E&xit", &QWidget::close);
    m_exitAction->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    m_venuesSettingsAction = action("EditVenuesSettings", "&Venues + Settings", &TFormMain::editSettings);
    m_teamsAction = action("EditTeamsEntry", "&Teams", &TFormMain::editTeams);
    m_adjudicatorsAction = action("EditAdjudicatorsEntry", "&Adjudicators", &TFormMain::editAdjudicators);
    m_tournamentFolderAction = action("FolderTournament", "&Tournament",
                                      [this] { openFolder(palavrine::FolderTarget::Tournament); });
    m_registrationFolderAction = action("FolderRegistration", "./&Registration data",
                                        [this] { openFolder(palavrine::FolderTarget::Registration); });
    m_lastRoundFolderAction = action("FolderLastRound", "./&Last round",
                                     [this] { openFolder(palavrine::FolderTarget::LastRound); });
    m_nextRoundFolderAction = action("FolderNextRound", "./&Next round",
                                     [this] { openFolder(palavrine::FolderTarget::NextRound); });
    m_newBranchAction = action("RoundsNewBranch", "Create new &branch", &TFormMain::createBranch);
    m_helpAction = action("HelpContents", "&Help", &TFormMain::showHelp);
    m_helpAction->setShortcuts(standardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    m_aboutAction = action("HelpAbout", "&About", &TFormMain::showAbout);
}

void TFormMain::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(m_newAction);
    file->addAction(m_openAction);
    // The recent-tournaments submenu is filled at once from storage and rebuilt whenever
    // rememberTournament changes the list.
    m_recentMenu = file->addMenu(QString::fromLatin1(palavrine::kRecentTournamentsMenu));
    m_recentMenu->setObjectName(QStringLiteral("FileRecent"));
    showRecentTournaments();
    file->addAction(m_closeAction);
    file->addSeparator();
    file->addAction(m_exportArchiveAction);
    // The serve and motion actions belong to the page server control, which is why it was created
    // before the menus.
    file->addAction(m_pageServer->serveAction());
    file->addAction(m_pageServer->showMotionAction());
    file->addSeparator();
    file->addAction(m_exitAction);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(m_venuesSettingsAction);
    edit->addAction(m_teamsAction);
    edit->addAction(m_adjudicatorsAction);

    QMenu* folders = menuBar()->addMenu(QStringLiteral("F&olders"));
    folders->addAction(m_tournamentFolderAction);
    folders->addAction(m_registrationFolderAction);
    folders->addAction(m_lastRoundFolderAction);
    folders->addAction(m_nextRoundFolderAction);

    QMenu* rounds = menuBar()->addMenu(QStringLiteral("&Rounds"));
    rounds->addAction(m_newBranchAction);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    help->addAction(m_helpAction);
    help->addAction(m_aboutAction);
}

void TFormMain::showRecentTournaments() {
    // Clearing first makes every rebuild start empty, so entries never pile up across calls.
    m_recentMenu->clear();
    const std::vector<std::string> recent = storedRecentTournaments();
    for (std::size_t index = 0; index < recent.size(); ++index) {
        const QString path = QString::fromStdString(recent[index]);
        QString caption = QDir::toNativeSeparators(path);
        // Ampersands in a path are doubled so they show literally; only the leading number is a
        // mnemonic. The first entry reads "&1 C:\dir\file", reached by pressing 1.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(caption));
        // Each entry captures its own path by value, so it stays correct after later rebuilds.
        connect(entry, &QAction::triggered, this, [this, path] { openRecentTournament(path); });
    }
    // An empty list leaves the submenu disabled rather than showing it with nothing inside.
    m_recentMenu->setEnabled(!recent.empty());
}

void TFormMain::rememberTournament(const QString& path, bool opened) {
    const std::string file = path.toStdString();
    // Reads the list afresh and adds or drops the file via withRecentTournament or
    // withoutRecentTournament. It then stores the result and rebuilds the submenu from it.
    storeRecentTournaments(opened ? palavrine::withRecentTournament(storedRecentTournaments(), file)
                                  : palavrine::withoutRecentTournament(storedRecentTournaments(), file));
    showRecentTournaments();
}

QWidget* TFormMain::createStatusGroup() {
    auto* group = new QWidget;
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);

    // The logo spans the three status rows in column 0 and opens the home page when clicked.
    auto* logo = new LogoLabel;
    logo->setObjectName(QStringLiteral("Logo"));
    connect(logo, &LogoLabel::clicked, this, &TFormMain::openHomePage);
    grid->addWidget(logo, 0, 0, 3, 1, Qt::AlignTop);

    m_tournamentName = valueLabel("TournamentName");
    QFont bold = m_tournamentName->font();
    bold.setBold(true);
    m_tournamentName->setFont(bold);
    m_numberOfTeams = valueLabel("NumberOfTeams");
    m_currentPosition = valueLabel("CurrentPosition");
    m_choosePositionButton = commandButton("ButtonChoosePosition", "Select other round");
    connect(m_choosePositionButton, &QPushButton::clicked, this, &TFormMain::chooseRound);

    // Rows 0 to 2 hold name, active teams and position. The first two values span columns 2 and 3,
    // while row 2 leaves column 3 to the choose-round button.
    grid->addWidget(new QLabel(QString::fromLatin1(palavrine::kTournamentNameLabel)), 0, 1);
    grid->addWidget(m_tournamentName, 0, 2, 1, 2);
    grid->addWidget(new QLabel(QString::fromLatin1(palavrine::kActiveTeamsLabel)), 1, 1);
    grid->addWidget(m_numberOfTeams, 1, 2, 1, 2);
    grid->addWidget(new QLabel(QString::fromLatin1(palavrine::kCurrentPositionLabel)), 2, 1);
    grid->addWidget(m_currentPosition, 2, 2);
    grid->addWidget(m_choosePositionButton, 2, 3);
    // Column 2 absorbs extra width, so values stretch while the button keeps its size on the
    // right.
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(12);
    return group;
}

QWidget* TFormMain::createBreakGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Break parameters "));
    group->setObjectName(QStringLiteral("BreakParameters"));

    // This box works in positions; changeBreakSize turns a position into a team count with
    // BreakSizeSpinBox::sizeAt.
    m_breakSize = new BreakSizeSpinBox;
    m_breakSize->setObjectName(QStringLiteral("UpDownBubble"));
    // findChild reaches the spin box's inner line edit so it carries its own object name too.
    m_breakSize->findChild<QLineEdit*>()->setObjectName(QStringLiteral("BubbleCountEdit"));
    m_breakSize->setToolTip(QStringLiteral("Number of teams in the break"));
    m_breakSize->setToolTipDuration(kHintMilliseconds);
    // Settle on the value the user leaves, not on every keystroke: each change rewrites the settings file.
    m_breakSize->setKeyboardTracking(false);
    connect(m_breakSize, &QSpinBox::valueChanged, this, &TFormMain::changeBreakSize);

    m_breakRounds = new QSpinBox;
    m_breakRounds->setObjectName(QStringLiteral("UpDown1"));
    m_breakRounds->findChild<QLineEdit*>()->setObjectName(QStringLiteral("EditBreakRounds"));
    // The range 1 to 99 and value 4 are only the starting state: refreshStatus later sets the
    // minimum and value from the tournament.
    m_breakRounds->setRange(1, 99);
    m_breakRounds->setValue(4);
    m_breakRounds->setToolTip(QStringLiteral("Qualification rounds before the break"));
    m_breakRounds->setToolTipDuration(kHintMilliseconds);
    // As for the break size, only a finished edit emits valueChanged.
    m_breakRounds->setKeyboardTracking(false);
    connect(m_breakRounds, &QSpinBox::valueChanged, this, &TFormMain::changeBreakRounds);

    m_breakpointEstimate = valueLabel("LabelBreakpointEstimate");
    m_relevantDebates = valueLabel("LabelRelevantDebates");

    auto* parameters = new QHBoxLayout;
    parameters->addWidget(new QLabel(QStringLiteral("Knockout rounds:")));
    parameters->addWidget(m_breakSize);
    parameters->addWidget(new QLabel(QStringLiteral("teams after")));
    parameters->addWidget(m_breakRounds);
    parameters->addWidget(new QLabel(QStringLiteral("completed qualification rounds")));
    parameters->addStretch();

    auto* results = new QHBoxLayout;
    results->addWidget(new QLabel(QString::fromLatin1(palavrine::kBreakpointEstimateLabel)));
    results->addWidget(m_breakpointEstimate);
    results->addSpacing(32);
    results->addWidget(new QLabel(QString::fromLatin1(palavrine::kRelevantDebatesLabel)));
    results->addWidget(m_relevantDebates);
    results->addStretch();

    auto* layout = new QVBoxLayout(group);
    layout->addLayout(parameters);
    layout->addLayout(results);
    return group;
}

QWidget* TFormMain::createCommandButtons() {
    m_newRoundButton = commandButton("ButtonNewRound", "Create/edit round");
    m_printRoundDataButton = commandButton("ButtonPrintRoundData", "Create round slides");
    m_enterResultsButton = commandButton("ButtonEnterResults", "Enter results");
    m_editTeamsButton = commandButton("EditTeams", "Edit teams");
    m_editAdjudicatorsButton = commandButton("EditAdjudicators", "Edit adjudicators");
    m_reassignAdjudicatorsButton = commandButton("ReassignAdjudicators", "Assign adjudicators");

    connect(m_newRoundButton, &QPushButton::clicked, this, &TFormMain::createOrEditRound);
    connect(m_reassignAdjudicatorsButton, &QPushButton::clicked, this, &TFormMain::assignAdjudicators);
    connect(m_printRoundDataButton, &QPushButton::clicked, this, &TFormMain::createRoundSlides);
    connect(m_enterResultsButton, &QPushButton::clicked, this, &TFormMain::enterResults);
    connect(m_editTeamsButton, &QPushButton::clicked, this, &TFormMain::editTeams);
    connect(m_editAdjudicatorsButton, &QPushButton::clicked, this, &TFormMain::editAdjudicators);

    auto* buttons = new QWidget;
    auto* grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    // Two rows of three: round commands on top, result entry and registration edits below.
    grid->addWidget(m_newRoundButton, 0, 0);
    grid->addWidget(m_reassignAdjudicatorsButton, 0, 1);
    grid->addWidget(m_printRoundDataButton, 0, 2);
    grid->addWidget(m_enterResultsButton, 1, 0);
    grid->addWidget(m_editTeamsButton, 1, 1);
    grid->addWidget(m_editAdjudicatorsButton, 1, 2);
    return buttons;
}

void TFormMain::refreshStatus() {
    // mainWindowState derives every text and enable flag from the tournament, so this method only
    // copies them onto the widgets.
    const palavrine::MainWindowState state = palavrine::mainWindowState(m_tournament);
    setWindowTitle(QString::fromStdString(state.title));
    // Name and status go through fromAnsi, while title and team count are read as UTF-8 by
    // fromStdString.
    m_tournamentName->setText(fromAnsi(state.tournamentName));
    m_numberOfTeams->setText(QString::fromStdString(state.activeTeams));
    m_currentPosition->setText(fromAnsi(state.status));

    m_teamsAction->setEnabled(state.teams);
    m_editTeamsButton->setEnabled(state.teams);
    m_adjudicatorsAction->setEnabled(state.adjudicators);
    m_editAdjudicatorsButton->setEnabled(state.adjudicators);
    m_venuesSettingsAction->setEnabled(state.venuesSettings);
    m_newBranchAction->setEnabled(state.createBranch);
    m_closeAction->setEnabled(state.closeTournament);
    m_exportArchiveAction->setEnabled(state.open);
    for (QAction* folder : {m_tournamentFolderAction, m_registrationFolderAction, m_lastRoundFolderAction,
                            m_nextRoundFolderAction})
        folder->setEnabled(state.folders);
    m_newRoundButton->setEnabled(state.createRound);
    m_choosePositionButton->setEnabled(state.selectRound);
    m_breakRounds->setEnabled(state.breakControls);
    m_breakSize->setEnabled(state.breakControls);
    m_reassignAdjudicatorsButton->setEnabled(state.assignAdjudicators);
    m_printRoundDataButton->setEnabled(state.roundSlides);
    m_enterResultsButton->setEnabled(state.enterResults);
    // The page server follows the open tournament's file name, or an empty name when none is open.
    m_pageServer->followTournament(state.open ? m_tournament.fileName : std::string());

    if (state.open) {
        {
            // The blockers keep valueChanged from firing while stored values load, so the handlers
            // never see a half-loaded pair. They release at the end of the inner block.
            const QSignalBlocker roundsBlocker(m_breakRounds);
            const QSignalBlocker sizeBlocker(m_breakSize);
            // The minimum is set first so setValue clamps against the new bound, not the one left
            // from an earlier tournament.
            m_breakRounds->setMinimum(state.breakRoundsMinimum);
            m_breakRounds->setValue(state.breakRoundsPosition);
            m_breakSize->setValue(state.breakSizePosition);
        }
        m_roundCreation->setBreakSizePosition(m_breakSize->value());
        // The controls may have pulled a stored value into their range; the handlers store what they show.
        changeBreakRounds(m_breakRounds->value());
        changeBreakSize(m_breakSize->value());
    }
    // Runs with or without an open tournament, so the estimate labels always match the
    // tournament's current fields.
    showBreakEstimate();
    // Runs at the end of every refresh, so the damaged-debates check repeats each time the window
    // is shown again.
    palavrine::warnAboutDamagedDebates(m_tournament, *m_prompter);
}

void TFormMain::changeBreakRounds(int breakRounds) {
    // An empty tournament name is taken as no tournament open: nothing is stored or re-estimated.
    if (m_tournament.name.empty())
        return;
    // A false return means the value could not be saved; the user is told, and the estimate is
    // still redrawn.
    if (!palavrine::changeBreakRounds(m_tournament, breakRounds))
        m_prompter->tell(palavrine::kAlertTitle, palavrine::kBreakParametersNotSaved);
    showBreakEstimate();
}

void TFormMain::changeBreakSize(int position) {
    // The round creation dialog follows the position before the name check, so it tracks the box
    // even with no tournament open.
    m_roundCreation->setBreakSizePosition(position);
    if (m_tournament.name.empty())
        return;
    // The tournament stores the team count, not the spin box position, so the position is
    // converted first.
    if (!palavrine::changeBreakSize(m_tournament, BreakSizeSpinBox::sizeAt(position)))
        m_prompter->tell(palavrine::kAlertTitle, palavrine::kBreakParametersNotSaved);
    showBreakEstimate();
}

void TFormMain::showBreakEstimate() {
    // breakValueText formats the estimate fields that the change functions have just updated.
    m_breakpointEstimate->setText(
        QString::fromStdString(palavrine::breakValueText(m_tournament.breakpointEstimate)));
    m_relevantDebates->setText(
        QString::fromStdString(palavrine::breakValueText(m_tournament.relevantDebates)));
}

void TFormMain::newTournament() {
    // Declining to close the current tournament, or cancelling the chooser (empty path), returns
    // at once with no refresh.
    if (!palavrine::confirmCloseCurrent(m_tournament, *m_prompter))
        return;
    const QString path = m_fileChooser->chooseTournamentToCreate(this);
    if (path.isEmpty())
        return;
    palavrine::NewTournamentSteps steps;
    // The creation flow calls these hooks: one shows the template copy report through the dialog
    // runner, the other runs the settings dialog and ignores its result.
    steps.showInitialisation = [this](const std::vector<palavrine::TemplateCopy>& copies) {
        TFormInitialisation initialisation(copies, this);
        m_runDialog(initialisation);
    };
    steps.editSettings = [this](palavrine::Tournament&) { runSettingsDialog(); };
    // Opening may change the working folder: the list keeps the path as it was meant.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Only a successful creation enters the recent list; the status refreshes either way.
    if (palavrine::newChosenTournament(m_tournament, path.toStdString(), *m_prompter, steps))
        rememberTournament(absolute, true);
    refreshStatus();
}

void TFormMain::openTournament() {
    if (!palavrine::confirmCloseCurrent(m_tournament, *m_prompter))
        return;
    const QString path = m_fileChooser->chooseTournamentToOpen(this);
    if (path.isEmpty())
        return;
    // The absolute path is fixed before opening, for the same reason as in newTournament.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (palavrine::openChosenTournament(m_tournament, path.toStdString(), *m_prompter))
        rememberTournament(absolute, true);
    refreshStatus();
}

// Takes the path as given, with no close confirmation and no chooser; only success adds it to the
// list.
void TFormMain::openTournamentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (palavrine::openTournament(m_tournament, path.toStdString(), *m_prompter))
        rememberTournament(absolute, true);
    refreshStatus();
}

void TFormMain::openRecentTournament(const QString& path) {
    if (!palavrine::confirmCloseCurrent(m_tournament, *m_prompter))
        return;
    // Stored paths are already absolute, so the path is remembered as it comes.
    const bool opened = palavrine::openChosenTournament(m_tournament, path.toStdString(), *m_prompter);
    // A file that failed only for now (damaged, in use) stays listed; one that is gone leaves.
    if (opened || !QFileInfo::exists(path))
        rememberTournament(path, opened);
    refreshStatus();
}

void TFormMain::closeTournament() {
    // closeTournament deals with the prompter itself; the refresh shows whatever state results.
    palavrine::closeTournament(m_tournament, *m_prompter);
    refreshStatus();
}

bool TFormMain::runSettingsDialog() {
    TFormSettings settings(m_tournament, *m_prompter, this);
    // Only Accepted counts: a rejection or any other code from the runner gives false.
    return m_runDialog(settings) == QDialog::Accepted;
}

bool TFormMain::startWritingCommand() {
    // Refreshes only on refusal, so callers can return at once; on success the caller refreshes
    // after its dialog.
    if (palavrine::checkWritableRound(m_tournament, *m_prompter))
        return true;
    refreshStatus();
    return false;
}

void TFormMain::editSettings() {
    if (!startWritingCommand())
        return;
    // Cancel still refreshes: deleting later rounds from the dialog takes effect at once.
    if (runSettingsDialog())
        // A failed save has been told.
        (void)palavrine::saveVenuesAndSettings(m_tournament, *m_prompter);
    refreshStatus();
}

void TFormMain::enterResults() {
    if (!startWritingCommand())
        return;
    // A cancelled window reloads the round, which throws the entries away.
    palavrine::enterResults(m_tournament, *m_prompter, [this] {
        TFormEnterRoundResults results(m_tournament, *m_prompter, this);
        results.setRandomSource(m_random);
        return m_runDialog(results) == QDialog::Accepted;
    });
    refreshStatus();
}

void TFormMain::editTeams() {
    if (!startWritingCommand())
        return;
    palavrine::editTeams(m_tournament, *m_prompter, [this] {
        TFormTeams teams(m_tournament, *m_prompter, this);
        // Import dialogs opened from the teams editor also run through m_runDialog, with the other
        // member left default-constructed.
        teams.setImportDialogs({{}, m_runDialog});
        return m_runDialog(teams) == QDialog::Accepted;
    });
    refreshStatus();
}

void TFormMain::createOrEditRound() {
    if (!startWritingCommand())
        return;
    // Every run of this command reseeds from the clock, so draws differ from one run to the next.
    m_random.Seed(palavrine::clockSeed());
    // The dialog was built with the first prompter; these calls hand it the current prompter and
    // runner, which setters may have replaced.
    m_roundCreation->setPrompter(*m_prompter);
    m_roundCreation->setDialogRunner(m_runDialog);
    bool made = false;
    // With debates already drawn the user chooses. Dismissing ends the command with no refresh,
    // editing opens the draw editor, and any other answer goes straight to round creation.
    if (m_tournament.isDrawn()) {
        const ExistingDebatesQuestion::Answer answer = m_existingDebatesQuestion->ask(this);
        if (answer == ExistingDebatesQuestion::Answer::Dismissed)
            return;
        if (answer == ExistingDebatesQuestion::Answer::EditExisting) {
            TFormNextDebates& editor = m_roundCreation->drawEditor();
            editor.prepare();
            // When the editor is rejected, made stays false, so after the reload the round
            // creation dialog opens below.
            made = m_runDialog(editor) == QDialog::Accepted;
            if (!made)
                // A round that does not read is told, and stays read-only.
                (void)palavrine::loadRound(m_tournament, false, *m_prompter);
        }
    }
    if (!made) {
        m_roundCreation->prepare();
        made = m_runDialog(*m_roundCreation) == QDialog::Accepted;
        if (!made)
            // A round that does not read is told, and stays read-only.
            (void)palavrine::loadRound(m_tournament, false, *m_prompter);
    }
    // A round is published only after one of the two dialogs was accepted.
    if (made)
        palavrine::publishMadeRound(m_tournament, *m_prompter);
    refreshStatus();
}

void TFormMain::assignAdjudicators() {
    if (!startWritingCommand())
        return;
    m_roundCreation->setPrompter(*m_prompter);
    TFormNextDebates& editor = m_roundCreation->drawEditor();
    auto progress = std::make_unique<ProgressWindow>(this);
    // The lambda destroys the progress window before preparing the editor, so progress is gone
    // before the editor shows. If the lambda never runs, the window lives until this method
    // returns.
    palavrine::assignAdjudicators(m_tournament, *m_prompter, progress->reporter(), m_random, [&] {
        progress.reset();
        editor.prepare();
        return m_runDialog(editor) == QDialog::Accepted;
    });
    refreshStatus();
}

void TFormMain::createRoundSlides() {
    if (!startWritingCommand())
        return;
    auto progress = std::make_unique<ProgressWindow>(this);
    // The progress window is handed to the wrapping prompter and destroyed explicitly before
    // refreshStatus rather than at scope end.
    ProgressPrompter prompter(*m_prompter, progress);
    palavrine::makeRoundSlides(m_tournament, prompter, prompter.reporter());
    progress.reset();
    refreshStatus();
}

void TFormMain::editAdjudicators() {
    if (!startWritingCommand())
        return;
    palavrine::editAdjudicators(m_tournament, *m_prompter, [this] {
        TFormAdjudicators editor(m_tournament, *m_prompter, this);
        editor.setImportDialogs({{}, m_runDialog});
        return m_runDialog(editor) == QDialog::Accepted;
    });
    refreshStatus();
}

void TFormMain::chooseRound() {
    TFormChoosePosition choosePosition(m_tournament, *m_prompter, this);
    // No writable check runs here, unlike the writing commands; the dialog's result is ignored and
    // the refresh shows the position now current.
    m_runDialog(choosePosition);
    refreshStatus();
}

void TFormMain::createBranch() {
    if (!startWritingCommand())
        return;
    TFormNewBranch newBranch(m_tournament, *m_prompter, this);
    // The branch dialog's result is ignored; the refresh shows whatever it changed.
    m_runDialog(newBranch);
    refreshStatus();
}

void TFormMain::exportTournamentArchive() {
    // decodeName and encodeName convert between the local 8-bit file name encoding and QString, so
    // the path crosses the std::string boundary both ways.
    const QString suggested = QFile::decodeName(palavrine::suggestedArchivePath(m_tournament).c_str());
    const QString path = m_fileChooser->chooseArchiveToWrite(this, suggested);
    // An empty path means the chooser was cancelled; the window still refreshes.
    if (!path.isEmpty())
        palavrine::exportArchiveAndTell(m_tournament, QFile::encodeName(path).toStdString(), *m_prompter);
    refreshStatus();
}

void TFormMain::openFolder(palavrine::FolderTarget target) {
    // Opening goes through the replaceable shell, with the prompter passed along for messages.
    palavrine::openFolder(m_tournament, target, *m_shell, *m_prompter);
    refreshStatus();
}

void TFormMain::showHelp() {
    palavrine::openHelp(*m_shell, *m_prompter);
}

// The help page doubles as the project's home page: it travels with the program and needs no network.
void TFormMain::openHomePage() {
    palavrine::openHelp(*m_shell, *m_prompter);
}

void TFormMain::showAbout() {
    // PALAVRINE_VERSION is joined into the message between the program name and the description.
    m_prompter->tell("About Palavrine",
                     std::string("Palavrine ") + PALAVRINE_VERSION +
                         "\n\nThe tab room of a British Parliamentary debating tournament.");
}
