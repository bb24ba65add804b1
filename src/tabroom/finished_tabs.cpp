#include "tabroom/finished_tabs.h"

#include "draw/standings.h"
#include "model/tournament.h"
#include "results/tab_data.h"
#include "results/tabs.h"
#include "tabroom/round_loading.h"

namespace palavrine {
namespace {

// Keeps the data as gathered up to one round.
class TabsOfRound : public TabPagesWriter {
  public:
    TabsOfRound(int round, TabData& data) : m_round(round), m_data(data) {}
    void writeRoundPages(const Tournament&, const TabData& data, int round) override {
        if (round == m_round)
            m_data = data;
    }

  private:
    int m_round;
    TabData& m_data;
};

} // namespace

bool readFinishedTabs(Tournament& tournament, Prompter& prompter, TabData& data) {
    data = TabData{};
    if (tournament.teams.empty())
        return true;
    // As the pages are made: no draw loaded, the teams in standings order without the active ones first.
    tournament.resetRound(false);
    SortTeams(tournament, false);
    TabsOfRound finished(tournament.roundsDone, data);
    const bool rebuilt = ComputeTabs(tournament, false, prompter, nullptr, &finished);
    const bool reloaded = loadRound(tournament, false, prompter);
    return rebuilt && reloaded;
}

} // namespace palavrine
