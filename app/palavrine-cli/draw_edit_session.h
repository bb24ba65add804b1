#pragma once

// What the commands that change a drawn round by hand share: opening the round, printing a refusal,
// and saving the round as the draw editor's OK does.

#include <string>

namespace palavrine {
struct CommandOutcome;
struct Tournament;
} // namespace palavrine

namespace palavrine::cli {

struct CliContext;

// A change to the drawn current round, named after its command for the messages.
class DrawEditSession {
  public:
    DrawEditSession(std::string command, Tournament& tournament, CliContext& context)
        : m_command(std::move(command)), m_tournament(tournament), m_context(context) {}

    // Opens the tournament and checks that its current round is drawn and was read completely (saving
    // rewrites every file of the round). Prints why not.
    bool open(const std::string& path);
    // Prints the refusal as "palavrine-cli COMMAND: reason", with `hint` after it; the failure status.
    int refuse(const CommandOutcome& outcome, const std::string& hint = {});
    // Saves the round with its motion, rebuilds the pages of the branch and prints the draw; the exit status.
    int saveAndPrint();

  private:
    std::string m_command;
    Tournament& m_tournament;
    CliContext& m_context;
};

} // namespace palavrine::cli
