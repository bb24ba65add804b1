#pragma once

#include "form_import.h"

#include "tabroom/teams_form.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// "Edit teams": the list of teams with their details, edited in place on the tournament; the main
// window saves on OK and loads the round again on Cancel. The window mirrors the core's TeamsForm.
class TFormTeams : public QDialog {
    Q_OBJECT

  public:
    TFormTeams(palavrine::Tournament& tournament, palavrine::Prompter& prompter, QWidget* parent = nullptr);
    ~TFormTeams() override;

    // How the import asks for its file and runs its review; the desktop's own unless set (for tests).
    void setImportDialogs(ImportDialogs dialogs) { m_importDialogs = std::move(dialogs); }

    QTableWidget* teamList() const { return m_list; }
    QLineEdit* nameEdit() const { return m_name; }
    QComboBox* institutionBox(int which) const { return which == 0 ? m_institution : m_institution2; }
    QListWidget* memberList() const { return m_members; }
    QLineEdit* memberNameEdit() const { return m_memberName; }
    QMenu* importMenu() const { return m_importMenu; }
    QPlainTextEdit* historyText() const { return m_history; }

  public slots:
    void ButtonAddTeamClick();
    void ButtonRemoveClick();
    void ButtonActivationClick();
    void ButtonShowDebatesClick();
    void ButtonCloseHistoryClick();
    void ButtonImportClick();
    void ButtonOkClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createListPage();
    QWidget* createHistoryPage();
    QWidget* createDetailsGroup();
    QWidget* createCommandButtons();
    QComboBox* createInstitutionBox(const char* objectName, int which);

    // Everything again from the form: rows, selection, details, buttons, the integrity check.
    void showAll();
    void showRows();
    void showRow(int row);
    void showSelectionInList();
    void showDetails();
    void showMembers();
    void showInstitutionLists();
    void showButtons();
    void showNameClash();
    void focusName();
    void focusMemberName();
    void moveFocus(palavrine::TeamsFocus focus);

    void TeamListSelectionChange();
    void NameChange(const QString& text);
    void InstitutionEdited(int which, const QString& text);
    void MemberNameChange(const QString& text);
    void MemberListClick(int index);
    void runImport(ImportSource source);

    palavrine::Tournament& m_tournament;
    palavrine::Prompter& m_prompter;
    palavrine::TeamsForm m_form;
    ImportDialogs m_importDialogs;
    // The key that led to the last edit of an institution field was Backspace or Delete.
    bool m_afterBackspace = false;

    QLabel* m_notice = nullptr;
    QLabel* m_errorPanel = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTableWidget* m_list = nullptr;
    QPlainTextEdit* m_history = nullptr;
    QWidget* m_details = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_institution = nullptr;
    QComboBox* m_institution2 = nullptr;
    QCheckBox* m_esl = nullptr;
    QCheckBox* m_special = nullptr;
    QLabel* m_totals = nullptr;
    QListWidget* m_members = nullptr;
    QLineEdit* m_memberName = nullptr;
    QLabel* m_memberPoints = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_activationButton = nullptr;
    QPushButton* m_showDebatesButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QMenu* m_importMenu = nullptr;
};
