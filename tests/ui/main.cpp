// Runs every window suite in one program; each suite is a QObject with its own test slots.
#include "suites.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int failed = 0;
    for (const auto& makeSuite : palavrine::test::uiSuites()) {
        const std::unique_ptr<QObject> suite = makeSuite();
        failed += QTest::qExec(suite.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
