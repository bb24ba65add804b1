#pragma once

#include "model/prompter.h"

class QWidget;

// The core's messages as modal QMessageBoxes over a parent window.
class QtPrompter : public palavrine::Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}

    bool askOkCancel(const std::string& title, const std::string& text) override;
    bool askRetryCancel(const std::string& title, const std::string& text) override;
    void tell(const std::string& title, const std::string& text) override;

  private:
    QWidget* m_parent;
};
