// The main window driven as the user drives it: menu entries, buttons and break controls, with the
// message boxes, file dialogs, shell and modal dialogs answered by the test.
#include "form_main.h"

#include "form_choose_position.h"
#include "form_initialisation.h"
#include "form_new_branch.h"
#include "form_settings.h"
#include "suites.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

#include "model/tournament.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <cstdio>

using palavrine::Tournament;
using palavrine::test::FakeFileChooser;
using palavrine::test::RecordingShell;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

namespace {

// The status the three-rounds fixture shows once opened. Tests compare against it to prove an
// operation left the position alone.
const char* const kFixtureStatus = "round #4 has been drawn (main branch)";
const char* const kFixtureSettings = "three-rounds.trm";

// As the program does before it builds its window.
Tournament& resetAtStart(Tournament& tournament) {
    palavrine::resetTournament(tournament);
    return tournament;
}

// The window with every outside answer in the test's hands; modal dialogs go to `onDialog`.
struct MainWindowHarness {
    Tournament tournament;
    ScriptedPrompter prompter;
    FakeFileChooser chooser;
    RecordingShell shell;
    // By default any modal dialog is rejected, so a dialog a test did not plan for changes
    // nothing.
    std::function<int(QDialog&)> onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    // Declared last so that every collaborator exists before the window is built. The constructor
    // then points the window at the fakes.
    TFormMain window{resetAtStart(tournament)};

    MainWindowHarness() {
        window.setPrompter(prompter);
        window.setFileChooser(chooser);
        window.setShell(shell);
        window.setDialogRunner([this](QDialog& dialog) { return onDialog(dialog); });
    }

    // Every lookup goes by object name through findChild. label() dereferences its result, so it
    // expects the name to exist.
    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString label(const char* name) { return window.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // The break size spin box holds a step, and the line edit shows the team count. In these tests
    // step 0 shows 4, step 1 shows 8 and step 2 shows 16.
    QSpinBox* breakRounds() { return window.findChild<QSpinBox*>(QStringLiteral("UpDown1")); }
    QSpinBox* breakSize() { return window.findChild<QSpinBox*>(QStringLiteral("UpDownBubble")); }
    QString breakSizeText() {
        return window.findChild<QLineEdit*>(QStringLiteral("BubbleCountEdit"))->text();
    }

    // Triggers a menu entry the way a click does, only when the user could.
    bool trigger(const char* name) {
        QAction* found = action(name);
        if (!found || !found->isEnabled())
            return false;
        found->trigger();
        return true;
    }

    // The open dialog is answered with the copied settings file, and FileOpen is then triggered
    // like a menu click.
    bool openFixture(const TempFolder& folder) {
        folder.copyFixture("three-rounds");
        chooser.openPath = QString::fromStdString(folder.file(kFixtureSettings));
        return trigger("FileOpen");
    }
};

// The enable-state lists shared by the tests below. Actions are looked up as QAction and buttons
// as QPushButton.
const char* const kAlwaysEnabled[] = {"FileNew", "FileOpen", "FileExit", "HelpContents", "HelpAbout"};
const char* const kEnabledWhenOpen[] = {
    "FileClose",        "EditVenuesSettings", "EditTeamsEntry",  "EditAdjudicatorsEntry",
    "FolderTournament", "FolderRegistration", "FolderLastRound", "FolderNextRound",
    "RoundsNewBranch",  "FileExportArchive"};
const char* const kButtonsWhenOpen[] = {"EditTeams", "EditAdjudicators", "ButtonNewRound",
                                        "ButtonChoosePosition"};
const char* const kButtonsWhenDrawn[] = {"ReassignAdjudicators", "ButtonPrintRoundData",
                                         "ButtonEnterResults"};

} // namespace

class FormMainTest : public QObject {
    Q_OBJECT

  private slots:
    void withoutTournamentOnlyFileAndHelpAreUsable();
    void openingTheFixtureShowsTheDrawnRound();
    void openWhileOpenAsksOnceAndCancelKeepsTheTournament();
    void closeReturnsToNoTournament();
    void damagedSettingsFileLeavesNoTournamentOpen();
    void newInFolderWithDataStopsWithTheWriteAccessMessage();
    void newShowsInitialisationAndSettingsThenOpensRoundOne();
    void breakControlsSaveOnlyRealChanges();
    void breakSizeBeyondTheTeamsShowsNotAvailable();
    void breakRoundsCannotGoBelowCompletedRounds();
    void damagedDebatesAreReportedOnRefresh();
    void aDamagedRoundRefusesEveryWritingCommandBeforeItsDialog();
    void venuesAndSettingsSavesTheConfirmedDialog();
    void selectOtherRoundMovesToTheChosenRound();
    void createNewBranchMovesToTheNewBranch();
    void foldersAndHelpGoThroughTheShell();
    void roundSlidesCloseTheProgressWindowBeforeTheStatus();
    void aboutNamesProgramAndVersion();
    void exportArchiveWritesTheChosenFileAndSaysWhatItHolds();
    void keysTitleAndRecentTournamentsAcrossTwoRuns();
};

void FormMainTest::withoutTournamentOnlyFileAndHelpAreUsable() {
    MainWindowHarness main;
    for (const char* name : kAlwaysEnabled)
        QVERIFY2(main.action(name)->isEnabled(), name);
    for (const char* name : kEnabledWhenOpen)
        QVERIFY2(!main.action(name)->isEnabled(), name);
    for (const char* name : kButtonsWhenOpen)
        QVERIFY2(!main.button(name)->isEnabled(), name);
    for (const char* name : kButtonsWhenDrawn)
        QVERIFY2(!main.button(name)->isEnabled(), name);
    QVERIFY(!main.breakRounds()->isEnabled());
    QVERIFY(!main.breakSize()->isEnabled());
    QCOMPARE(main.label("TournamentName"),
             QStringLiteral("<please open existing tournament or create a new one>"));
    QCOMPARE(main.label("CurrentPosition"), QStringLiteral("<no tournament loaded> (main branch)"));
    // Without a tournament the controls still show defaults: 4 break rounds and 16 teams.
    QCOMPARE(main.breakRounds()->value(), 4);
    QCOMPARE(main.breakSizeText(), QStringLiteral("16"));
    palavrine::test::saveScreenshot(main.window, QStringLiteral("main-window-empty"));
}

void FormMainTest::openingTheFixtureShowsTheDrawnRound() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    QCOMPARE(main.label("TournamentName"), QStringLiteral("Three Rounds Open"));
    QCOMPARE(main.label("CurrentPosition"), QString::fromLatin1(kFixtureStatus));
    QCOMPARE(main.label("NumberOfTeams"), QStringLiteral("8"));
    for (const char* name : kEnabledWhenOpen)
        QVERIFY2(main.action(name)->isEnabled(), name);
    for (const char* name : kButtonsWhenOpen)
        QVERIFY2(main.button(name)->isEnabled(), name);
    for (const char* name : kButtonsWhenDrawn)
        QVERIFY2(main.button(name)->isEnabled(), name);
    // The fixture's break parameters are 5 rounds and 4 teams, and with 8 teams a breakpoint
    // estimate is shown.
    QCOMPARE(main.breakRounds()->value(), 5);
    QCOMPARE(main.breakSizeText(), QStringLiteral("4"));
    QVERIFY(main.label("LabelBreakpointEstimate") != QStringLiteral("n/a"));
    QVERIFY(main.prompter.messages.empty());
    // The stored break parameters fit the controls: opening writes nothing.
    TempFolder original;
    original.copyFixture("three-rounds");
    QCOMPARE(folder.read(kFixtureSettings), original.read(kFixtureSettings));
    palavrine::test::saveScreenshot(main.window, QStringLiteral("main-window-open"));
}

void FormMainTest::openWhileOpenAsksOnceAndCancelKeepsTheTournament() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    // Opening the fixture already asked the chooser once, so the counter is cleared before
    // counting again.
    main.chooser.asked = 0;

    // Refusing the close question must stop before the file dialog is even asked.
    main.prompter.answers = {false};
    QVERIFY(main.trigger("FileOpen"));
    QCOMPARE(main.chooser.asked, 0);
    QCOMPARE(main.label("CurrentPosition"), QString::fromLatin1(kFixtureStatus));

    // The dialog cancelled after the question: the tournament stays open.
    main.prompter.answers = {true};
    // An empty open path stands for a cancelled file dialog after a yes to the question.
    main.chooser.openPath.clear();
    QVERIFY(main.trigger("FileOpen"));
    QCOMPARE(main.label("TournamentName"), QStringLiteral("Three Rounds Open"));

    main.prompter.messages.clear();
    main.prompter.answers = {true};
    main.chooser.openPath = QString::fromStdString(folder.file(kFixtureSettings));
    QVERIFY(main.trigger("FileOpen"));
    // Reopening the same file asks the close question once, and the status returns to the
    // fixture's.
    QCOMPARE(main.prompter.texts(), std::vector<std::string>{"Close current tournament?"});
    QCOMPARE(main.label("CurrentPosition"), QString::fromLatin1(kFixtureStatus));
}

void FormMainTest::closeReturnsToNoTournament() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    // Declining the close question keeps the tournament. Accepting it returns every open-only
    // entry, drawn-round button and break control to disabled.
    main.prompter.answers = {false};
    QVERIFY(main.trigger("FileClose"));
    QCOMPARE(main.label("TournamentName"), QStringLiteral("Three Rounds Open"));

    main.prompter.answers = {true};
    QVERIFY(main.trigger("FileClose"));
    QCOMPARE(main.label("CurrentPosition"), QStringLiteral("<no tournament loaded> (main branch)"));
    for (const char* name : kEnabledWhenOpen)
        QVERIFY2(!main.action(name)->isEnabled(), name);
    for (const char* name : kButtonsWhenDrawn)
        QVERIFY2(!main.button(name)->isEnabled(), name);
    QVERIFY(!main.breakRounds()->isEnabled());
}

void FormMainTest::damagedSettingsFileLeavesNoTournamentOpen() {
    TempFolder folder;
    // The settings file has only two keys. The Data entry gives the folder a Data subdirectory
    // beside it.
    folder.write("broken.trm", "roundsdone = 3\r\nbranch = main\r\n");
    folder.write("Data/keep", "");
    MainWindowHarness main;
    main.chooser.openPath = QString::fromStdString(folder.file("broken.trm"));
    QVERIFY(main.trigger("FileOpen"));
    QCOMPARE(main.prompter.texts(),
             std::vector<std::string>{
                 "Could not read tournament file. Please choose 'New' in order to start a new tournament."});
    QCOMPARE(main.label("CurrentPosition"), QStringLiteral("<no tournament loaded> (main branch)"));
    QVERIFY(!main.action("FileClose")->isEnabled());
}

void FormMainTest::newInFolderWithDataStopsWithTheWriteAccessMessage() {
    TempFolder folder;
    // With a teams file already in Data, New stops with the write-access message before any
    // dialog, and no settings file is created.
    folder.write("Data/teams1-main.xml", "<round/>");
    MainWindowHarness main;
    main.chooser.createPath = QString::fromStdString(folder.file("spring.trm"));
    bool dialogShown = false;
    main.onDialog = [&](QDialog&) {
        dialogShown = true;
        return int(QDialog::Accepted);
    };
    QVERIFY(main.trigger("FileNew"));
    QCOMPARE(
        main.prompter.texts(),
        std::vector<std::string>{"Could not create 'Data' subdirectory. Do you have write access to that "
                                 "drive/folder, or does it contain an existing tournament?"});
    QVERIFY(!dialogShown);
    QVERIFY(!folder.exists("spring.trm"));
    QCOMPARE(main.label("CurrentPosition"), QStringLiteral("<no tournament loaded> (main branch)"));
}

void FormMainTest::newShowsInitialisationAndSettingsThenOpensRoundOne() {
    TempFolder folder;
    MainWindowHarness main;
    main.chooser.createPath = QString::fromStdString(folder.file("spring.trm"));
    QStringList outcomes;
    QString initialisationTitle;
    main.onDialog = [&](QDialog& dialog) {
        // qobject_cast tells which dialog is running: initialisation first, then settings.
        // Anything else is rejected.
        if (auto* initialisation = qobject_cast<TFormInitialisation*>(&dialog)) {
            initialisationTitle = initialisation->windowTitle();
            // The initialisation dialog shows three copy outcomes, read from labels CopyOutcome0
            // to CopyOutcome2.
            for (int line = 0; line < 3; ++line)
                outcomes
                    << initialisation->findChild<QLabel*>(QStringLiteral("CopyOutcome%1").arg(line))->text();
            palavrine::test::saveScreenshot(dialog, QStringLiteral("initialisation"));
            return int(QDialog::Accepted);
        }
        auto* settings = qobject_cast<TFormSettings*>(&dialog);
        if (!settings)
            return int(QDialog::Rejected);
        settings->nameEdit()->setText(QStringLiteral("Spring Open"));
        // Adding a venue puts an entry in the name field, which is cleared before "Hall" is typed,
        // so the saved venue is exactly "Hall".
        QTest::mouseClick(settings->addVenueButton(), Qt::LeftButton);
        settings->venueNameEdit()->clear();
        QTest::keyClicks(settings->venueNameEdit(), QStringLiteral("Hall"));
        QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
        return settings->result();
    };
    QVERIFY(main.trigger("FileNew"));
    QCOMPARE(initialisationTitle, QStringLiteral("Tournament initialisation..."));
    QCOMPARE(outcomes, QStringList({"success", "success", "success"}));
    QCOMPARE(main.label("TournamentName"), QStringLiteral("Spring Open"));
    // A new tournament opens on round 1 in preparation: a round can be started, but no results can
    // be entered yet.
    QCOMPARE(main.label("CurrentPosition"), QStringLiteral("preparing round #1 (main branch)"));
    QVERIFY(!main.button("ButtonEnterResults")->isEnabled());
    QVERIFY(main.button("ButtonNewRound")->isEnabled());
    const std::string settings = folder.read("spring.trm");
    // The settings file is written with CRLF line ends, which is why the searches include them.
    QVERIFY(settings.find("name = Spring Open\r\n") != std::string::npos);
    QVERIFY(settings.find("venue = Hall\r\n") != std::string::npos);
    QVERIFY(folder.exists("Data/teams1-main.xml"));
    QVERIFY(folder.exists("Data/venues1-main.dat"));
}

void FormMainTest::breakControlsSaveOnlyRealChanges() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));

    // Each real change is saved at once as `breakpar = <rounds> <teams>`: 6 rounds and 4 teams,
    // then 6 and 8 after one step up.
    main.breakRounds()->setValue(6);
    QVERIFY(folder.read(kFixtureSettings).find("breakpar = 6 4\r\n") != std::string::npos);
    QCOMPARE(main.tournament.breakRounds, 6);

    main.breakSize()->stepBy(1);
    QCOMPARE(main.breakSizeText(), QStringLiteral("8"));
    QVERIFY(folder.read(kFixtureSettings).find("breakpar = 6 8\r\n") != std::string::npos);
    QCOMPARE(main.tournament.breakSize, 8);

    // A refresh runs both handlers with unchanged values: the file on disk is left alone.
    folder.write(kFixtureSettings, "marker");
    main.window.refreshStatus();
    QCOMPARE(folder.read(kFixtureSettings), std::string("marker"));
    QVERIFY(main.prompter.messages.empty());
}

void FormMainTest::breakSizeBeyondTheTeamsShowsNotAvailable() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    // Step 2 asks for 16 teams, but the fixture has 8, so both estimates show n/a. Step 0, 4
    // teams, brings an estimate back.
    main.breakSize()->setValue(2); // 16 teams, the fixture has 8
    QCOMPARE(main.breakSizeText(), QStringLiteral("16"));
    QCOMPARE(main.label("LabelBreakpointEstimate"), QStringLiteral("n/a"));
    QCOMPARE(main.label("LabelRelevantDebates"), QStringLiteral("n/a"));
    main.breakSize()->setValue(0);
    QVERIFY(main.label("LabelBreakpointEstimate") != QStringLiteral("n/a"));
}

void FormMainTest::breakRoundsCannotGoBelowCompletedRounds() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    // With round 4 drawn, the minimum is 3. Setting 1 settles at that minimum, and the clamped
    // value is what gets saved.
    QCOMPARE(main.breakRounds()->minimum(), 3);
    QCOMPARE(main.breakRounds()->maximum(), 99);
    main.breakRounds()->setValue(1);
    QCOMPARE(main.tournament.breakRounds, 3);
    QVERIFY(folder.read(kFixtureSettings).find("breakpar = 3 4\r\n") != std::string::npos);

    // Typed text settles once, when the user leaves the field, not on every digit.
    QLineEdit* edit = main.window.findChild<QLineEdit*>(QStringLiteral("EditBreakRounds"));
    // The window is shown and the field focused so the key events reach it. The typed 12 is taken
    // only on Return.
    main.window.show();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12"));
    QCOMPARE(main.tournament.breakRounds, 3);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(main.tournament.breakRounds, 12);
}

void FormMainTest::damagedDebatesAreReportedOnRefresh() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    // Clearing debatesLoaded marks the debates as damaged without touching any file. The next
    // refresh must raise the alert with its title.
    main.tournament.debatesLoaded = false;
    main.window.refreshStatus();
    QCOMPARE(main.prompter.texts(),
             std::vector<std::string>{
                 "There is a problem with the debates - please go to 'Edit round' and check!"});
    QCOMPARE(main.prompter.messages.front().title, std::string("Palavrine Alert"));
}

void FormMainTest::aDamagedRoundRefusesEveryWritingCommandBeforeItsDialog() {
    TempFolder folder;
    MainWindowHarness main;
    folder.copyFixture("three-rounds");
    // The fixture still opens with an unreadable round-4 adjudicators file. Every writing command
    // must then stop with a message.
    folder.write("Data/adjudicators4-main.xml", "garbage");
    main.chooser.openPath = QString::fromStdString(folder.file(kFixtureSettings));
    QVERIFY(main.trigger("FileOpen"));
    // A snapshot of every file in the folder, compared once all five commands have run.
    const auto before = folder.contents();
    int dialogs = 0;
    // The comma operator counts the dialog and then returns Accepted. Any dialog reached would
    // show up in `dialogs`.
    main.onDialog = [&dialogs](QDialog&) { return ++dialogs, int(QDialog::Accepted); };
    const std::function<void()> commands[] = {
        [&] { QTest::mouseClick(main.button("ButtonNewRound"), Qt::LeftButton); },
        [&] { QTest::mouseClick(main.button("ReassignAdjudicators"), Qt::LeftButton); },
        [&] { QTest::mouseClick(main.button("ButtonEnterResults"), Qt::LeftButton); },
        [&] { QVERIFY(main.trigger("EditVenuesSettings")); },
        [&] { QVERIFY(main.trigger("RoundsNewBranch")); },
    };
    for (const auto& command : commands) {
        main.prompter.messages.clear();
        command();
        // Only the first message is checked, so the refusal must come first, before any question
        // the command would ask.
        QCOMPARE(main.prompter.texts().front(),
                 std::string("Data/adjudicators4-main.xml could not be read; nothing was changed."));
    }
    QCOMPARE(dialogs, 0);
    QVERIFY(folder.contents() == before);
}

void FormMainTest::venuesAndSettingsSavesTheConfirmedDialog() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    main.onDialog = [](QDialog& dialog) {
        auto* settings = qobject_cast<TFormSettings*>(&dialog);
        settings->nameEdit()->setText(QStringLiteral("Autumn Open"));
        // With the first venue selected, "Aula" is typed into its name field. The new name must
        // reach both the settings file and the round-4 venues file.
        settings->venueList()->setCurrentRow(0);
        QTest::keyClicks(settings->venueNameEdit(), QStringLiteral("Aula"));
        QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
        return settings->result();
    };
    QVERIFY(main.trigger("EditVenuesSettings"));
    QCOMPARE(main.label("TournamentName"), QStringLiteral("Autumn Open"));
    const std::string settings = folder.read(kFixtureSettings);
    QVERIFY(settings.find("name = Autumn Open\r\n") != std::string::npos);
    QVERIFY(settings.find("venue = Aula\r\n") != std::string::npos);
    QVERIFY(folder.read("Data/venues4-main.dat").find("Aula") != std::string::npos);

    // Cancel leaves the files alone.
    folder.write(kFixtureSettings, "marker");
    main.onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    QVERIFY(main.trigger("EditVenuesSettings"));
    QCOMPARE(folder.read(kFixtureSettings), std::string("marker"));
}

void FormMainTest::selectOtherRoundMovesToTheChosenRound() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    main.onDialog = [](QDialog& dialog) {
        auto* choose = qobject_cast<TFormChoosePosition*>(&dialog);
        // Picking "1" in the round list must leave the window at round 2 drawn. The break rounds
        // minimum then drops to 1.
        choose->roundList()->setCurrentText(QStringLiteral("1"));
        QTest::mouseClick(choose->okButton(), Qt::LeftButton);
        return choose->result();
    };
    QVERIFY(main.button("ButtonChoosePosition")->isEnabled());
    QTest::mouseClick(main.button("ButtonChoosePosition"), Qt::LeftButton);
    QCOMPARE(main.label("CurrentPosition"), QStringLiteral("round #2 has been drawn (main branch)"));
    QCOMPARE(main.breakRounds()->minimum(), 1);
}

void FormMainTest::createNewBranchMovesToTheNewBranch() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    main.onDialog = [](QDialog& dialog) {
        auto* branch = qobject_cast<TFormNewBranch*>(&dialog);
        // A new branch named b2 starts at round 4 in preparation and copies the round-4 teams into
        // a b2 file.
        branch->nameEdit()->setText(QStringLiteral("b2"));
        QTest::mouseClick(branch->findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
        return branch->result();
    };
    QVERIFY(main.trigger("RoundsNewBranch"));
    QCOMPARE(main.label("CurrentPosition"), QStringLiteral("preparing round #4 (b2 branch)"));
    QVERIFY(!main.button("ButtonEnterResults")->isEnabled());
    QVERIFY(folder.exists("Data/teams4-b2.xml"));
}

void FormMainTest::foldersAndHelpGoThroughTheShell() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    // Next round, last round and registration open, in that order, the round 4 folder, the round 3
    // folder and the Registration folder.
    QVERIFY(main.trigger("FolderNextRound"));
    QVERIFY(main.trigger("FolderLastRound"));
    QVERIFY(main.trigger("FolderRegistration"));
    QCOMPARE(main.shell.opened.size(), std::size_t(3));
    QVERIFY(QString::fromStdString(main.shell.opened[0]).endsWith(QStringLiteral("/Round 4 - main")));
    QVERIFY(QString::fromStdString(main.shell.opened[1]).endsWith(QStringLiteral("/Round 3 - main")));
    QVERIFY(QString::fromStdString(main.shell.opened[2]).endsWith(QStringLiteral("/Registration")));
    QVERIFY(main.prompter.messages.empty());

    // A failing shell must produce the message instead of passing silently.
    main.shell.succeeds = false;
    QVERIFY(main.trigger("FolderTournament"));
    QCOMPARE(main.prompter.texts(), std::vector<std::string>{"Could not open path."});

    main.shell.opened.clear();
    main.shell.succeeds = true;
    // Help opens an .html path through the shell and carries F1 as its shortcut.
    QVERIFY(main.trigger("HelpContents"));
    QCOMPARE(main.action("HelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(main.shell.opened.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(main.shell.opened[0]).endsWith(QStringLiteral(".html")));
}

void FormMainTest::roundSlidesCloseTheProgressWindowBeforeTheStatus() {
    // Notes whether the progress window, which stays on top, still showed when a message came.
    struct ProgressWatchingPrompter : ScriptedPrompter {
        bool progressShown = false;
        void tell(const std::string& title, const std::string& text) override {
            for (QWidget* widget : QApplication::topLevelWidgets())
                progressShown |=
                    widget->objectName() == QStringLiteral("ProgressWindow") && widget->isVisible();
            ScriptedPrompter::tell(title, text);
        }
    };
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    ProgressWatchingPrompter prompter;
    main.window.setPrompter(prompter);
    // The first click is made without the template beside the settings file and must name the
    // missing file.
    QTest::mouseClick(main.button("ButtonPrintRoundData"), Qt::LeftButton);
    QVERIFY(prompter.texts().at(0).find("'round presentation template.pptx' could not be found") !=
            std::string::npos);

    // Copying the template from the build's resources lets the second click create Round 4.pptx in
    // the round 4 folder.
    QVERIFY(QFile::copy(QStringLiteral(PALAVRINE_BIN_DIR "/resources/round presentation template.pptx"),
                        QString::fromStdString(folder.file("round presentation template.pptx"))));
    prompter.messages.clear();
    QTest::mouseClick(main.button("ButtonPrintRoundData"), Qt::LeftButton);
    QCOMPARE(prompter.texts(), std::vector<std::string>{
                                   "A Powerpoint(TM) presentation was created in the next round's folder."});
    QCOMPARE(prompter.messages[0].title, std::string("Palavrine Status"));
    // The progress window must be gone before the status message appears.
    QVERIFY(!prompter.progressShown);
    QVERIFY(folder.exists("Round 4 - main/Round 4.pptx"));
}

void FormMainTest::exportArchiveWritesTheChosenFileAndSaysWhatItHolds() {
    TempFolder folder;
    MainWindowHarness main;
    QVERIFY(main.openFixture(folder));
    main.chooser.archivePath = QString::fromStdString(folder.file("a.xml"));
    QVERIFY(main.trigger("FileExportArchive"));
    // The suggested archive name is the settings file's name with .xml, in the same folder. The
    // chooser then answers with a.xml.
    QCOMPARE(main.chooser.suggestedArchive, QString::fromStdString(folder.file("three-rounds.xml")));
    QVERIFY(folder.read("a.xml").starts_with("<?xml"));
    QCOMPARE(main.prompter.messages.size(), std::size_t(1));
    QCOMPARE(main.prompter.messages[0].title, std::string("Palavrine Status"));
    QCOMPARE(main.label("CurrentPosition"), QString::fromLatin1(kFixtureStatus));
    // The first menu-bar entry is the File menu. It is popped up only for the screenshot and
    // hidden again.
    QMenu* file = main.window.menuBar()->actions().constFirst()->menu();
    file->popup(QPoint(0, 0));
    palavrine::test::saveScreenshot(*file, QStringLiteral("main-window-file-menu"));
    file->hide();
}

void FormMainTest::aboutNamesProgramAndVersion() {
    MainWindowHarness main;
    QVERIFY(main.trigger("HelpAbout"));
    QCOMPARE(main.prompter.messages.size(), std::size_t(1));
    QVERIFY(main.prompter.messages[0].text.find(std::string("Palavrine ") + PALAVRINE_VERSION) !=
            std::string::npos);
}

void FormMainTest::keysTitleAndRecentTournamentsAcrossTwoRuns() {
    // Clearing the stored settings starts the recent list empty, so the second run sees only what
    // the first one stored.
    QSettings(QSettings::UserScope, QStringLiteral("Palavrine"), QStringLiteral("Palavrine")).clear();
    TempFolder folder;
    folder.copyFixture("three-rounds");
    {
        MainWindowHarness main;
        main.window.show();
        QApplication::setActiveWindow(&main.window);
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        // Alt+F must open the File menu with New as its first entry. The two Escapes then leave
        // the menu.
        QTest::keyClick(&main.window, Qt::Key_F, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu && menu->actions().first()->objectName() == QStringLiteral("FileNew"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(menu, Qt::Key_Escape);

        // Ctrl+N asks the chooser once. With no create path set, nothing is created.
        QTest::keyClick(&main.window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(main.chooser.asked, 1);
        main.chooser.openPath = QString::fromStdString(folder.file(kFixtureSettings));
        QTest::keyClick(&main.window, Qt::Key_O, Qt::ControlModifier);
        // An open tournament puts its name before the program name in the title. Closing it leaves
        // just "Palavrine".
        QCOMPARE(main.window.windowTitle(), QStringLiteral(u"Three Rounds Open \u2014 Palavrine"));
        main.prompter.answers = {true};
        QTest::keyClick(&main.window, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(main.window.windowTitle(), QStringLiteral("Palavrine"));
        QTest::keyClick(&main.window, Qt::Key_F1);
        QCOMPARE(main.shell.opened.size(), std::size_t(1));
        // Ctrl+Q hides the window, and the block then ends this first run.
        QTest::keyClick(&main.window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!main.window.isVisible());
    }
    // The next run opens it from the list without the file dialog; once its file is gone, it leaves.
    MainWindowHarness next;
    auto* recent = next.window.findChild<QMenu*>(QStringLiteral("FileRecent"));
    QCOMPARE(recent->title(), QStringLiteral("Recent tournaments"));
    QCOMPARE(recent->actions().size(), 1);
    // Opening from the recent list skips the file dialog entirely.
    recent->actions()[0]->trigger();
    QCOMPARE(next.chooser.asked, 0);
    QCOMPARE(next.label("TournamentName"), QStringLiteral("Three Rounds Open"));
    next.prompter.answers = {true};
    QVERIFY(next.trigger("FileClose"));
    // With the settings file deleted, triggering the entry again must drop it, leaving the menu
    // empty and disabled.
    QVERIFY(std::remove(folder.file(kFixtureSettings).c_str()) == 0);
    recent->actions()[0]->trigger();
    QVERIFY(recent->actions().isEmpty() && !recent->isEnabled());
}

static const auto registration = palavrine::test::registerSuite<FormMainTest>();

#include "form_main_test.moc"
