// Runs every window suite in one program; each suite is a QObject with its own test slots.
#include "suites.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

int main(int argc, char* argv[]) {
    // The windows keep "Recent tournaments" in the user's settings: tests use a throwaway place.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    int failed = 0;
    for (const auto& makeSuite : palavrine::test::uiSuites()) {
        const std::unique_ptr<QObject> suite = makeSuite();
        failed += QTest::qExec(suite.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
