#pragma once

#include "adjudication/allocation.h"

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
