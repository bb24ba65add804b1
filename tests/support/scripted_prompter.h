#pragma once

#include "model/prompter.h"

#include <deque>
#include <string>
#include <vector>

namespace palavrine::test {

// Records every message box that was asked or told, and answers from a script (OK/Retry = true).
// With the script empty, questions are answered Cancel.
class ScriptedPrompter : public Prompter {
  public:
    struct Message {
        enum Kind { OkCancel, RetryCancel, Tell } kind;
        std::string title;
        std::string text;
    };

    std::deque<bool> answers;
    std::vector<Message> messages;

    bool askOkCancel(const std::string& title, const std::string& text) override;
    bool askRetryCancel(const std::string& title, const std::string& text) override;
    void tell(const std::string& title, const std::string& text) override;

    // Texts of all messages, for compact assertions.
    std::vector<std::string> texts() const;

  private:
    bool nextAnswer();
};

} // namespace palavrine::test
