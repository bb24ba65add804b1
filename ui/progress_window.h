#pragma once

#include "adjudication/allocation.h"
#include "model/prompter.h"

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// The "Please wait.." window of a long operation: shown, always on top, while the object lives, with a
// bar from 0 to 100 that the operation moves through report(). There is one thread, so each report
// also lets the window paint.
class ProgressWindow {
  public:
    explicit ProgressWindow(QWidget* parent);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void report(int percent);
    // report() as the allocation's progress callback.
    palavrine::AllocationProgress reporter() {
        return [this](int percent) { report(percent); };
    }

  private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

// The messages of an operation that runs under a progress window: the window, which stays on top, is
// closed before the first message so that the message box is not hidden under it. Later reports find
// no window and are dropped.
class ProgressPrompter : public palavrine::Prompter {
  public:
    ProgressPrompter(palavrine::Prompter& prompter, std::unique_ptr<ProgressWindow>& progress)
        : m_prompter(prompter), m_progress(progress) {}

    bool askOkCancel(const std::string& title, const std::string& text) override;
    bool askOkCancelDestructive(const std::string& title, const std::string& text) override;
    bool askRetryCancel(const std::string& title, const std::string& text) override;
    void tell(const std::string& title, const std::string& text) override;
    // A progress callback that reports to the window while it is open.
    std::function<void(int)> reporter();

  private:
    palavrine::Prompter& m_prompter;
    std::unique_ptr<ProgressWindow>& m_progress;
};
