/*
 * Stands in for the message boxes in tests. Each ask or tell appends a Message with its kind,
 * title and text to `messages`. Questions take their reply from the front of `answers`, so a test
 * queues replies in the order the code under test asks them.
 */
#include "support/scripted_prompter.h"

namespace palavrine::test {

bool ScriptedPrompter::nextAnswer() {
    // A script that has run out answers false, which is Cancel for both kinds of question.
    if (answers.empty())
        return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedPrompter::askOkCancel(const std::string& title, const std::string& text) {
    messages.push_back({Message::OkCancel, title, text});
    return nextAnswer();
}

bool ScriptedPrompter::askRetryCancel(const std::string& title, const std::string& text) {
    messages.push_back({Message::RetryCancel, title, text});
    return nextAnswer();
}

void ScriptedPrompter::tell(const std::string& title, const std::string& text) {
    messages.push_back({Message::Tell, title, text});
}

std::vector<std::string> ScriptedPrompter::texts() const {
    std::vector<std::string> result;
    for (const auto& message : messages)
        result.push_back(message.text);
    return result;
}

} // namespace palavrine::test
