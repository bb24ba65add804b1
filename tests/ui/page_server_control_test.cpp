// "Serve pages on the network" in the main window: the entry starts and stops the server on the open
// tournament, the status bar shows where, and the motion follows its own entry.
#include "form_main.h"
#include "page_server_control.h"

#include "suites.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

#include "model/tournament.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <httplib.h>

using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

// Each slot builds its own windows, server and temporary folder, so the two tests share no state
// and can run in either order.
class PageServerControlTest : public QObject {
    Q_OBJECT

  private slots:
    void entryServesTheOpenTournamentUntilUnchecked();
    void portInUseIsToldAndTheEntryStaysUnchecked();
};

namespace {

// Members are built in declaration order, so the folder, tournament and prompter exist before the
// window that takes the tournament, and the window is destroyed before them.
struct ServingWindow {
    TempFolder folder;
    palavrine::Tournament tournament;
    ScriptedPrompter prompter;
    TFormMain window{tournament};

    ServingWindow() {
        palavrine::resetTournament(tournament);
        window.setPrompter(prompter);
        // With port 0 the tests never assume a number; they read the bound port back from
        // server.port().
        window.pageServer().setListenAddress("127.0.0.1", 0, 1);
    }
    QAction* serve() { return window.findChild<QAction*>(QStringLiteral("FileServePages")); }
    QAction* motion() { return window.findChild<QAction*>(QStringLiteral("FileServeMotion")); }
    QLabel* addresses() { return window.findChild<QLabel*>(QStringLiteral("ServedAddresses")); }
    void open() {
        folder.copyFixture("three-rounds");
        window.openTournamentFile(QString::fromStdString(folder.file("three-rounds.trm")));
    }
};

} // namespace

void PageServerControlTest::entryServesTheOpenTournamentUntilUnchecked() {
    ServingWindow serving;
    // Without an open tournament the entry is disabled; the end of the test checks that closing
    // brings this back.
    QVERIFY(!serving.serve()->isEnabled());
    serving.open();
    QVERIFY(serving.serve()->isEnabled());

    serving.serve()->trigger();
    const palavrine::PageServer& server = serving.window.pageServer().server();
    QVERIFY(server.running());
    QVERIFY(serving.addresses()->isVisibleTo(&serving.window));
    const QString expected = QStringLiteral("Serving at http://127.0.0.1:%1/").arg(server.port());
    QCOMPARE(serving.addresses()->text(), expected);
    serving.window.resize(720, 420);
    palavrine::test::saveScreenshot(serving.window, QStringLiteral("main-serving"));

    httplib::Client client("127.0.0.1", server.port());
    // The served draw carries a null motion until the motion entry is triggered; the check
    // searches the raw JSON text.
    QVERIFY(client.Get("/draw.json")->body.find("\"motion\":null") != std::string::npos);
    serving.motion()->trigger();
    QVERIFY(client.Get("/draw.json")->body.find("\"motion\":null") == std::string::npos);

    serving.serve()->trigger();
    QVERIFY(!server.running());
    QVERIFY(!serving.addresses()->isVisibleTo(&serving.window));

    // Closing the tournament stops the server and leaves nothing to serve.
    serving.serve()->trigger();
    QVERIFY(server.running());
    // closeTournament asks the prompter first, and the scripted true answer lets the close go
    // ahead.
    serving.prompter.answers = {true};
    serving.window.closeTournament();
    QVERIFY(!server.running());
    QVERIFY(!serving.serve()->isChecked());
    QVERIFY(!serving.serve()->isEnabled());
}

void PageServerControlTest::portInUseIsToldAndTheEntryStaysUnchecked() {
    ServingWindow first;
    first.open();
    first.serve()->trigger();
    // The first window keeps listening on this port for the whole test, so the second window
    // cannot take it.
    const int taken = first.window.pageServer().server().port();

    ServingWindow second;
    second.window.pageServer().setListenAddress("127.0.0.1", taken, 1);
    second.open();
    // Messages from opening the fixture are dropped so that only the failure message is counted.
    second.prompter.messages.clear();
    second.serve()->trigger();
    QVERIFY(!second.window.pageServer().server().running());
    QVERIFY(!second.serve()->isChecked());
    QCOMPARE(second.prompter.texts().size(), std::size_t(1));
    // rfind at position 0 checks that the message starts with this text; the port after the colon
    // is not compared.
    QVERIFY(second.prompter.texts()[0].rfind("The pages cannot be served: cannot listen on 127.0.0.1:", 0) == 0);
}

static const auto registration = palavrine::test::registerSuite<PageServerControlTest>();

#include "page_server_control_test.moc"
