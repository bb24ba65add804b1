// palavrine-cli simulate: plays a generated tournament through every round and prints how long each
// step took, with a progress bar while standard error is a terminal.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/random_source.h"
#include "tabroom/round_commands.h"
#include "tabroom/simulation.h"

#include <array>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace palavrine::cli {

namespace {

// The header names the columns in this order, while step() files each time at the phase's value
// minus one. The two agree only while Open, Draw, Slides and Results are the enum values 1 to
// kPhasesPerRound in this order, with Setup before them.
constexpr std::array<SimulationPhase, kPhasesPerRound> kRoundPhases{
    SimulationPhase::Open, SimulationPhase::Draw, SimulationPhase::Slides, SimulationPhase::Results};
// Width of every number column. The round label column is 6 wide.
constexpr int kColumn = 11;
constexpr int kBarWidth = 30;

// Converts to fractional milliseconds, so a step of 1,250,000 ns prints as 1.2 or 1.3 at one
// decimal place.
double milliseconds(std::chrono::nanoseconds elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Prints a line of the table as soon as its round is over, and the totals at the end.
class TimingTable {
  public:
    // bar is null when no progress bar is to be drawn. Every bar method then only resets its flag
    // or returns.
    TimingTable(std::ostream& out, std::ostream* bar) : m_out(out), m_bar(bar) {}

    void step(const SimulationStep& step) {
        // The bar is erased before any table output, so a table line never starts on the bar's
        // line.
        clearBar();
        if (step.phase == SimulationPhase::Setup) {
            m_setup = step.elapsed;
            m_out << "setup (new tournament, registration): " << std::fixed << std::setprecision(1)
                  << milliseconds(step.elapsed) << " ms\n";
            header();
        } else {
            // For example, Draw at value 2 goes to column 1. m_round keeps only the latest round's
            // times, while m_totals adds every round.
            const auto column = static_cast<std::size_t>(step.phase) - 1;
            m_round[column] = step.elapsed;
            m_totals[column] += step.elapsed;
            // A round's row is printed only when its Results step arrives, so it holds all four
            // phases of that round.
            if (step.phase == SimulationPhase::Results)
                row(std::to_string(step.round), m_round);
        }
        // The table stream is flushed before the bar is drawn on the other stream, so the two
        // appear in order on the terminal.
        m_out.flush();
        drawBar(step);
    }

    void totals() {
        clearBar();
        row("total", m_totals);
        std::chrono::nanoseconds rounds{};
        for (const auto& elapsed : m_totals)
            rounds += elapsed;
        // The whole run is the setup time plus every round phase. It is printed in seconds with
        // two decimals.
        m_out << "whole run: " << std::fixed << std::setprecision(2)
              << std::chrono::duration<double>(m_setup + rounds).count() << " s\n";
    }

    void clearBar() {
        if (m_bar && m_barShown)
            *m_bar << "\r\033[K" << std::flush;
        m_barShown = false;
    }

  private:
    using Times = std::array<std::chrono::nanoseconds, kPhasesPerRound>;

    void header() {
        m_out << std::left << std::setw(6) << "round" << std::right;
        for (SimulationPhase phase : kRoundPhases)
            m_out << std::setw(kColumn) << simulationPhaseName(phase);
        m_out << std::setw(kColumn) << "all"
              << "   (ms)\n";
    }

    void row(const std::string& label, const Times& times) {
        std::chrono::nanoseconds sum{};
        // The label is left-aligned in 6 characters. The numbers are right-aligned with one
        // decimal, and the last column, "all", is their sum.
        m_out << std::left << std::setw(6) << label << std::right << std::fixed << std::setprecision(1);
        for (const auto& elapsed : times) {
            m_out << std::setw(kColumn) << milliseconds(elapsed);
            sum += elapsed;
        }
        m_out << std::setw(kColumn) << milliseconds(sum) << "\n";
    }

    void drawBar(const SimulationStep& step) {
        // No bar is drawn once the last step is done, so nothing is left to erase after the run.
        if (!m_bar || step.stepsDone >= step.stepsTotal)
            return;
        // The integer share of kBarWidth: 5 of 20 steps done gives 30*5/20 = 7 '#' and 23 '-'.
        const int filled = step.stepsTotal > 0 ? kBarWidth * step.stepsDone / step.stepsTotal : 0;
        *m_bar << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
               << std::string(static_cast<std::size_t>(kBarWidth - filled), '-') << "] " << step.stepsDone
               << "/" << step.stepsTotal << "  "
               << (step.round > 0 ? "round " + std::to_string(step.round) + " " : std::string())
               << simulationPhaseName(step.phase) << " done" << std::flush;
        m_barShown = true;
    }

    std::ostream& m_out;
    std::ostream* m_bar;
    // Records whether a bar is on screen, so that clearBar erases only then.
    bool m_barShown = false;
    std::chrono::nanoseconds m_setup{};
    Times m_round{};
    Times m_totals{};
};

// A count option: a whole number within [minimum, maximum]; `fallback` when it was not given.
bool countOption(const ParsedArguments& arguments, const std::string& option, int fallback, int& count,
                 std::string& problem) {
    // A negative fallback marks a required option. A missing required option gives a problem,
    // while a missing optional one takes the fallback, which may lie outside the 1..100000
    // accepted when the option is given.
    if (!arguments.has(option)) {
        count = fallback;
        if (fallback < 0)
            problem = option + " is required";
        return fallback >= 0;
    }
    long long value = 0;
    if (!parseWhole(arguments.value(option), 1, 100000, value)) {
        problem = option + " takes a whole number";
        return false;
    }
    count = static_cast<int>(value);
    return true;
}

int runSimulate(const ParsedArguments& arguments, CliContext& context) {
    const CommandSyntax syntax = simulateCommand().syntax;
    SimulationSize size;
    std::string problem;
    // The chain stops at the first failing option, so problem holds that option's message only.
    if (!countOption(arguments, "--teams", -1, size.teams, problem) ||
        !countOption(arguments, "--adjudicators", -1, size.adjudicators, problem) ||
        !countOption(arguments, "--venues", -1, size.venues, problem) ||
        !countOption(arguments, "--rounds", -1, size.rounds, problem) ||
        !countOption(arguments, "--institutions", 0, size.institutions, problem))
        return usageError(syntax, context.err, problem);
    std::optional<uint32_t> seed;
    if (arguments.has("--seed") && !parseSeed(arguments.value("--seed"), seed.emplace()))
        return usageError(syntax, context.err, kSeedProblem);
    // The individual counts are checked first. The limits between them, such as those the option
    // texts give, are left to simulationSizeProblem.
    if (problem = simulationSizeProblem(size); !problem.empty())
        return usageError(syntax, context.err, problem);
    // This RandomSource only yields the seed. The simulation receives it as size.seed.
    RandomSource clock;
    size.seed = seedRandom(clock, seed);

    context.out << "simulating " << size.teams << " teams, " << size.adjudicators << " adjudicators, "
                << size.venues << " venues, " << size.rounds << " rounds, seed " << size.seed << "\n";
    // The bar is redrawn in place, which only a terminal shows as meant.
    const bool terminal = &context.err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    TimingTable table(context.out, terminal ? &context.err : nullptr);
    SimulationResult result;
    const CommandOutcome played = simulateTournament(
        arguments.positionals[0], size, context.prompter,
        [&table](const SimulationStep& step) { table.step(step); }, result);
    // Any bar left by the last step is erased before a refusal or the totals are printed.
    table.clearBar();
    if (!played)
        return printRefusal(played, context, "simulate");
    table.totals();
    // The path reported is the one simulateTournament placed in result, not the DIR argument.
    context.out << "tournament: " << result.settingsPath << "\n";
    return kExitSuccess;
}

} // namespace

CliCommand simulateCommand() {
    CliCommand command;
    command.syntax.name = "simulate";
    command.syntax.summary = "play a generated tournament through every round and time it";
    command.syntax.arguments = {"DIR"};
    command.syntax.options = {
        {"--teams", "N", "teams, a multiple of 4 up to 512 (required)", false},
        {"--adjudicators", "M", "adjudicators, at least one per debate, up to 512 (required)", false},
        {"--venues", "V", "venues, at least one per debate, up to 128 (required)", false},
        {"--rounds", "R", "rounds to play, 1 to 15 (required)", false},
        {"--seed", "S", "seed of the names, draws and results (default: the clock)", false},
        {"--institutions", "I", "institutions (default: one for every four teams)", false},
    };
    command.syntax.description =
        "Creates the tournament DIR/simulation.trm (DIR must not hold one) with invented\n"
        "institutions, teams, adjudicators and venues: conflicts, classes, second institutions,\n"
        "special needs and \"[SN]\" venues among them. Then plays R rounds as a tab room would,\n"
        "each step the sequence a command runs: the tournament opened from its files; the round\n"
        "drawn and allocated, saved and the pages published; ballots and overview; slides;\n"
        "random results entered, stored, advanced and published. Prints how long each step of\n"
        "each round took, in milliseconds, and the totals. The same seed plays the same\n"
        "tournament.\n";
    command.run = runSimulate;
    return command;
}

} // namespace palavrine::cli
