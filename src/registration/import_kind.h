#pragma once

namespace palavrine {

// What an import of registration text replaces: the teams or the adjudicators of the current round.
enum class ImportKind { Teams, Adjudicators };

} // namespace palavrine
