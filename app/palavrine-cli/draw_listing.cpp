#include "draw_listing.h"

#include "model/tournament.h"
#include "store/codepage.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace palavrine::cli {

void printDraw(std::ostream& out, const Tournament& tournament) {
    for (const Debate& debate : tournament.debates) {
        out << (debate.venue ? utf8FromAnsi(debate.venue->name.view()) : "-");
        for (const Team* team : debate.teams) {
            out << "\t";
            if (team == nullptr)
                out << "-";
            else
                out << team->name.view() << (team->pulledUp ? "^" : "");
        }
        std::vector<const Adjudicator*> panel;
        for (const auto& adjudicator : tournament.adjudicators)
            if (adjudicator->assignedDebate == &debate)
                panel.push_back(adjudicator.get());
        std::stable_sort(panel.begin(), panel.end(), [](const Adjudicator* a, const Adjudicator* b) {
            return a->panelPosition < b->panelPosition;
        });
        for (const Adjudicator* adjudicator : panel)
            out << "\t" << adjudicator->name.view();
        out << "\n";
    }
}

} // namespace palavrine::cli
