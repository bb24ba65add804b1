/*
 * Keeps the "Choose position" selection as a round index and a branch index into lists taken from
 * the tournament. A remembered branch name carries over from round to round. selectRound rebuilds
 * the branch list and reselects the remembered name when that round has it. selectBranch changes
 * what is remembered.
 */
#include "tabroom/choose_position_form.h"

#include "model/tournament.h"
#include "tabroom/rounds.h"

#include <algorithm>

namespace palavrine {

ChoosePositionForm::ChoosePositionForm(const Tournament& tournament)
    : tournament_(tournament), rounds_(availableRounds(tournament)),
      remembered_(tournament.branch.empty() ? "main" : tournament.branch.str()) {
    // The round equal to roundsDone is preselected when listed; otherwise both indices stay -1,
    // the branch list stays empty and OK is disabled.
    const auto current = std::find(rounds_.begin(), rounds_.end(), tournament.roundsDone);
    if (current != rounds_.end())
        selectRound(static_cast<int>(current - rounds_.begin()));
}

void ChoosePositionForm::selectRound(int index) {
    // An out-of-range index leaves the whole state unchanged.
    if (index < 0 || index >= static_cast<int>(rounds_.size()))
        return;
    roundIndex_ = index;
    branches_ = branchesOfRound(tournament_, rounds_[static_cast<std::size_t>(index)]);
    const auto found = std::find(branches_.begin(), branches_.end(), remembered_);
    // Forgetting the name means a later round that does have it will not select it again.
    if (found == branches_.end()) {
        remembered_.clear();
        branchIndex_ = -1;
    } else {
        branchIndex_ = static_cast<int>(found - branches_.begin());
    }
}

void ChoosePositionForm::selectBranch(int index) {
    if (index < 0 || index >= static_cast<int>(branches_.size()))
        return;
    branchIndex_ = index;
    remembered_ = branches_[static_cast<std::size_t>(index)];
}

int ChoosePositionForm::chosenRound() const {
    return roundIndex_ < 0 ? -1 : rounds_[static_cast<std::size_t>(roundIndex_)];
}

std::string ChoosePositionForm::chosenBranch() const {
    return branchIndex_ < 0 ? std::string() : branches_[static_cast<std::size_t>(branchIndex_)];
}

} // namespace palavrine
