#pragma once

// What the commands that change a drawn round by hand share: opening the round, finding what the
// arguments name, and saving the round as the draw editor's OK does.

#include <string>

namespace palavrine {
struct Tournament;
}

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
    // Prints "palavrine-cli COMMAND: reason"; returns the failure status.
    int refuse(const std::string& reason);
    // Saves the round with its motion and prints the draw; the exit status.
    int saveAndPrint();

    // Indexes of what a name given in UTF-8 names, -1 for nothing (after telling so).
    int findTeam(const std::string& name);
    int findAdjudicator(const std::string& name);
    int findVenue(const std::string& name);
    // The debate the venue hosts, -1 for none.
    int debateOfVenue(int venue) const;

  private:
    std::string m_command;
    Tournament& m_tournament;
    CliContext& m_context;
};

} // namespace palavrine::cli
