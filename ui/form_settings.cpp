/*
 * Shows the tournament settings dialog over a settings form object that holds the editable state;
 * the widgets only mirror that state. The constructor builds the widgets, and showForm and
 * showSelection copy the form into them. Each venue edit changes the form at once and then redraws
 * only the affected row or the selection. The tournament name and the WUDC box are read back only
 * in applySettings, which hands everything to the form's apply and accepts only when that
 * succeeds. Deleting later rounds acts on the tournament directly and then refills the form from
 * it.
 */
#include "form_settings.h"

#include "ansi_text.h"
#include "model/tournament.h"
#include "tabroom/later_rounds.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Keeps the settings file's name line well within the length its reader takes.
constexpr int kTournamentNameLimit = 255;

// A line break typed or pasted into a name would split a line of the settings file.
QValidator* noControlCharacters(QObject* parent) {
    // QRegularExpressionValidator matches the whole text, so one C0 control character or DEL
    // anywhere makes the input invalid and the edit refuses the keystroke or paste; the validator
    // belongs to the edit passed as parent.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\x00-\\x1f\\x7f]*")),
                                           parent);
}

bool isEnter(QEvent* event) {
    // Non-key events are rejected before the cast, since the static_cast to QKeyEvent is valid
    // only for KeyPress; Return and keypad Enter both count.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TFormSettings::TFormSettings(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                             QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_prompter(prompter), m_form(tournament),
      m_nameEdit(new QLineEdit), m_currentPosition(new QLabel), m_wudcBox(new QCheckBox),
      m_venueList(new QListWidget), m_venueNameEdit(new QLineEdit), m_specialNeedsBox(new QCheckBox),
      m_addVenueButton(new QPushButton), m_removeVenueButton(new QPushButton),
      m_deleteLaterRoundsButton(new QPushButton), m_includingDebatesBox(new QCheckBox) {
    // Every widget pointer is created in the initializer list, so the create* helpers only
    // configure and lay out existing widgets and never need a null check.
    setWindowTitle(QString::fromLatin1(palavrine::kSettingsCaption));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    // OK does not close the dialog by itself: applySettings calls accept only when the form
    // applies cleanly. Cancel leaves the tournament untouched, except for a later-round deletion
    // already carried out.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormSettings::applySettings);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* notes = new QLabel(QString::fromLatin1(palavrine::kSettingsNotes));
    notes->setObjectName(QStringLiteral("Notes"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createNameGroup());
    layout->addWidget(createVenueGroup(), 1);
    layout->addWidget(notes);
    layout->addWidget(createRoundsGroup());
    layout->addWidget(buttons);

    // Runs after every group is built, because it writes into all of the fields.
    showForm();
    m_nameEdit->setFocus();
}

QWidget* TFormSettings::createNameGroup() {
    m_nameEdit->setObjectName(QStringLiteral("EditName"));
    m_nameEdit->setMaxLength(kTournamentNameLimit);
    m_nameEdit->setValidator(noControlCharacters(m_nameEdit));
    // The filter catches Enter here; see eventFilter.
    m_nameEdit->installEventFilter(this);
    m_currentPosition->setObjectName(QStringLiteral("CurrentPosition"));
    m_wudcBox->setObjectName(QStringLiteral("WudcRules"));
    m_wudcBox->setText(QString::fromLatin1(palavrine::kWudcRulesCaption));

    auto* group = new QWidget;
    auto* form = new QFormLayout(group);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Tournament name:"), m_nameEdit);
    form->addRow(QStringLiteral("Current position:"), m_currentPosition);
    form->addRow(m_wudcBox);
    return group;
}

QWidget* TFormSettings::createVenueGroup() {
    m_venueList->setObjectName(QStringLiteral("VenueList"));
    m_venueList->setMinimumSize(260, 200);
    // showSelection blocks this signal while it rebuilds the list, so only a row the user picks
    // reaches selectVenue.
    connect(m_venueList, &QListWidget::currentRowChanged, this, &TFormSettings::selectVenue);

    m_venueNameEdit->setObjectName(QStringLiteral("VenueName"));
    m_venueNameEdit->setMaxLength(palavrine::kVenueNameLimit);
    m_venueNameEdit->setValidator(noControlCharacters(m_venueNameEdit));
    m_venueNameEdit->installEventFilter(this);
    // textEdited fires only for the user's typing, so setText in showSelection never writes back
    // into the form.
    connect(m_venueNameEdit, &QLineEdit::textEdited, this, &TFormSettings::renameSelectedVenue);

    m_specialNeedsBox->setObjectName(QStringLiteral("SpecialNeeds"));
    m_specialNeedsBox->setText(QString::fromLatin1(palavrine::kSpecialNeedsCaption));
    // clicked, unlike toggled, is not emitted by setChecked, so redrawing the box does not mark
    // the venue again.
    connect(m_specialNeedsBox, &QCheckBox::clicked, this, &TFormSettings::markSelectedVenue);

    m_addVenueButton->setObjectName(QStringLiteral("ButtonAddVenue"));
    m_addVenueButton->setText(QString::fromLatin1(palavrine::kAddVenueCaption));
    // Without this, a focused button becomes the default and Enter in the dialog would add a
    // venue.
    m_addVenueButton->setAutoDefault(false);
    connect(m_addVenueButton, &QPushButton::clicked, this, &TFormSettings::addVenue);
    m_removeVenueButton->setObjectName(QStringLiteral("ButtonRemoveVenue"));
    m_removeVenueButton->setText(QString::fromLatin1(palavrine::kRemoveVenueCaption));
    m_removeVenueButton->setAutoDefault(false);
    connect(m_removeVenueButton, &QPushButton::clicked, this, &TFormSettings::removeVenue);

    auto* selected = new QVBoxLayout;
    selected->addWidget(new QLabel(QString::fromLatin1(palavrine::kSelectedNameLabel)));
    selected->addWidget(m_venueNameEdit);
    selected->addWidget(m_specialNeedsBox);
    selected->addSpacing(12);
    selected->addWidget(m_addVenueButton);
    selected->addWidget(m_removeVenueButton);
    selected->addStretch();

    auto* group = new QGroupBox(QStringLiteral(" Venues "));
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(m_venueList, 1);
    layout->addLayout(selected);
    return group;
}

QWidget* TFormSettings::createRoundsGroup() {
    m_deleteLaterRoundsButton->setObjectName(QStringLiteral("ButtonDeleteLaterRounds"));
    m_deleteLaterRoundsButton->setText(QString::fromLatin1(palavrine::kDeleteLaterRoundsCaption));
    m_deleteLaterRoundsButton->setAutoDefault(false);
    connect(m_deleteLaterRoundsButton, &QPushButton::clicked, this, &TFormSettings::deleteLaterRounds);
    m_includingDebatesBox->setObjectName(QStringLiteral("IncludingCurrentDebates"));
    m_includingDebatesBox->setText(QString::fromLatin1(palavrine::kIncludingCurrentDebatesCaption));

    auto* group = new QWidget;
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_deleteLaterRoundsButton);
    layout->addWidget(m_includingDebatesBox);
    layout->addStretch();
    return group;
}

void TFormSettings::showForm() {
    m_nameEdit->setText(fromAnsi(m_form.name));
    m_wudcBox->setChecked(m_form.wudcRules);
    m_wudcBox->setEnabled(m_form.wudcEnabled());
    m_currentPosition->setText(fromAnsi(m_form.positionText()));
    showSelection();
}

void TFormSettings::showSelection() {
    {
        // The blocker lasts only for this scope. Otherwise clear, addItem and setCurrentRow would
        // call selectVenue, which moves focus and selects the name text during a redraw.
        const QSignalBlocker blocker(m_venueList);
        const std::vector<std::string> lines = m_form.lines();
        // The list is rebuilt only when the number of lines changed, for example after an add or a
        // removal. A rename keeps the count, so the existing items are just re-texted and the list
        // keeps its items and scroll position.
        if (m_venueList->count() != static_cast<int>(lines.size())) {
            m_venueList->clear();
            for (const std::string& line : lines)
                m_venueList->addItem(fromAnsi(line));
        } else {
            for (int row = 0; row < m_venueList->count(); ++row)
                m_venueList->item(row)->setText(fromAnsi(lines[static_cast<std::size_t>(row)]));
        }
        m_venueList->setCurrentRow(m_form.selected());
    }
    m_venueNameEdit->setText(fromAnsi(m_form.selectedName()));
    // Whether a venue can be edited, added or removed is decided by the form, not by the widgets.
    m_venueNameEdit->setEnabled(m_form.nameInputEnabled());
    m_specialNeedsBox->setChecked(m_form.selectedSpecial());
    m_specialNeedsBox->setEnabled(m_form.nameInputEnabled());
    m_addVenueButton->setEnabled(m_form.addVenueEnabled());
    m_removeVenueButton->setEnabled(m_form.removeVenueEnabled());
}

void TFormSettings::selectVenue(int row) {
    // A negative row arrives when the list has no current item; there is nothing to select.
    if (row < 0)
        return;
    m_form.select(row);
    showSelection();
    // Selecting the whole name lets the next typing replace it.
    m_venueNameEdit->setFocus();
    m_venueNameEdit->selectAll();
}

void TFormSettings::renameSelectedVenue(const QString& text) {
    const int row = m_form.selected();
    if (row < 0)
        return;
    m_form.setSelectedName(toAnsi(text));
    // A rename cannot change the row count, so only the selected row is redrawn, taken from the
    // form's freshly built lines.
    m_venueList->item(row)->setText(fromAnsi(m_form.lines()[static_cast<std::size_t>(row)]));
}

void TFormSettings::markSelectedVenue(bool specialNeeds) {
    const int row = m_form.selected();
    if (row < 0)
        return;
    m_form.setSelectedSpecial(specialNeeds);
    m_venueList->item(row)->setText(fromAnsi(m_form.lines()[static_cast<std::size_t>(row)]));
}

void TFormSettings::addVenue() {
    // The form refuses the add when it is not allowed; nothing is redrawn then.
    if (!m_form.addVenue())
        return;
    showSelection();
    m_venueNameEdit->setFocus();
    m_venueNameEdit->selectAll();
}

void TFormSettings::removeVenue() {
    if (!m_form.removeVenue())
        return;
    showSelection();
}

void TFormSettings::deleteLaterRounds() {
    // Works on the tournament itself and may ask through the prompter; false means nothing was
    // deleted.
    if (!palavrine::deleteLaterRounds(m_tournament, m_includingDebatesBox->isChecked(), m_prompter))
        return;
    m_includingDebatesBox->setChecked(false);
    // The form is rebuilt from the changed tournament, and showForm then rewrites every field from
    // it, the name field included.
    m_form.fill(m_tournament);
    showForm();
}

void TFormSettings::applySettings() {
    // The name and the WUDC choice reach the form only here; every other edit was already written
    // to it.
    m_form.name = toAnsi(m_nameEdit->text());
    m_form.wudcRules = m_wudcBox->isChecked();
    if (!m_form.apply(m_tournament, m_prompter)) {
        // On failure focus goes to the field to correct: with a name filled in and a venue at row
        // 3 left blank, selectVenue(3) selects that venue and puts the cursor in its name;
        // otherwise the name field gets the focus.
        if (!m_form.nameIsBlank() && m_form.blankVenue() >= 0)
            selectVenue(m_form.blankVenue());
        else
            m_nameEdit->setFocus();
        return;
    }
    accept();
}

// Enter in the name fields moves on instead of closing the dialog.
bool TFormSettings::eventFilter(QObject* watched, QEvent* event) {
    // Any other event keeps the dialog's normal handling.
    if (!isEnter(event))
        return QDialog::eventFilter(watched, event);
    if (watched == m_nameEdit) {
        m_venueList->setFocus();
        return true;
    }
    if (watched == m_venueNameEdit) {
        // The form handles the Enter and reports whether anything changed; only then is the
        // selection redrawn. Focus stays on the venue name, with its text selected, for the next
        // entry.
        if (m_form.venueNameEnter())
            showSelection();
        m_venueNameEdit->setFocus();
        m_venueNameEdit->selectAll();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
