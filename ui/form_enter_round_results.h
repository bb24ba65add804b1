#pragma once

#include "model/random_source.h"
#include "tabroom/results_form.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// "Enter round results": the ranks and speaker points of every debate of the drawn round, entered in
// place into the round's debates. OK commits them to the teams; the caller then stores and advances.
// A whole round can be entered from the keyboard: Return leads from the rank through each speaker's
// points to the next team, and after the last team back to the debates list for the next debate.
class TFormEnterRoundResults : public QDialog {
    Q_OBJECT

  public:
    TFormEnterRoundResults(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                           QWidget* parent = nullptr);

    QListWidget* debatesList() const { return m_debatesList; }
    QTableWidget* teamGrid() const { return m_teamGrid; }
    QLineEdit* rankEdit() const { return m_rankEdit; }
    QLineEdit* speakerPointsEdit() const { return m_speakerPointsEdit; }
    QListWidget* teamMembers() const { return m_teamMembers; }
    // "Randomise" takes its numbers from `random`, which the caller seeds; until it is set, from the
    // window's own source.
    void setRandomSource(palavrine::RandomSource& random) { m_random = &random; }

  public slots:
    void randomise();
    void commitResults();
    // Asks before the entries are thrown away; Escape and closing the window come here too.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* createDebatesGroup();
    QWidget* createTeamGroup();
    QWidget* createModeGroup();
    QWidget* createButtons();

    void rebuildDebatesList();
    void showDebateColour(int row);
    void showGrid();
    // Every field from the form state, then the focus where the form puts it.
    void showForm();
    void applyFocus();
    // Warns in the speaker points field, while typing, when its value lies outside the range.
    void showSpeakerPointsRange();

    void selectDebate(int row);
    void clickTeam(int row, int column);
    void selectSpeaker(int row);
    void setBrowsing(bool browsing);
    void typeRank(const QString& text);
    void typeSpeakerPoints(const QString& text);
    void markSubstitute(bool substituted);

    palavrine::Tournament& m_tournament;
    palavrine::ResultsForm m_form;
    palavrine::RandomSource m_ownRandom;
    palavrine::RandomSource* m_random = &m_ownRandom;

    QListWidget* m_debatesList;
    QCheckBox* m_showAdjudicators;
    QTableWidget* m_teamGrid;
    QLineEdit* m_rankEdit;
    QLineEdit* m_teamPointsEdit;
    QCheckBox* m_substituteBox;
    QListWidget* m_teamMembers;
    QLineEdit* m_speakerPointsEdit;
    QRadioButton* m_editMode;
    QRadioButton* m_browseMode;
    QPushButton* m_randomiseButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
