#pragma once

#include "tabroom/choose_position_form.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace palavrine {
class Prompter;
}

// "Choose position": picks a completed-round count and a branch that has files for the round after it,
// then moves the tournament there. The lists and the OK rule come from the core's form state.
class TFormChoosePosition : public QDialog {
    Q_OBJECT

  public:
    TFormChoosePosition(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                        QWidget* parent = nullptr);

    QComboBox* roundList() const { return m_roundList; }
    QListWidget* branchList() const { return m_branchList; }
    QPushButton* okButton() const { return m_okButton; }

  public slots:
    void chooseRound();

  private:
    void showBranches();

    palavrine::Tournament& m_tournament;
    palavrine::Prompter& m_prompter;
    palavrine::ChoosePositionForm m_form;
    QComboBox* m_roundList;
    QListWidget* m_branchList;
    QPushButton* m_okButton = nullptr;
};
