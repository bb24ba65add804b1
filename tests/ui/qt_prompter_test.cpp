// The real message boxes and the code-page edge of the windows.
#include "ansi_text.h"
#include "qt_prompter.h"

#include "suites.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using palavrine::test::answerNextBox;
using palavrine::test::SeenBox;

// Runs against real QMessageBox dialogs, each closed by answerNextBox from inside its modal loop
// so the call returns.
class QtPrompterTest : public QObject {
    Q_OBJECT

  private slots:
    void questionsOfferTheirButtonsAndReportTheAnswer();
    void tellOffersOnlyOk();
    void ansiTextCrossesToUnicodeAndBack();
};

void QtPrompterTest::questionsOfferTheirButtonsAndReportTheAnswer() {
    QtPrompter prompter;
    SeenBox seen;
    // The answer is scheduled before the call because askOkCancel blocks until the box is closed.
    answerNextBox(QMessageBox::Ok, seen);
    QVERIFY(prompter.askOkCancel("Palavrine Alert", "Close current tournament?"));
    QCOMPARE(seen.title, QStringLiteral("Palavrine Alert"));
    QCOMPARE(seen.text, QStringLiteral("Close current tournament?"));
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);

    answerNextBox(QMessageBox::Cancel, seen);
    QVERIFY(!prompter.askOkCancel("Palavrine Alert", "Close current tournament?"));

    // Retry counts as yes for askRetryCancel, and only Retry and Cancel are offered.
    answerNextBox(QMessageBox::Retry, seen);
    QVERIFY(prompter.askRetryCancel("Palavrine Error", "There has been an error"));
    QCOMPARE(seen.buttons, QMessageBox::Retry | QMessageBox::Cancel);
    answerNextBox(QMessageBox::Cancel, seen);
    QVERIFY(!prompter.askRetryCancel("Palavrine Error", "There has been an error"));
}

void QtPrompterTest::tellOffersOnlyOk() {
    QtPrompter prompter;
    SeenBox seen;
    answerNextBox(QMessageBox::Ok, seen);
    prompter.tell("Palavrine Status", "Done.");
    QCOMPARE(seen.title, QStringLiteral("Palavrine Status"));
    // Wrapping Ok in StandardButtons makes QCOMPARE compare the same type as seen.buttons.
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.icon, QMessageBox::Information);
    answerNextBox(QMessageBox::Ok, seen);
    prompter.tell("About Palavrine", "Palavrine");
    QCOMPARE(seen.icon, QMessageBox::Information);
}

void QtPrompterTest::ansiTextCrossesToUnicodeAndBack() {
    // The same two single bytes become é and € through fromAnsi, and toAnsi gives those bytes
    // back.
    QCOMPARE(fromAnsi("Caf\xe9 \x80"), QStringLiteral(u"Café €"));
    QCOMPARE(toAnsi(QStringLiteral(u"Café €")), std::string("Caf\xe9 \x80"));
    // Messages are UTF-8, but one that quotes a branch name may carry its code-page bytes.
    QCOMPARE(fromMessage("Caf\xc3\xa9"), QStringLiteral(u"Café"));
    // A message that is mostly text but carries a lone code-page byte still converts whole, as
    // does valid UTF-8 in the line above.
    QCOMPARE(fromMessage("The branch 'Caf\xe9' already exists"),
             QStringLiteral(u"The branch 'Café' already exists"));
}

static const auto registration = palavrine::test::registerSuite<QtPrompterTest>();

#include "qt_prompter_test.moc"
