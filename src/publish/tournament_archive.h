#pragma once

// A tournament as web tab systems exchange it: the finished rounds with every ballot, the people, their
// institutions, the motions and the venues. Every text is UTF-8; every reference is an identifier of
// the same archive. The tab room gathers it from the round files and writeArchiveXml writes it; the
// archive reader fills the participants, institutions and venues from a file.

#include <array>
#include <string>
#include <vector>

namespace palavrine {

struct ArchiveSpeech {
    std::string speaker;
    int points = 0;
};

struct ArchiveSide {
    std::string team;
    int rank = 0; // 1..4; 0 when the round holds no rank for the position
    int points = 0;
    bool ignored = false; // a substitute debated; the result does not count
    std::vector<ArchiveSpeech> speeches;
};

struct ArchiveDebate {
    std::string id;
    std::string venue;                // empty when the debate had none
    std::string motion;               // empty when the round had none
    std::vector<std::string> panel;   // chair first
    std::array<ArchiveSide, 4> sides; // OG, OO, CG, CO
};

struct ArchiveRound {
    int number = 0;
    bool elimination = false;
    std::vector<ArchiveDebate> debates;
};

struct ArchiveSpeaker {
    std::string id;
    std::string name;
    std::vector<std::string> institutions;
};

struct ArchiveTeam {
    std::string id;
    std::string name;
    std::string code;
    std::vector<ArchiveSpeaker> speakers;
};

struct ArchiveAdjudicator {
    std::string id;
    std::string name;
    std::vector<std::string> institutions;
    std::string score; // as written; the class of a Palavrine adjudicator
};

struct ArchiveInstitution {
    std::string id;
    std::string reference; // a short code
    std::string name;
};

// A motion or a venue: an identifier and its text.
struct ArchiveEntry {
    std::string id;
    std::string text;
};

struct TournamentArchive {
    std::string name;
    std::string shortName;
    std::vector<ArchiveRound> rounds;
    std::vector<ArchiveTeam> teams;
    std::vector<ArchiveAdjudicator> adjudicators;
    std::vector<ArchiveInstitution> institutions;
    std::vector<ArchiveEntry> motions;
    std::vector<ArchiveEntry> venues;
};

// The archive as an XML document (UTF-8, declared): root "tournament" (name, short, style "bp"), the
// rounds with their debates, "participants" with the teams and adjudicators, then the institutions,
// motions and venues. Booleans are written "True" and "False", as the web tab systems compare them.
std::string writeArchiveXml(const TournamentArchive& archive);

} // namespace palavrine
