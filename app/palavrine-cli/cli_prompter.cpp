/*
 * Answers the Prompter questions on a terminal where nobody replies. Every message goes to the
 * error stream as "title: text". A question is followed by the answer taken: the --yes policy for
 * OK/Cancel, and always Cancel for Retry/Cancel.
 */
#include "cli_prompter.h"

#include <ostream>

namespace palavrine::cli {

void CliPrompter::print(const std::string& title, const std::string& text) {
    std::string shown = text;
    // Trailing line breaks are trimmed so a text ending in "\n" leaves no blank line before the
    // answer.
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r'))
        shown.pop_back();
    m_err << title << ": " << shown << "\n";
}

bool CliPrompter::askOkCancel(const std::string& title, const std::string& text) {
    print(title, text);
    m_err << (m_assumeYes ? "  -> OK\n" : "  -> Cancel (run with --yes to answer OK)\n");
    return m_assumeYes;
}

bool CliPrompter::askRetryCancel(const std::string& title, const std::string& text) {
    print(title, text);
    m_err << "  -> Cancel\n";
    return false;
}

void CliPrompter::tell(const std::string& title, const std::string& text) {
    print(title, text);
}

} // namespace palavrine::cli
