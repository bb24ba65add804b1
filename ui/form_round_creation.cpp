/*
 * Builds the round creation dialog as a view of a palavrine::RoundCreationForm. Each widget change
 * calls one setter on m_form with the tournament, then showForm copies the form's whole state back
 * into every widget, blocking signals where setting a value would fire the handler again.
 * prepare() loads the venues and options for the next round. OK runs createDraw, which draws the
 * round under a progress window and, if drawing succeeds, opens the reused draw editor; this
 * dialog closes only when the editor is accepted. setPrompter and setRandomSource replace the
 * prompter and random source here and in the draw editor alike.
 */
#include "form_round_creation.h"

#include "ansi_text.h"
#include "break_size_spin_box.h"
#include "form_next_debates.h"
#include "progress_window.h"

#include "adjudication/allocation.h"
#include "model/random_source.h"
#include "model/tournament.h"
#include "tabroom/rounds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using palavrine::PairingChoice;

namespace {

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// Sets the object name and returns the widget, so creating and naming take one expression. For the
// switches, the object name is also the key by which m_form identifies the control.
template <typename Widget> Widget* named(Widget* widget, const char* objectName) {
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// Boxes of one option sit under the radio button they belong to.
QHBoxLayout* indented(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addSpacing(24);
    row->addWidget(widget);
    row->addStretch();
    return row;
}

// The number changes only by a step: arrows, Up/Down and the wheel work, typing does not. The spin
// box's own read-only state would stop the steps too, so only its text is made read-only.
void stepOnly(QSpinBox* spinBox) {
    // The spin box's inner line edit is the child that holds the typed text.
    spinBox->findChild<QLineEdit*>()->setReadOnly(true);
    spinBox->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

// Signals are blocked so that no handler connected to the box runs on a change made by the
// program.
void showCheck(QCheckBox* box, const palavrine::CheckControl& control) {
    const QSignalBlocker blocker(box);
    box->setEnabled(control.enabled);
    box->setChecked(control.checked);
}

} // namespace

TFormRoundCreation::TFormRoundCreation(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                                       QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_prompter(&prompter),
      m_runDialog([](QDialog& dialog) { return dialog.exec(); }),
      // A sibling rather than a child: the two windows name their buttons alike.
      m_drawEditor(std::make_unique<TFormNextDebates>(tournament, prompter, parent)) {
    // The editor draws from the same random source as this form; setRandomSource keeps the two in
    // step.
    m_drawEditor->editor().setRandomSource(*m_random);
    setObjectName(QStringLiteral("FormRoundCreation"));
    setWindowTitle(latin(palavrine::kRoundCreationCaption));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_okButton = named(buttons->button(QDialogButtonBox::Ok), "ButtonOk");
    named(buttons->button(QDialogButtonBox::Cancel), "ButtonCancel");
    // OK is not connected to accept(): createDraw decides whether the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormRoundCreation::createDraw);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* venues = new QVBoxLayout;
    venues->addWidget(createVenueGroup(), 1);
    venues->addWidget(createStatusGroup());
    auto* options = new QVBoxLayout;
    options->addWidget(createPairingGroup());
    options->addWidget(createGeneralGroup());
    options->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(venues, 1);
    columns->addLayout(options);

    auto* layout = new QVBoxLayout(this);
    auto* explanation = named(new QLabel(latin(palavrine::kVenueSelectLabel)), "VenueSelectLabel");
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
    // Runs once so the widgets match the form's starting state even before prepare().
    showForm();
}

QWidget* TFormRoundCreation::createVenueGroup() {
    m_venueSelect = named(new QListWidget, "VenueSelect");
    // Extended selection allows several venues to be picked with Shift and Ctrl.
    m_venueSelect->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_venueSelect->setMinimumWidth(260);
    connect(m_venueSelect, &QListWidget::itemSelectionChanged, this,
            &TFormRoundCreation::venueSelectionChanged);
    return m_venueSelect;
}

// control points to the name passed in and is captured as that pointer, so it must outlive the
// box. Each click hands the new state to the form, then showForm reapplies the form's state to
// every widget.
QCheckBox* TFormRoundCreation::switchBox(const char* caption, const char* control) {
    auto* box = named(new QCheckBox(latin(caption)), control);
    connect(box, &QCheckBox::clicked, this, [this, control](bool checked) {
        m_form.setCheck(m_tournament, control, checked);
        showForm();
    });
    // m_switches lets showForm refresh every switch by its object name.
    m_switches.push_back(box);
    return box;
}

QWidget* TFormRoundCreation::createPairingGroup() {
    // The second way of pairing has never had a function; the group only shows which one is used.
    m_pairingMode = named(new QFrame, "PairingMode");
    m_pairingMode->setFrameShape(QFrame::StyledPanel);
    auto* powerpairing =
        named(new QRadioButton(latin(palavrine::kPowerpairingItem)), "PairingModePowerpairing");
    auto* rematches =
        named(new QRadioButton(latin(palavrine::kAvoidRematchesItem)), "PairingModeAvoidRematches");
    // The whole frame is disabled, so this checked button is fixed.
    powerpairing->setChecked(true);
    auto* modes = new QHBoxLayout(m_pairingMode);
    modes->addWidget(powerpairing);
    modes->addWidget(rematches);
    m_pairingMode->setEnabled(false);

    m_preserveBrackets =
        named(new QRadioButton(latin(palavrine::kPreserveBracketsCaption)), "PreserveBrackets");
    m_powerInBrackets = switchBox(palavrine::kPowerInBracketsCaption, "PowerInBrackets");
    m_optimizePullups = switchBox(palavrine::kOptimizePullupsCaption, "OptimizePullups");
    m_toleranceMode = named(new QRadioButton(latin(palavrine::kToleranceCaption)), "ToleranceMode");
    m_rankTolerance = named(new QSpinBox, "UDTolerance");
    m_rankTolerance->findChild<QLineEdit*>()->setObjectName(QStringLiteral("RankTolerance"));
    // The range comes from the model's limits; stepping cannot leave it.
    m_rankTolerance->setRange(palavrine::kRankToleranceMinimum, palavrine::kRankToleranceMaximum);
    stepOnly(m_rankTolerance);
    m_toleranceUnit = named(new QLabel(latin(palavrine::kToleranceUnitCaption)), "ToleranceUnitLabel");
    m_toleranceReason = named(new QLabel(latin(palavrine::kToleranceReasonCaption)), "ToleranceReasonLabel");
    m_positionedMode = named(new QRadioButton(latin(palavrine::kPositionedCaption)), "PositionedMode");
    m_positionedEnd = named(new QLabel(latin(palavrine::kPositionedEndCaption)), "PositionedLabel");
    m_bubbleBox = named(new QCheckBox(latin(palavrine::kBubbleCaption)), "BubbleBox");
    m_bubbleCount = named(new BreakSizeSpinBox, "UpDownBubble");
    m_bubbleCount->findChild<QLineEdit*>()->setObjectName(QStringLiteral("BubbleCountEdit"));
    stepOnly(m_bubbleCount);
    m_bubbleUnit = named(new QLabel(latin(palavrine::kBubbleUnitCaption)), "BubbleLabel");

    // The group keeps the three choices exclusive of each other. The two pairing-mode radios sit
    // in their own frame, apart from these.
    auto* choices = new QButtonGroup(this);
    choices->addButton(m_preserveBrackets);
    choices->addButton(m_toleranceMode);
    choices->addButton(m_positionedMode);
    const std::pair<QRadioButton*, PairingChoice> radios[] = {
        {m_preserveBrackets, PairingChoice::PreserveBrackets},
        {m_toleranceMode, PairingChoice::Tolerance},
        {m_positionedMode, PairingChoice::Positioned},
    };
    // clicked, unlike toggled, is not emitted by setChecked, so showForm checking a radio does not
    // loop back into the form.
    for (const auto& [radio, choice] : radios)
        connect(radio, &QRadioButton::clicked, this, [this, choice = choice] {
            m_form.choose(m_tournament, choice);
            showForm();
        });
    // valueChanged also fires on setValue, which is why showForm sets this value with the signals
    // blocked.
    connect(m_rankTolerance, &QSpinBox::valueChanged, this, [this](int value) {
        m_form.setRankTolerance(m_tournament, value);
        showForm();
    });
    connect(m_bubbleBox, &QCheckBox::clicked, this, [this](bool checked) {
        m_form.setBubble(m_tournament, checked);
        showForm();
    });
    // The bubble position takes the same path as setBreakSizePosition.
    connect(m_bubbleCount, &QSpinBox::valueChanged, this, [this](int position) {
        m_form.setBubblePosition(m_tournament, position);
        showForm();
    });

    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(m_toleranceMode);
    tolerance->addWidget(m_rankTolerance);
    tolerance->addWidget(m_toleranceUnit);
    tolerance->addStretch();
    auto* positioned = new QHBoxLayout;
    positioned->addWidget(m_positionedMode);
    positioned->addStretch();
    auto* bubble = new QHBoxLayout;
    bubble->addWidget(m_bubbleBox);
    bubble->addWidget(m_bubbleCount);
    bubble->addWidget(m_bubbleUnit);
    bubble->addStretch();

    auto* group = named(new QGroupBox(latin(palavrine::kPowerpairingGroup)), "PowerpairingOptions");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_pairingMode);
    layout->addWidget(m_preserveBrackets);
    layout->addLayout(indented(m_powerInBrackets));
    layout->addLayout(indented(m_optimizePullups));
    layout->addLayout(tolerance);
    layout->addLayout(indented(m_toleranceReason));
    layout->addLayout(positioned);
    layout->addLayout(indented(m_positionedEnd));
    layout->addLayout(bubble);
    return group;
}

QWidget* TFormRoundCreation::createGeneralGroup() {
    m_avoidLocalMatches = switchBox(palavrine::kAvoidLocalMatchesCaption, "AvoidLocalMatches");
    m_localAdjudication = switchBox(palavrine::kLocalAdjudicationCaption, "LocalAdjudicationBox");
    m_knockout = switchBox(palavrine::kKnockoutCaption, "KnockoutBox");
    // Needs no member: showForm reaches it through m_switches.
    QCheckBox* specialNeedsVenues = switchBox(palavrine::kSpecialNeedsVenuesCaption, "SpecialNeedsVenuesBox");
    // Qt calls slots in connection order, so the form records the click before the draw editor's
    // collision option is set to match it.
    connect(m_localAdjudication, &QCheckBox::clicked, this,
            [this](bool checked) { m_drawEditor->setAvoidCollisions(checked); });

    auto* group = named(new QGroupBox(latin(palavrine::kGeneralGroup)), "GeneralOptions");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_avoidLocalMatches);
    layout->addWidget(m_localAdjudication);
    layout->addWidget(specialNeedsVenues);
    layout->addWidget(m_knockout);
    return group;
}

QWidget* TFormRoundCreation::createStatusGroup() {
    m_branchName = named(new QLabel, "BranchName");
    m_debatingTeams = named(new QLabel, "DebatingTeams");
    m_statusReport = named(new QLabel, "StatusReport");
    auto* group = named(new QGroupBox(latin(palavrine::kStatusGroup)), "StatusGroup");
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(latin(palavrine::kBranchNameLabel)), 0, 0);
    grid->addWidget(m_branchName, 0, 1);
    grid->addWidget(new QLabel(latin(palavrine::kDebatingTeamsLabel)), 1, 0);
    grid->addWidget(m_debatingTeams, 1, 1);
    grid->addWidget(new QLabel(latin(palavrine::kCommentLabel)), 2, 0);
    auto* report = new QHBoxLayout;
    report->addWidget(new QLabel(latin(palavrine::kReportMark)));
    report->addWidget(m_statusReport, 1);
    // The report row spans both columns under the comment label.
    grid->addLayout(report, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

TFormRoundCreation::~TFormRoundCreation() = default;

void TFormRoundCreation::setPrompter(palavrine::Prompter& prompter) {
    m_prompter = &prompter;
    m_drawEditor->setPrompter(prompter);
}

void TFormRoundCreation::prepare() {
    m_form.prepare(m_tournament);
    {
        // Blocked so that clearing and refilling the list does not call venueSelectionChanged with
        // a half-built list.
        const QSignalBlocker blocker(m_venueSelect);
        m_venueSelect->clear();
        for (const std::string& item : m_form.venueItems)
            m_venueSelect->addItem(fromAnsi(item));
    }
    // The selection that the form prepared is applied in showForm.
    showForm();
}

void TFormRoundCreation::setRandomSource(palavrine::RandomSource& random) {
    m_random = &random;
    m_drawEditor->editor().setRandomSource(random);
}

void TFormRoundCreation::setBreakSizePosition(int position) {
    m_form.setBubblePosition(m_tournament, position);
    showForm();
}

void TFormRoundCreation::venueSelectionChanged() {
    // One flag per row in list order: with four venues and rows 0 and 2 selected, the form gets
    // {true, false, true, false}.
    std::vector<bool> selected(static_cast<std::size_t>(m_venueSelect->count()), false);
    for (int row = 0; row < m_venueSelect->count(); ++row)
        selected[static_cast<std::size_t>(row)] = m_venueSelect->item(row)->isSelected();
    m_form.setVenuesSelected(m_tournament, selected);
    showForm();
}

void TFormRoundCreation::showForm() {
    const palavrine::RoundCreationForm& form = m_form;
    {
        const QSignalBlocker blocker(m_venueSelect);
        // Bounded by both sizes, so rows without a flag in the form keep their selection.
        for (int row = 0; row < m_venueSelect->count() && row < static_cast<int>(form.venueSelected.size());
             ++row)
            m_venueSelect->item(row)->setSelected(form.venueSelected[static_cast<std::size_t>(row)]);
    }
    m_preserveBrackets->setEnabled(form.preserveBracketsEnabled);
    m_preserveBrackets->setChecked(form.choice == PairingChoice::PreserveBrackets);
    m_toleranceMode->setChecked(form.choice == PairingChoice::Tolerance);
    m_positionedMode->setChecked(form.choice == PairingChoice::Positioned);
    for (QWidget* widget : {static_cast<QWidget*>(m_toleranceMode), static_cast<QWidget*>(m_toleranceUnit),
                            static_cast<QWidget*>(m_toleranceReason)})
        widget->setEnabled(form.toleranceEnabled);
    m_positionedMode->setEnabled(form.positionedEnabled);
    m_positionedEnd->setEnabled(form.positionedEnabled);
    {
        const QSignalBlocker blocker(m_rankTolerance);
        m_rankTolerance->setEnabled(form.rankToleranceEnabled);
        m_rankTolerance->setValue(form.rankTolerance);
    }
    // Each switch is looked up in the form by its object name, the same key its click handler
    // passed to setCheck.
    for (QCheckBox* box : m_switches)
        showCheck(box, m_form.check(m_tournament, box->objectName().toStdString()));
    showCheck(m_bubbleBox, form.bubble);
    m_bubbleUnit->setEnabled(form.bubble.enabled);
    {
        const QSignalBlocker blocker(m_bubbleCount);
        m_bubbleCount->setEnabled(form.bubbleCountEnabled);
        m_bubbleCount->setValue(form.bubblePosition);
    }
    m_branchName->setText(fromAnsi(form.branchName));
    m_debatingTeams->setText(QString::fromStdString(form.debatingTeams));
    m_statusReport->setText(latin(form.statusReport));
    // OK is enabled only when the form says a draw can be made.
    m_okButton->setEnabled(form.okEnabled);
}

void TFormRoundCreation::createDraw() {
    bool drawn = false;
    {
        // The progress window lives only in this block, so it is destroyed before the draw editor
        // opens.
        ProgressWindow progress(this);
        drawn = m_form.createDraw(
            m_tournament, *m_random, *m_prompter,
            [this, &progress](palavrine::Tournament& tournament, bool allowLocalAdjudication) {
                palavrine::allocateAdjudicators(tournament, allowLocalAdjudication, progress.reporter(),
                                                *m_random);
            });
    }
    // After a failed draw, the form's state, such as its status report, is shown again and the
    // dialog stays open.
    if (!drawn) {
        showForm();
        return;
    }
    // Saving happens in the editor; cancelling it lets the user change the options and draw again.
    m_drawEditor->prepare();
    // Only an accepted editor closes this dialog. Otherwise the options stay visible for another
    // draw.
    if (m_runDialog(*m_drawEditor) == QDialog::Accepted) {
        accept();
        return;
    }
    showForm();
}
