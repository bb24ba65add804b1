#pragma once

#include <QDialog>

class QLineEdit;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// "Create new branch": asks for a name and starts the branch; a refused name keeps the dialog open.
class TFormNewBranch : public QDialog {
    Q_OBJECT

  public:
    TFormNewBranch(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                   QWidget* parent = nullptr);

    QLineEdit* nameEdit() const { return m_nameEdit; }

  public slots:
    void startBranch();

  private:
    palavrine::Tournament& m_tournament;
    palavrine::Prompter& m_prompter;
    QLineEdit* m_nameEdit;
};
