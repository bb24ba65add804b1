/*
 * Builds made-up registration data for a simulation: venue lines, tab-separated team and
 * adjudicator text, and adjudicator-team conflicts. Institutions are taken without repeats from
 * place×form combinations, and people come from a shuffled list of every given×family name pair,
 * repeating only after all 2304 are used. Venue names follow a fixed pattern that uses no random
 * draws. The random source is read in a fixed order: the institution shuffle, the people shuffle,
 * then the draws for each team and each adjudicator. The same sequence of random values therefore
 * gives the same registration.
 */
#include "tabroom/simulated_registration.h"

#include "model/random_source.h"
#include "tabroom/simulation.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace palavrine {

namespace {

constexpr std::array<const char*, 64> kPlaces{
    "Aberlow",     "Ashcombe",  "Bardsey",     "Belmont",     "Brackwater", "Carrow",    "Castlereagh",
    "Coldharbour", "Dunmere",   "Eastbury",    "Elmstead",    "Fairholme",  "Fenwick",   "Glenavon",
    "Greyfriars",  "Hallam",    "Harrowden",   "Hollins",     "Ingleby",    "Kestrel",   "Kingsmere",
    "Langford",    "Larkhill",  "Lowther",     "Marston",     "Merrow",     "Northgate", "Oakhurst",
    "Ormsby",      "Penrith",   "Quarrington", "Ravensworth", "Redcliffe",  "Rosehill",  "Saltash",
    "Sandling",    "Selwood",   "Southwold",   "Stanmore",    "Thornbury",  "Torrance",  "Ulverston",
    "Upperby",     "Vale",      "Wakering",    "Wardle",      "Westerham",  "Whitmore",  "Wickham",
    "Willowby",    "Winterton", "Wolsey",      "Woodbridge",  "Wrexley",    "Yarrow",    "Yelverton",
    "Alderney",    "Bramwell",  "Cranleigh",   "Denholme",    "Eskdale",    "Farleigh",  "Garston",
    "Hawksmoor"};

// A place and a form make an institution: 64 x 8 = 512 names, one for every team at most.
constexpr std::array<const char*, 8> kForms{"University of %", "% College",     "% Institute", "% Law School",
                                            "Royal % Academy", "% Polytechnic", "St %'s Hall", "% Union"};

constexpr std::array<const char*, 48> kGivenNames{
    "Ada",   "Amir",  "Anna",   "Arjun", "Beatriz", "Ben",   "Chen",  "Chloe", "Dara",  "David",
    "Elif",  "Emeka", "Erin",   "Farah", "Felix",   "Grace", "Hana",  "Hugo",  "Ines",  "Isaac",
    "Jana",  "Jonah", "Kai",    "Kemi",  "Laila",   "Liam",  "Maya",  "Mateo", "Nadia", "Noah",
    "Olga",  "Omar",  "Priya",  "Quinn", "Rafael",  "Rosa",  "Samir", "Sofia", "Tariq", "Thea",
    "Tomas", "Uma",   "Viktor", "Wen",   "Xavier",  "Yara",  "Yusuf", "Zoe"};

constexpr std::array<const char*, 48> kFamilyNames{
    "Abara",   "Baker",     "Banerjee", "Castillo", "Chowdhury", "Costa",    "Dubois",  "Eriksen",
    "Fischer", "Garcia",    "Gupta",    "Hughes",   "Ivanova",   "Jensen",   "Kaplan",  "Kowalski",
    "Lambert", "Lindqvist", "Mensah",   "Moreau",   "Murphy",    "Nakamura", "Novak",   "Okafor",
    "Olsen",   "Patel",     "Petrov",   "Quigley",  "Rahman",    "Rossi",    "Santos",  "Schmidt",
    "Silva",   "Sokolov",   "Tanaka",   "Torres",   "Usman",     "Varga",    "Walsh",   "Weber",
    "Wright",  "Xu",        "Yilmaz",   "Young",    "Zamora",    "Zhang",    "Ziegler", "Zubiri"};

constexpr std::array<const char*, 16> kBuildings{
    "Arts",      "Library", "Chemistry", "Law",   "Physics", "Music",    "Medicine", "Classics",
    "Geography", "Drama",   "Senate",    "Union", "History", "Business", "Politics", "Engineering"};

// 0, 1, ..., count - 1 in an order drawn from `random`.
std::vector<int> shuffled(int count, RandomSource& random) {
    // A Fisher-Yates shuffle from the top down: each position is swapped with a position drawn
    // from 0 to itself. A count of 0 or 1 draws nothing.
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    for (int index = count - 1; index > 0; --index)
        std::swap(order[static_cast<std::size_t>(index)],
                  order[random.Below(static_cast<uint32_t>(index + 1))]);
    return order;
}

std::string institutionName(int index) {
    // Indexes run from 0 to 511: the form is index % 8 and the place is index / 8. Index 10 gives
    // form 2 and place 1, which is "Ashcombe Institute".
    std::string name = kForms[static_cast<std::size_t>(index) % kForms.size()];
    name.replace(name.find('%'), 1, kPlaces[static_cast<std::size_t>(index) / kForms.size()]);
    return name;
}

// People are drawn from every pair of a given and a family name, each pair once.
class People {
  public:
    explicit People(RandomSource& random)
        : m_order(shuffled(static_cast<int>(kGivenNames.size() * kFamilyNames.size()), random)) {}

    std::string next() {
        // The given name is pair % 48 and the family name is pair / 48, so pair 50 gives "Anna
        // Baker". The modulo makes names repeat after 2304 calls.
        const auto pair = static_cast<std::size_t>(m_order[m_next++ % m_order.size()]);
        return std::string(kGivenNames[pair % kGivenNames.size()]) + " " +
               kFamilyNames[pair / kGivenNames.size()];
    }

  private:
    std::vector<int> m_order;
    std::size_t m_next = 0;
};

// The team's letter within its institution: A to Z, then numbers.
std::string teamMark(int place) {
    // Place 0 gives "A" and 25 gives "Z", then 26 gives "27": numbers continue from the count of
    // teams so far.
    return place < 26 ? std::string(1, static_cast<char>('A' + place)) : std::to_string(place + 1);
}

std::string flag(bool set) {
    return set ? "y" : "n";
}

} // namespace

SimulatedRegistration simulatedRegistration(const SimulationSize& size, RandomSource& random) {
    SimulatedRegistration registration;
    // By default there is one institution per four teams, at least 2: 10 teams give 2, and 40 give
    // 10. Only 512 names exist, so more are never produced.
    const int institutions = size.institutions > 0 ? size.institutions : std::max(2, size.teams / 4);
    std::vector<std::string> homes;
    // The whole shuffled list of 512 is walked so that the same number of draws is used whatever
    // the count. Its first entries become the institutions.
    for (int index : shuffled(static_cast<int>(kPlaces.size() * kForms.size()), random))
        if (static_cast<int>(homes.size()) < institutions)
            homes.push_back(institutionName(index));

    for (int index = 0; index < size.venues; ++index) {
        const auto building = static_cast<std::size_t>(index) % kBuildings.size();
        // Index 0 gives "Arts 101" and index 17 gives "Library 201". Index 64 starts the buildings
        // again as "Arts 102". Every eighth venue, starting at index 3, gets the "[SN] " prefix.
        const int room = 100 * (1 + index / 16 % 4) + index / 64 + 1;
        registration.venues.push_back(std::string(index % 8 == 3 ? "[SN] " : "") + kBuildings[building] +
                                      " " + std::to_string(room));
    }

    People people(random);
    for (int index = 0; index < size.teams; ++index) {
        // Teams cycle over the institutions. With 2 of them, teams 0, 1 and 2 are the first's A,
        // the second's A and the first's B.
        const std::string& home = homes[static_cast<std::size_t>(index) % homes.size()];
        const std::string first = people.next();
        const std::string second = people.next();
        // Each team line has the name, two speakers and the institution, then a flag set with
        // chance 1 in 32, a flag set with chance 1 in 8, and "y".
        registration.teamText += home + " " + teamMark(index / static_cast<int>(homes.size())) + "\t" +
                                 first + "\t" + second + "\t" + home + "\t" + flag(random.Below(32) == 0) +
                                 "\t" + flag(random.Below(8) == 0) + "\ty\n";
    }

    for (int id = 0; id < size.adjudicators; ++id) {
        const std::size_t home = random.Below(static_cast<uint32_t>(homes.size()));
        std::string line = people.next() + "\t" + homes[home];
        // About one adjudicator in 6 gets a second institution. Adding 1 to n-1 to the home index
        // modulo n always lands on a different institution.
        if (homes.size() > 1 && random.Below(6) == 0)
            line += "\t" +
                    homes[(home + 1 + random.Below(static_cast<uint32_t>(homes.size() - 1))) % homes.size()];
        // A number from 1 to 9 and a flag set with chance 1 in 32 close the line.
        line += "\t" + std::to_string(1 + random.Below(9)) + "\t" + flag(random.Below(32) == 0) + "\n";
        registration.adjudicatorText += line;
        // About one adjudicator in 8 gets a conflict with a drawn team index. Half of those also
        // get the next team, wrapping from the last team to team 0.
        if (random.Below(8) == 0) {
            const int first = static_cast<int>(random.Below(static_cast<uint32_t>(size.teams)));
            registration.conflicts.emplace_back(id, first);
            if (size.teams > 1 && random.Below(2) == 0)
                registration.conflicts.emplace_back(id, (first + 1) % size.teams);
        }
    }
    return registration;
}

} // namespace palavrine
