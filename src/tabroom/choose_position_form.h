#pragma once

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;

// State of the "Choose position" dialog, which the window only mirrors: the round list, the branch
// list of the chosen round, the remembered branch and whether OK is enabled.
class ChoosePositionForm {
  public:
    // Lists the rounds and starts at `roundsDone`, remembering `branch` ("main" when empty).
    explicit ChoosePositionForm(const Tournament& tournament);

    const std::vector<int>& rounds() const { return rounds_; }
    // Index into rounds() of the chosen round; -1 when the list is empty.
    int roundIndex() const { return roundIndex_; }
    const std::vector<std::string>& branches() const { return branches_; }
    // Index into branches() of the remembered branch; -1 when it is not in the list.
    int branchIndex() const { return branchIndex_; }
    bool okEnabled() const { return branchIndex_ >= 0; }

    // Chooses a round by its index in rounds() and rebuilds the branch list; the remembered branch is
    // selected again or, when the round has no such branch, forgotten.
    void selectRound(int index);
    // Chooses and remembers a branch by its index in branches().
    void selectBranch(int index);

    int chosenRound() const;
    std::string chosenBranch() const;

  private:
    const Tournament& tournament_;
    std::vector<int> rounds_;
    std::vector<std::string> branches_;
    std::string remembered_;
    int roundIndex_ = -1;
    int branchIndex_ = -1;
};

} // namespace palavrine
