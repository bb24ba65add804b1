#pragma once

#include "tabroom/draw_editor.h"

#include <QDialog>

class AdjudicatorsListModel;
class DrawEditorModel;
class DrawGridModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTabWidget;
class TeamsListModel;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// "Next round's debates", the draw editor: the drawn round as a grid and two lists, in which teams,
// adjudicators and venues are dragged or replaced through right-click menus, and the motion. OK saves
// the round; Cancel writes nothing (the caller reloads the round). Created once and reused: prepare()
// rebuilds it for the round, and the two options keep their state.
class TFormNextDebates : public QDialog {
    Q_OBJECT

  public:
    TFormNextDebates(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                     QWidget* parent = nullptr);
    ~TFormNextDebates() override;

    void setPrompter(palavrine::Prompter& prompter) { m_prompter = &prompter; }
    // Before every showing: the round, its motion and the WUDC rule of the first option.
    void prepare();
    // "Avoid institution collisions when exchanging/reassigning adjudicators"; the round creation
    // dialog's "Avoid same-institution adjudication" sets it.
    void setAvoidCollisions(bool avoid);

    palavrine::DrawEditor& editor() { return m_editor; }
    QTableView* debatesGrid() const { return m_grid; }
    QTableView* teamsList() const { return m_teamsList; }
    QTableView* adjudicatorsList() const { return m_adjudicatorsList; }
    QLineEdit* motionEdit() const { return m_motion; }
    // The status line under the grid: why the last drop tried was refused.
    QLabel* dropStatus() const { return m_dropStatus; }
    DrawEditorModel* gridModel() const;
    DrawEditorModel* teamsModel() const;
    DrawEditorModel* adjudicatorsModel() const;

  public slots:
    // OK: saves the round and closes, or stays open after a refusal or a cancelled write.
    void saveRound();
    // Every view anew from the round.
    void showRound();

  protected:
    // Drags over the views: the status line says why a target refuses the drop.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Widens the window, as far as the screen allows, until every column of the grid shows whole.
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* createColourKey();
    QTableView* createView(DrawEditorModel* model, const char* objectName);
    void showPopup(QTableView* view, DrawEditorModel* model, const QPoint& at);

    palavrine::Tournament& m_tournament;
    palavrine::Prompter* m_prompter;
    palavrine::DrawEditor m_editor;
    DrawGridModel* m_gridModel;
    TeamsListModel* m_teamsModel;
    AdjudicatorsListModel* m_adjudicatorsModel;
    QTabWidget* m_pages = nullptr;
    QTableView* m_grid = nullptr;
    QTableView* m_teamsList = nullptr;
    QTableView* m_adjudicatorsList = nullptr;
    QLineEdit* m_motion = nullptr;
    QLabel* m_dropStatus = nullptr;
    QCheckBox* m_automaticAdjudicators = nullptr;
    QCheckBox* m_avoidCollisions = nullptr;
};
