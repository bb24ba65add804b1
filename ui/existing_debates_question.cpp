/*
 * Asks the existing-debates question in a modal message box and maps the clicked button to an
 * Answer.
 */
#include "existing_debates_question.h"

#include "model/prompter.h"
#include "tabroom/round_creation.h"

#include <QMessageBox>
#include <QPushButton>

ExistingDebatesQuestion::Answer MessageBoxExistingDebatesQuestion::ask(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(palavrine::kAlertTitle),
                    QString::fromLatin1(palavrine::kExistingDebatesQuestion), QMessageBox::NoButton, parent);
    // Both buttons take AcceptRole; after exec they are told apart by pointer.
    QPushButton* createNew =
        box.addButton(QString::fromLatin1(palavrine::kCreateNewDebates), QMessageBox::AcceptRole);
    QPushButton* editExisting =
        box.addButton(QString::fromLatin1(palavrine::kEditExistingDebates), QMessageBox::AcceptRole);
    // The window's close button answers neither.
    box.addButton(QMessageBox::Cancel)->hide();
    box.exec();
    if (box.clickedButton() == createNew)
        return Answer::CreateNew;
    if (box.clickedButton() == editExisting)
        return Answer::EditExisting;
    // Any other outcome, including the hidden Cancel that closing or Escape gives, is Dismissed.
    return Answer::Dismissed;
}
