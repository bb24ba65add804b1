#pragma once

#include "tabroom/settings_form.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// "Tournament settings": name, venues, the WUDC rules and deleting later rounds. The dialog mirrors
// the core's form state and applies it to the tournament on OK; the caller then saves.
class TFormSettings : public QDialog {
    Q_OBJECT

  public:
    TFormSettings(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                  QWidget* parent = nullptr);

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QListWidget* venueList() const { return m_venueList; }
    QLineEdit* venueNameEdit() const { return m_venueNameEdit; }
    QCheckBox* specialNeedsBox() const { return m_specialNeedsBox; }
    QPushButton* addVenueButton() const { return m_addVenueButton; }
    QPushButton* removeVenueButton() const { return m_removeVenueButton; }
    QCheckBox* wudcBox() const { return m_wudcBox; }
    QCheckBox* includingDebatesBox() const { return m_includingDebatesBox; }

  public slots:
    void addVenue();
    void removeVenue();
    void deleteLaterRounds();
    void applySettings();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createNameGroup();
    QWidget* createVenueGroup();
    QWidget* createRoundsGroup();
    // Shows every field from the form state, then the selected venue.
    void showForm();
    void showSelection();
    void selectVenue(int row);
    void renameSelectedVenue(const QString& text);
    void markSelectedVenue(bool specialNeeds);

    palavrine::Tournament& m_tournament;
    palavrine::Prompter& m_prompter;
    palavrine::SettingsForm m_form;

    QLineEdit* m_nameEdit;
    QLabel* m_currentPosition;
    QCheckBox* m_wudcBox;
    QListWidget* m_venueList;
    QLineEdit* m_venueNameEdit;
    QCheckBox* m_specialNeedsBox;
    QPushButton* m_addVenueButton;
    QPushButton* m_removeVenueButton;
    QPushButton* m_deleteLaterRoundsButton;
    QCheckBox* m_includingDebatesBox;
};
