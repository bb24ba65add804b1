#pragma once

// Header only, like support/open_round.h: a round 1 with a realistic field of teams, for the team editor
// and the import review.
#include "support/open_round.h"

#include <string>

namespace palavrine::test {

inline const char* const kInstitutions[] = {"Cambridge",
                                            "Oxford",
                                            "London School of Economics",
                                            "Durham",
                                            "Edinburgh",
                                            "Glasgow",
                                            "Manchester",
                                            "Warwick",
                                            "King's College London",
                                            "University College Dublin",
                                            "Trinity College Dublin",
                                            "Sydney",
                                            "Monash",
                                            "Yale",
                                            "Harvard",
                                            "Ateneo de Manila"};
inline const char* const kFirstNames[] = {"Ada", "Ben", "Cleo", "Dev", "Esme", "Farid", "Grace", "Hugo"};
inline const char* const kLastNames[] = {"Okafor",     "Lindqvist",  "Moreau",    "Nakamura",
                                         "Fitzgerald", "Achterberg", "Kowalczyk", "Ramaswamy"};

// Team `index` of the field: "Oxford B", of Oxford, two speakers.
inline std::string fieldTeamName(int index) {
    return std::string(kInstitutions[index % 16]) + " " + static_cast<char>('A' + index / 16);
}
inline std::string fieldSpeaker(int index, int member) {
    return std::string(kFirstNames[(index + member * 3) % 8]) + " " + kLastNames[(index * 5 + member) % 8];
}

// `count` teams registered in `round` and written as its teams file.
inline void registerField(OpenRound& round, int count) {
    for (int index = 0; index < count; ++index) {
        Team* team =
            round.tournament.addTeam(fieldTeamName(index), fieldSpeaker(index, 0), fieldSpeaker(index, 1));
        team->home[0].assignUtf8(kInstitutions[index % 16]);
    }
    ASSERT_TRUE(writeTeams(round.tournament, "Data/teams1-main.xml", round.tournament.teamCount(), false));
}

// The field as import text, one tab-separated line per team.
inline std::string fieldText(int count) {
    std::string text;
    for (int index = 0; index < count; ++index)
        text += fieldTeamName(index) + "\t" + fieldSpeaker(index, 0) + "\t" + fieldSpeaker(index, 1) + "\t" +
                kInstitutions[index % 16] + "\r\n";
    return text;
}

} // namespace palavrine::test
