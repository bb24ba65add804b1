/*
 * Reorders each debate's panel by class. Seats are gathered per debate in position order, then
 * each group is stably sorted by descending class and handed back the positions it already held,
 * so the highest class takes the lowest position.
 */
#include "adjudication/panel_order.h"

#include "model/tournament.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace palavrine {
namespace {

struct Seat {
    Adjudicator* adjudicator = nullptr;
    std::ptrdiff_t debate = 0;
};

} // namespace

void sortPanels(Tournament& tournament) {
    const Debate* first = tournament.debates.data();
    const auto debateCount = static_cast<std::ptrdiff_t>(tournament.debates.size());
    const std::less<const Debate*> before; // total order even for a pointer outside the round
    std::vector<Seat> seats;
    for (auto& adjudicator : tournament.adjudicators) {
        const Debate* debate = adjudicator->assignedDebate;
        // Adjudicators without a debate, or pointing outside the debates array, are skipped and
        // keep their positions.
        if (debate == nullptr || before(debate, first) || !before(debate, first + debateCount))
            continue;
        seats.push_back({adjudicator.get(), debate - first});
    }
    // Sorting by debate, then position, makes each debate's seats contiguous and in panel order,
    // which the later stable sort keeps among equal classes.
    std::stable_sort(seats.begin(), seats.end(), [](const Seat& a, const Seat& b) {
        if (a.debate != b.debate)
            return a.debate < b.debate;
        return a.adjudicator->panelPosition < b.adjudicator->panelPosition;
    });

    std::vector<int32_t> positions;
    for (auto begin = seats.begin(); begin != seats.end();) {
        auto end =
            std::find_if(begin, seats.end(), [&](const Seat& seat) { return seat.debate != begin->debate; });
        positions.clear();
        for (auto seat = begin; seat != end; ++seat)
            positions.push_back(seat->adjudicator->panelPosition);
        // Example: positions 0, 1, 2 holding classes 3, 5, 5 become classes 5, 5, 3 at positions
        // 0, 1, 2.
        std::stable_sort(begin, end, [](const Seat& a, const Seat& b) {
            return a.adjudicator->adjudicatorClass > b.adjudicator->adjudicatorClass;
        });
        for (auto seat = begin; seat != end; ++seat)
            seat->adjudicator->panelPosition = positions[static_cast<std::size_t>(seat - begin)];
        begin = end;
    }
}

} // namespace palavrine
