#pragma once

#include "model/random_source.h"
#include "tabroom/round_creation_form.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class BreakSizeSpinBox;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TFormNextDebates;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// "Round creation": the venues of the next round and the pairing preferences. The dialog mirrors the
// core's form state; OK draws the round, allocates its panels and opens the draw editor, and the dialog
// closes with OK only once the editor has saved the round. Created once per run: its choices carry over
// between openings, and it keeps the one draw editor of the program.
class TFormRoundCreation : public QDialog {
    Q_OBJECT

  public:
    using DialogRunner = std::function<int(QDialog&)>;

    TFormRoundCreation(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                       QWidget* parent = nullptr);

    ~TFormRoundCreation() override;

    void setPrompter(palavrine::Prompter& prompter);
    // The draws and the draw editor's reallocations take their random choices from `random`, which the
    // caller seeds; until it is set, from the dialog's own source.
    void setRandomSource(palavrine::RandomSource& random);
    // Shows the draw editor after a draw; tests replace it to fill and accept that window.
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    // Opening: the form's rules for the current round, every venue unselected.
    void prepare();
    // The main window's break size, copied to the bubble pairing's controls.
    void setBreakSizePosition(int position);
    const palavrine::RoundCreationForm& form() const { return m_form; }
    // "Next round's debates", whose collision box follows "Avoid same-institution adjudication".
    TFormNextDebates& drawEditor() { return *m_drawEditor; }

  public slots:
    // OK: draws the round and allocates its panels behind the progress window, then opens the draw editor.
    void createDraw();

  private:
    // A check box of the option table (drawSwitches), named `control`: it shows and sets its choice.
    QCheckBox* switchBox(const char* caption, const char* control);
    QWidget* createVenueGroup();
    QWidget* createPairingGroup();
    QWidget* createGeneralGroup();
    QWidget* createStatusGroup();
    void showForm();
    void venueSelectionChanged();

    palavrine::Tournament& m_tournament;
    palavrine::Prompter* m_prompter;
    palavrine::RandomSource m_ownRandom;
    palavrine::RandomSource* m_random = &m_ownRandom;
    palavrine::RoundCreationForm m_form;
    DialogRunner m_runDialog;
    std::unique_ptr<TFormNextDebates> m_drawEditor;

    QListWidget* m_venueSelect = nullptr;
    QFrame* m_pairingMode = nullptr;
    QRadioButton* m_preserveBrackets = nullptr;
    std::vector<QCheckBox*> m_switches;
    QCheckBox* m_powerInBrackets = nullptr;
    QCheckBox* m_optimizePullups = nullptr;
    QRadioButton* m_toleranceMode = nullptr;
    QSpinBox* m_rankTolerance = nullptr;
    QLabel* m_toleranceUnit = nullptr;
    QLabel* m_toleranceReason = nullptr;
    QRadioButton* m_positionedMode = nullptr;
    QLabel* m_positionedEnd = nullptr;
    QCheckBox* m_bubbleBox = nullptr;
    BreakSizeSpinBox* m_bubbleCount = nullptr;
    QLabel* m_bubbleUnit = nullptr;
    QCheckBox* m_avoidLocalMatches = nullptr;
    QCheckBox* m_localAdjudication = nullptr;
    QCheckBox* m_knockout = nullptr;
    QLabel* m_branchName = nullptr;
    QLabel* m_debatingTeams = nullptr;
    QLabel* m_statusReport = nullptr;
    QPushButton* m_okButton = nullptr;
};
