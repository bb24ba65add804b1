#pragma once

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// Shows a fresh draw (venue and the four teams of every debate) and asks for the round's motion. OK
// saves the round as the draw editor does and closes; a refused motion or a cancelled write keeps the
// window open. Cancel writes nothing. It stands in for the draw editor until that window exists.
class TFormDrawConfirmation : public QDialog {
    Q_OBJECT

  public:
    TFormDrawConfirmation(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                          QWidget* parent = nullptr);

    QTableWidget* debatesGrid() const { return m_grid; }
    QLineEdit* motionEdit() const { return m_motion; }

  public slots:
    void saveRound();

  private:
    void fillGrid();

    palavrine::Tournament& m_tournament;
    palavrine::Prompter& m_prompter;
    QTableWidget* m_grid;
    QLineEdit* m_motion;
};
