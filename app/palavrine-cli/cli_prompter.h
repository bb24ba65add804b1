#pragma once

#include "model/prompter.h"

#include <iosfwd>

namespace palavrine::cli {

// Message boxes on a terminal: each message is printed to standard error as "title: text". Nobody is
// there to answer, so OK/Cancel questions are answered by the --yes policy and Retry/Cancel questions
// always Cancel (a retry would fail the same way). The answer is printed under the question.
class CliPrompter : public Prompter {
  public:
    CliPrompter(std::ostream& err, bool assumeYes) : m_err(err), m_assumeYes(assumeYes) {}

    bool askOkCancel(const std::string& title, const std::string& text) override;
    bool askRetryCancel(const std::string& title, const std::string& text) override;
    void tell(const std::string& title, const std::string& text) override;

  private:
    void print(const std::string& title, const std::string& text);

    std::ostream& m_err;
    bool m_assumeYes;
};

} // namespace palavrine::cli
