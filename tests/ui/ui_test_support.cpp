#include "ui_test_support.h"

#include "tabroom/lifecycle.h"

#include <QDir>
#include <QPixmap>

namespace palavrine::test {

void saveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("PALAVRINE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window.adjustSize();
    window.show();
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace palavrine::test

#include "suites.h"

namespace palavrine::test {

std::vector<SuiteFactory>& uiSuites() {
    static std::vector<SuiteFactory> suites;
    return suites;
}

bool openFixture(const TempFolder& folder, Tournament& tournament, ScriptedPrompter& prompter) {
    folder.copyFixture("three-rounds");
    const bool opened = openTournament(tournament, folder.file("three-rounds.trm"), prompter);
    prompter.messages.clear();
    return opened;
}

} // namespace palavrine::test
