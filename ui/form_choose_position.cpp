/*
 * Builds the position chooser dialog on top of the core's ChoosePositionForm, which holds the
 * round and branch selection and decides whether OK is allowed. Changing the round tells the form
 * and refills the branch list from it. Picking a branch tells the form and re-evaluates OK. On OK
 * the chosen round and branch go to palavrine::chooseRound before the dialog is accepted.
 */
#include "form_choose_position.h"

#include "ansi_text.h"
#include "model/tournament.h"
#include "tabroom/rounds.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFormChoosePosition::TFormChoosePosition(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                                         QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_prompter(prompter), m_form(tournament),
      m_roundList(new QComboBox), m_branchList(new QListWidget) {
    setWindowTitle(QString::fromLatin1(palavrine::kChoosePositionCaption));

    m_roundList->setObjectName(QStringLiteral("RoundList"));
    // Combo indices match indices into m_form.rounds(), which is what selectRound receives from
    // the index signal below.
    for (int rounds : m_form.rounds())
        m_roundList->addItem(QString::number(rounds));
    // The index is set before the signal is connected, so the form is not told back its own round.
    m_roundList->setCurrentIndex(m_form.roundIndex());
    m_branchList->setObjectName(QStringLiteral("BranchList"));
    m_branchList->setFixedHeight(120);

    auto* group = new QGroupBox(QString::fromLatin1(palavrine::kChoosePositionGroup));
    auto* form = new QFormLayout(group);
    form->addRow(QString::fromLatin1(palavrine::kCompletedRoundsLabel), m_roundList);
    form->addRow(QString::fromLatin1(palavrine::kBranchNameLabel), m_branchList);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_okButton->setObjectName(QStringLiteral("ButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormChoosePosition::chooseRound);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(m_roundList, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_form.selectRound(index);
        showBranches();
    });
    connect(m_branchList, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row below zero means no branch is current, so the form is not told.
        if (row < 0)
            return;
        m_form.selectBranch(row);
        m_okButton->setEnabled(m_form.okEnabled());
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // This must run after m_okButton is set, since showBranches enables or disables it.
    showBranches();
}

void TFormChoosePosition::showBranches() {
    // Clearing and refilling would emit currentRowChanged with passing rows; blocking it keeps the
    // form's own branch index.
    const QSignalBlocker blocker(m_branchList);
    m_branchList->clear();
    for (const std::string& branch : m_form.branches())
        m_branchList->addItem(fromAnsi(branch));
    m_branchList->setCurrentRow(m_form.branchIndex());
    m_okButton->setEnabled(m_form.okEnabled());
}

void TFormChoosePosition::chooseRound() {
    // The slot is public, so it checks the OK rule itself instead of relying on the button being
    // disabled.
    if (!m_form.okEnabled())
        return;
    // The round is moved even when one of its files is damaged; the main window then shows what was read.
    palavrine::chooseRound(m_tournament, m_form.chosenRound(), m_form.chosenBranch(), m_prompter);
    accept();
}
