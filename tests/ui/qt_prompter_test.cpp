// The real message boxes and the code-page edge of the windows.
#include "ansi_text.h"
#include "qt_prompter.h"

#include "suites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Answers the next message box with `answer` once it is shown, remembering what it showed.
void answerNextBox(QMessageBox::StandardButton answer, SeenBox& seen) {
    QTimer::singleShot(0, [answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->standardButtons()};
        box->button(answer)->click();
    });
}

} // namespace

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
    answerNextBox(QMessageBox::Ok, seen);
    QVERIFY(prompter.askOkCancel("Palavrine Alert", "Close current tournament?"));
    QCOMPARE(seen.title, QStringLiteral("Palavrine Alert"));
    QCOMPARE(seen.text, QStringLiteral("Close current tournament?"));
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);

    answerNextBox(QMessageBox::Cancel, seen);
    QVERIFY(!prompter.askOkCancel("Palavrine Alert", "Close current tournament?"));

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
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void QtPrompterTest::ansiTextCrossesToUnicodeAndBack() {
    QCOMPARE(fromAnsi("Caf\xe9 \x80"), QStringLiteral(u"Café €"));
    QCOMPARE(toAnsi(QStringLiteral(u"Café €")), std::string("Caf\xe9 \x80"));
    // Messages are UTF-8, but one that quotes a branch name may carry its code-page bytes.
    QCOMPARE(fromMessage("Caf\xc3\xa9"), QStringLiteral(u"Café"));
    QCOMPARE(fromMessage("The branch 'Caf\xe9' already exists"),
             QStringLiteral(u"The branch 'Café' already exists"));
}

static const auto registration = palavrine::test::registerSuite<QtPrompterTest>();

#include "qt_prompter_test.moc"
