#pragma once

#include "model/random_source.h"
#include "tabroom/shell.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class BreakSizeSpinBox;
class ExistingDebatesQuestion;
class FileChooser;
class PageServerControl;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class TFormRoundCreation;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// The program's only top-level window: the status report of the open tournament and every command of
// the tab room. It keeps no tournament state; after each command it shows the tournament again.
class TFormMain : public QMainWindow {
    Q_OBJECT

  public:
    // Shows modal dialogs and returns their result; tests replace it to fill and accept them.
    using DialogRunner = std::function<int(QDialog&)>;

    explicit TFormMain(palavrine::Tournament& tournament, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The desktop's message boxes, file dialogs, shell and modal loop unless replaced (for tests).
    void setPrompter(palavrine::Prompter& prompter) { m_prompter = &prompter; }
    void setFileChooser(FileChooser& chooser) { m_fileChooser = &chooser; }
    void setShell(palavrine::Shell& shell) { m_shell = &shell; }
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }
    void setExistingDebatesQuestion(ExistingDebatesQuestion& question) {
        m_existingDebatesQuestion = &question;
    }
    // The round creation dialog, created once and reused.
    TFormRoundCreation& roundCreation() { return *m_roundCreation; }
    // "Serve pages on the network" and its server.
    PageServerControl& pageServer() { return *m_pageServer; }

  public slots:
    // Shows the tournament as it is now and enables the commands it allows.
    void refreshStatus();

    void newTournament();
    void openTournament();
    // Opens the given settings file (the program's command line), with no file dialog.
    void openTournamentFile(const QString& path);
    // An entry of "Recent tournaments"; one whose file is gone leaves the list.
    void openRecentTournament(const QString& path);
    void closeTournament();
    void editSettings();
    void chooseRound();
    void createOrEditRound();
    void assignAdjudicators();
    void createRoundSlides();
    void enterResults();
    void editTeams();
    void editAdjudicators();
    void createBranch();
    void exportTournamentArchive();
    void openFolder(palavrine::FolderTarget target);
    void showHelp();
    void showAbout();
    void openHomePage();

  private:
    void createActions();
    void createMenus();
    void showRecentTournaments();
    // Puts an opened settings file at the top of "Recent tournaments", or takes a vanished one off.
    void rememberTournament(const QString& path, bool opened);
    QWidget* createStatusGroup();
    QWidget* createBreakGroup();
    QWidget* createCommandButtons();

    // Change handlers of the break controls: store, re-estimate and save only a real change.
    void changeBreakRounds(int breakRounds);
    void changeBreakSize(int position);
    void showBreakEstimate();
    // The settings dialog on the tournament; true when it was confirmed.
    bool runSettingsDialog();
    // Before a command that writes opens its dialog: whether the tournament may be written (the
    // refusal told, the window refreshed).
    bool startWritingCommand();

    palavrine::Tournament& m_tournament;
    std::unique_ptr<palavrine::Prompter> m_ownPrompter;
    std::unique_ptr<FileChooser> m_ownFileChooser;
    palavrine::DesktopShell m_desktopShell;
    palavrine::Prompter* m_prompter;
    FileChooser* m_fileChooser;
    palavrine::Shell* m_shell;
    DialogRunner m_runDialog;
    std::unique_ptr<ExistingDebatesQuestion> m_ownExistingDebatesQuestion;
    ExistingDebatesQuestion* m_existingDebatesQuestion;
    // The random source of the draws, allocations and random results made from this window.
    palavrine::RandomSource m_random;
    std::unique_ptr<TFormRoundCreation> m_roundCreation;
    PageServerControl* m_pageServer = nullptr;

    QLabel* m_tournamentName = nullptr;
    QLabel* m_numberOfTeams = nullptr;
    QLabel* m_currentPosition = nullptr;
    QLabel* m_breakpointEstimate = nullptr;
    QLabel* m_relevantDebates = nullptr;
    QSpinBox* m_breakRounds = nullptr;
    BreakSizeSpinBox* m_breakSize = nullptr;

    QPushButton* m_choosePositionButton = nullptr;
    QPushButton* m_newRoundButton = nullptr;
    QPushButton* m_printRoundDataButton = nullptr;
    QPushButton* m_enterResultsButton = nullptr;
    QPushButton* m_editTeamsButton = nullptr;
    QPushButton* m_editAdjudicatorsButton = nullptr;
    QPushButton* m_reassignAdjudicatorsButton = nullptr;

    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_closeAction = nullptr;
    QAction* m_exportArchiveAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_venuesSettingsAction = nullptr;
    QAction* m_teamsAction = nullptr;
    QAction* m_adjudicatorsAction = nullptr;
    QAction* m_tournamentFolderAction = nullptr;
    QAction* m_registrationFolderAction = nullptr;
    QAction* m_lastRoundFolderAction = nullptr;
    QAction* m_nextRoundFolderAction = nullptr;
    QAction* m_newBranchAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QMenu* m_recentMenu = nullptr;
};
