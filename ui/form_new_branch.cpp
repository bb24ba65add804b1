/*
 * Builds a modal dialog that asks for a branch name and passes it to palavrine::startBranch when
 * OK is pressed. The name field starts with the tournament's name, converted from ANSI text and
 * fully selected, so typing replaces it. Cancel rejects at once. OK closes the dialog only when
 * startBranch succeeds; otherwise the focus goes back to the name with its text selected.
 */
#include "form_new_branch.h"

#include "ansi_text.h"
#include "model/tournament.h"
#include "tabroom/rounds.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormNewBranch::TFormNewBranch(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                               QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_prompter(prompter), m_nameEdit(new QLineEdit) {
    setWindowTitle(QString::fromLatin1(palavrine::kNewBranchCaption));

    auto* explanation = new QLabel(QString::fromLatin1(palavrine::kNewBranchExplanation));
    explanation->setObjectName(QStringLiteral("Explanation"));

    m_nameEdit->setObjectName(QStringLiteral("BranchName"));
    // Set before the text because QLineEdit cuts any later setText to the maximum length, so a
    // longer tournament name arrives already shortened.
    m_nameEdit->setMaxLength(palavrine::kBranchNameInputLimit);
    m_nameEdit->setText(fromAnsi(tournament.name));
    m_nameEdit->selectAll();
    auto* nameGroup = new QGroupBox(QString::fromLatin1(palavrine::kNewBranchInputTitle));
    auto* nameLayout = new QVBoxLayout(nameGroup);
    nameLayout->addWidget(m_nameEdit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    // OK is not connected to accept(): startBranch decides whether the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormNewBranch::startBranch);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(nameGroup);
    layout->addWidget(buttons);
    m_nameEdit->setFocus();
}

void TFormNewBranch::startBranch() {
    // The typed name is turned back into ANSI text before the model sees it. startBranch also gets
    // the prompter to talk to the user while it works.
    if (!palavrine::startBranch(m_tournament, toAnsi(m_nameEdit->text()), m_prompter)) {
        m_nameEdit->setFocus();
        m_nameEdit->selectAll();
        return;
    }
    accept();
}
