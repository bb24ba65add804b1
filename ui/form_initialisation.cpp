/*
 * Builds a modal report with one grid row per template copy: its label in column 0 and, in column
 * 1, a green success or red failure caption chosen by the copied flag. Below the rows sits an OK
 * button that accepts the dialog.
 */
#include "form_initialisation.h"

#include "tabroom/new_tournament.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormInitialisation::TFormInitialisation(const std::vector<palavrine::TemplateCopy>& copies, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(palavrine::kInitialisationCaption));

    auto* intro = new QLabel(QString::fromLatin1(palavrine::kInitialisationIntro));
    auto* lines = new QGridLayout;
    // Column 2 holds no widget and takes all spare width, so the label and outcome columns keep
    // their natural width on the left.
    lines->setColumnStretch(2, 1);
    int row = 0;
    for (const palavrine::TemplateCopy& copy : copies) {
        auto* label = new QLabel(QString::fromStdString(copy.label));
        auto* outcome =
            new QLabel(QString::fromLatin1(copy.copied ? palavrine::kCopySucceeded : palavrine::kCopyFailed));
        // The row index gives each outcome label a name (CopyOutcome0, CopyOutcome1, …) matching
        // its position in copies.
        outcome->setObjectName(QStringLiteral("CopyOutcome%1").arg(row));
        outcome->setStyleSheet(copy.copied ? QStringLiteral("color: green") : QStringLiteral("color: red"));
        lines->addWidget(label, row, 0);
        lines->addWidget(outcome, row, 1);
        ++row;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(lines);
    layout->addStretch();
    layout->addWidget(buttons);
}
