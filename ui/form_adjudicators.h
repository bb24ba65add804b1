#pragma once

#include "form_import.h"

#include "tabroom/adjudicator_editor.h"

#include <QDialog>

#include <array>

class NamedOverviewModel;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class RankedOverviewModel;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// "Edit adjudicators": renders the adjudicator editor of the core and forwards every action to it. Edits
// change the tournament at once; the main window writes them after OK and reloads the round after Cancel.
class TFormAdjudicators : public QDialog {
    Q_OBJECT

  public:
    TFormAdjudicators(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                      QWidget* parent = nullptr);
    ~TFormAdjudicators() override;

    // Rebuilds the window from the tournament, nothing selected.
    void prepare();

    palavrine::AdjudicatorEditor& editor() { return m_editor; }
    QTabWidget* pages() const { return m_pages; }
    QTableView* namedList() const { return m_namedList; }
    QTableView* rankedGrid() const { return m_rankedGrid; }
    NamedOverviewModel* namedModel() const { return m_namedModel; }
    RankedOverviewModel* rankedModel() const { return m_rankedModel; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    // Institution and attribute fields: editable choice lists; their line edits take the typing.
    QComboBox* institutionBox(int slot) const { return m_institutions[static_cast<std::size_t>(slot)]; }
    QComboBox* attributeBox(int slot) const { return m_attributes[static_cast<std::size_t>(slot)]; }
    QComboBox* teamConflictBox(int slot) const { return m_conflicts[static_cast<std::size_t>(slot)]; }
    QCheckBox* specialNeedsBox() const { return m_specialNeeds; }
    QCheckBox* advancedModeBox() const { return m_advancedMode; }
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* removeButton() const { return m_removeButton; }
    QMenu* importMenu() const { return m_importMenu; }
    // How the import asks for its file and runs its review; the desktop's own unless set (for tests).
    void setImportDialogs(ImportDialogs dialogs) { m_importDialogs = std::move(dialogs); }

  public slots:
    // "Import from clipboard" / "Import from text file": the import review for adjudicators; when it
    // ends with OK the editor is prepared again.
    void importData(ImportSource source);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createNamedPage();
    QWidget* createEditGroup();
    QWidget* createRankedPage();
    QWidget* createNextRoundPage();
    QComboBox* createTextBox(const QString& objectName, palavrine::EditField field);
    void setTabOrder();

    // The view's current row became `row`.
    void selectRow(int row);
    // Puts the view's selection on the editor's selected row.
    void showSelectionInList();
    // Fills the edit group from the selected adjudicator and sets what is enabled.
    void showSelected();
    void showChoices();
    void showOverviews();
    void showNameClash();
    void showRows();

    void editText(palavrine::EditField field, const QString& text);
    void leaveText(palavrine::EditField field);
    void typeWithCompletion(palavrine::EditField field, QLineEdit* edit, const QString& text);
    void pressEnter(palavrine::EditField field);
    void focusField(palavrine::EditField field);
    void addAdjudicator();
    void removeAdjudicator();
    void changeAdvancedMode(bool on);
    void confirm();

    QLineEdit* lineEditOf(palavrine::EditField field) const;
    // The field whose editor (line edit or choice list) is `object`; false for none.
    bool fieldOf(const QObject* object, palavrine::EditField& field) const;

    palavrine::Tournament& m_tournament;
    palavrine::Prompter& m_prompter;
    palavrine::AdjudicatorEditor m_editor;
    ImportDialogs m_importDialogs;
    // The key before the last edit erased text: no completion then.
    bool m_erasing = false;
    // Set while the window moves the selection itself, so the view's signal does not echo it back.
    bool m_showingSelection = false;

    QTabWidget* m_pages = nullptr;
    QTableView* m_namedList = nullptr;
    QTableView* m_rankedGrid = nullptr;
    NamedOverviewModel* m_namedModel = nullptr;
    RankedOverviewModel* m_rankedModel = nullptr;
    QGroupBox* m_editGroup = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    std::array<QComboBox*, palavrine::kSlots> m_institutions{};
    std::array<QComboBox*, palavrine::kSlots> m_conflicts{};
    std::array<QComboBox*, palavrine::kSlots> m_attributes{};
    QLabel* m_attributesCaption = nullptr;
    QCheckBox* m_specialNeeds = nullptr;
    QCheckBox* m_advancedMode = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QMenu* m_importMenu = nullptr;
    QLabel* m_relevantAdjudicators = nullptr;
    QLabel* m_noBreakAdjudicators = nullptr;
    QLabel* m_relevantDebates = nullptr;
    QLabel* m_noBreakDebates = nullptr;
};
