#pragma once

#include <string>

namespace palavrine {

// Every message box of the tab room goes through this interface, with its exact title and text.
// The desktop shows QMessageBox, the command line answers by policy, tests script the answers.
class Prompter {
  public:
    virtual ~Prompter() = default;
    // OK/Cancel question; true for OK.
    virtual bool askOkCancel(const std::string& title, const std::string& text) = 0;
    // The same question where OK destroys data: a window makes Cancel the default answer.
    virtual bool askOkCancelDestructive(const std::string& title, const std::string& text) {
        return askOkCancel(title, text);
    }
    // Retry/Cancel question; true for Retry.
    virtual bool askRetryCancel(const std::string& title, const std::string& text) = 0;
    // A message with an OK button only.
    virtual void tell(const std::string& title, const std::string& text) = 0;
};

// Titles of the message boxes.
inline constexpr const char* kAlertTitle = "Palavrine Alert";
inline constexpr const char* kErrorTitle = "Palavrine Error";
inline constexpr const char* kStatusTitle = "Palavrine Status";

// Answers Cancel to every question and forgets what it is told: for background work that has
// nobody to ask.
class SilentPrompter : public Prompter {
  public:
    bool askOkCancel(const std::string&, const std::string&) override { return false; }
    bool askRetryCancel(const std::string&, const std::string&) override { return false; }
    void tell(const std::string&, const std::string&) override {}
};

} // namespace palavrine
