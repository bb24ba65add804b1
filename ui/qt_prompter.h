#pragma once

#include "model/prompter.h"

class QWidget;

// The core's messages as modal QMessageBoxes over the window the user is working in.
class QtPrompter : public palavrine::Prompter {
  public:
    // `parent` owns the boxes when no window of the program is active.
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}

    bool askOkCancel(const std::string& title, const std::string& text) override;
    bool askOkCancelDestructive(const std::string& title, const std::string& text) override;
    bool askRetryCancel(const std::string& title, const std::string& text) override;
    void tell(const std::string& title, const std::string& text) override;

  private:
    QWidget* owner() const;

    QWidget* m_parent;
};
