// The desktop program: one tournament, one main window; a settings file named on the command line is
// opened at start.
#include "form_main.h"

#include "model/tournament.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Palavrine"));
    QApplication::setApplicationVersion(QStringLiteral(PALAVRINE_VERSION));
    // The installed desktop entry and icon carry this name; the desktop matches the window to them.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.palavrine.Palavrine"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.palavrine.Palavrine")));

    palavrine::Tournament tournament;
    palavrine::resetTournament(tournament);
    TFormMain window(tournament);
    window.show();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openTournamentFile(arguments.at(1));
    return QApplication::exec();
}
