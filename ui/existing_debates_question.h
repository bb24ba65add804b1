#pragma once

class QWidget;

// The question "Create/edit round" asks when the round is drawn already. Its buttons are not the
// prompter's, so it has an interface of its own that tests answer.
class ExistingDebatesQuestion {
  public:
    enum class Answer { CreateNew, EditExisting, Dismissed };

    virtual ~ExistingDebatesQuestion() = default;
    virtual Answer ask(QWidget* parent) = 0;
};

// The question as a message box with the buttons "Create new debates" and "Edit existing debates";
// closing it any other way is Dismissed.
class MessageBoxExistingDebatesQuestion : public ExistingDebatesQuestion {
  public:
    Answer ask(QWidget* parent) override;
};
