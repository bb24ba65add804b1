// "Edit teams" from the main window: the caution question, the editor's OK writing the round's teams
// and pages, and Cancel discarding the edits.
#include "form_main.h"
#include "form_teams.h"

#include "suites.h"
#include "ui_test_support.h"

#include "model/tournament.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using palavrine::Tournament;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

namespace {

// The main window on a copy of the fixture (round 4 drawn), its modal dialogs handed to `onDialog`.
struct TeamsHarness {
    // Members are built in declaration order, so the folder, tournament and prompter all exist
    // before the window, which is built on the tournament.
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    std::function<int(QDialog&)> onDialog;
    TFormMain window{tournament};

    // The fixture is opened first, and refreshStatus runs last, so the window's labels reflect the
    // loaded round and not the empty tournament.
    TeamsHarness() {
        palavrine::test::openFixture(folder, tournament, prompter);
        window.setPrompter(prompter);
        // The lambda reads `onDialog` at call time, so a test can replace it after construction,
        // as renameFirstTeam does.
        window.setDialogRunner([this](QDialog& dialog) { return onDialog(dialog); });
        window.refreshStatus();
    }
    // Renames the first team in the editor and leaves it with OK or Cancel.
    void renameFirstTeam(const char* name, bool ok) {
        // This only stores the script. The edit happens later, when the window runs the teams
        // editor. selectAll makes the typed name replace the old one instead of adding to it.
        onDialog = [name, ok](QDialog& dialog) {
            auto& editor = static_cast<TFormTeams&>(dialog);
            editor.nameEdit()->selectAll();
            QTest::keyClicks(editor.nameEdit(), QString::fromLatin1(name));
            QTest::mouseClick(editor.findChild<QPushButton*>(ok ? "ButtonOk" : "ButtonCancel"),
                              Qt::LeftButton);
            return dialog.result();
        };
    }
};

} // namespace

class FormMainTeamsTest : public QObject {
    Q_OBJECT

  private slots:
    void cautionCancelOpensNothing();
    void okWritesTheTeamsAndCancelDiscardsTheEdits();
};

// No answer is queued for the caution question. The test expects exactly one message, no editor
// dialog and an unchanged round-4 teams file.
void FormMainTeamsTest::cautionCancelOpensNothing() {
    TeamsHarness main;
    const std::string before = main.folder.read("Data/teams4-main.xml");
    bool opened = false;
    main.onDialog = [&](QDialog&) {
        opened = true;
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(main.window.findChild<QPushButton*>(QStringLiteral("EditTeams")), Qt::LeftButton);
    QVERIFY(!opened);
    QCOMPARE(main.prompter.messages.size(), std::size_t(1));
    QVERIFY(main.prompter.messages[0].text.rfind("Caution - you are about to edit team data", 0) == 0);
    QCOMPARE(main.folder.read("Data/teams4-main.xml"), before);
}

// Each pass queues one yes for its own caution question. The Cancel pass must leave the round-4
// teams file and the tournament without "Osprey".
void FormMainTeamsTest::okWritesTheTeamsAndCancelDiscardsTheEdits() {
    TeamsHarness main;
    const std::string before = main.folder.read("Data/teams4-main.xml");
    main.prompter.answers = {true};
    main.renameFirstTeam("Osprey", false);
    main.window.findChild<QAction*>(QStringLiteral("EditTeamsEntry"))->trigger();
    QCOMPARE(main.folder.read("Data/teams4-main.xml"), before);
    int index = 0;
    QVERIFY(!main.tournament.findTeamByName("Osprey", index));

    main.prompter.answers = {true};
    main.renameFirstTeam("Osprey", true);
    main.window.findChild<QAction*>(QStringLiteral("EditTeamsEntry"))->trigger();
    // OK writes the round-4 teams file and rewrites the registration overview page. The team count
    // stays at 8, because a rename adds no team.
    QVERIFY(main.folder.read("Data/teams4-main.xml").find("<team name=\"Osprey\"") != std::string::npos);
    QVERIFY(main.folder.read("Registration/Teams overview.html").find("Osprey") != std::string::npos);
    QVERIFY(main.tournament.findTeamByName("Osprey", index));
    QCOMPARE(main.window.findChild<QLabel*>(QStringLiteral("NumberOfTeams"))->text(), QStringLiteral("8"));
}

static const auto registration = palavrine::test::registerSuite<FormMainTeamsTest>();

#include "form_main_teams_test.moc"
