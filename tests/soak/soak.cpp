// A month of play in minutes: the real controller and the real save file,
// played at random on a leaping clock for as long as asked. Prints one
// summary; any broken step ends the run with its step and seed, and the
// temporary HOME with the save is kept to look at.
#include "resident_memory.h"
#include "soak_options.h"
#include "soak_play.h"
#include "temp_home.h"

#include "l10n/l10n.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <variant>

namespace {

using namespace qm::soak;
using WallClock = std::chrono::steady_clock;

// Handed to fail() so that it can name the step that broke. The count goes up before a step is
// played, so a break in the third step reports 3, and a replay with --steps 3 plays that step too.
struct Totals {
    std::int64_t steps{0};
    // Stays empty until a step has returned, so a failed start prints no action.
    std::string lastAction{};
};

void printSummary(const SoakOptions& options, const SoakPlay& play, const ResidentWatch& memory, const Totals& totals,
                  double wallSeconds)
{
    // Simulated milliseconds to days: 216,000,000 ms print as 2.5.
    const double days = static_cast<double>(play.playedMs()) / 86'400'000.0;
    std::printf("soak: seed %llu, %.0f s of wall time: %.1f simulated days, %lld steps, %d restarts\n",
                static_cast<unsigned long long>(options.seed), wallSeconds, days,
                static_cast<long long>(totals.steps), play.restarts());
    std::printf("soak: biggest save file %lld bytes\n", static_cast<long long>(play.biggestSaveBytes()));
    if (!options.checkMemory) {
        std::printf("soak: resident memory not checked\n");
    } else if (memory.latePeak() == 0) {
        std::printf("soak: peak resident %s; the run stopped before its last quarter, nothing to compare\n",
                    megabytes(memory.peak()).c_str());
    } else {
        std::printf("soak: peak resident %s; after warm-up %s, at the end %s\n", megabytes(memory.peak()).c_str(),
                    megabytes(memory.warmPeak()).c_str(), megabytes(memory.latePeak()).c_str());
    }
}

// Ends the run: what broke, at which step, and how to see it again.
int fail(const SoakOptions& options, TempHome& home, const Totals& totals, const std::string& what, bool byTime = false)
{
    home.keep();
    const auto seed = static_cast<unsigned long long>(options.seed);
    std::fprintf(stderr, "soak: FAILED at step %lld (seed %llu): %s\n", static_cast<long long>(totals.steps), seed,
                 what.c_str());
    if (!byTime && !totals.lastAction.empty()) std::fprintf(stderr, "soak: the step was: %s\n", totals.lastAction.c_str());
    // Memory growth is judged against elapsed time, and a run with --steps skips that check, so
    // only a replay by seconds can show it again.
    if (byTime) {
        std::fprintf(stderr, "soak: replay with --seed %llu --seconds %lld\n", seed,
                     static_cast<long long>(options.seconds));
    } else {
        std::fprintf(stderr, "soak: replay with --seed %llu --steps %lld\n", seed,
                     static_cast<long long>(totals.steps));
    }
    std::fprintf(stderr, "soak: the save is kept under %s\n", home.path().c_str());
    return 1;
}

int soak(const SoakOptions& options)
{
    // Declared before the game, so it is destroyed after it: the save's folder outlives the game
    // that writes there.
    TempHome home;
    qm::L10n::setLang(qm::AppLang::en);
    SoakPlay play{options.seed, home.saveFile()};
    ResidentWatch memory;
    Totals totals;
    if (std::optional<std::string> failed = play.start()) return fail(options, home, totals, *failed);

    // Taken after the start, so booting uses up none of the asked seconds and does not shift the
    // warm-up quarter.
    const WallClock::time_point begun = WallClock::now();
    const std::chrono::duration<double> length{static_cast<double>(options.seconds)};
    double fraction = 0.0;
    // Whichever limit comes first ends the run. Time is looked at only between steps, so the last
    // step may end a little past it.
    while (fraction < 1.0 && (!options.steps || totals.steps < *options.steps)) {
        ++totals.steps;
        SoakStep step = play.step();
        // Stored before the problem is checked, since fail() prints it.
        totals.lastAction = std::move(step.action);
        if (step.problem) return fail(options, home, totals, *step.problem);
        // At 15 s of a 60 s run this is 0.25, the end of the warm-up.
        fraction = std::chrono::duration<double>{WallClock::now() - begun} / length;
        if (options.checkMemory) memory.sample(fraction);
    }
    const double wallSeconds = std::chrono::duration<double>{WallClock::now() - begun}.count();
    printSummary(options, play, memory, totals, wallSeconds);
    // A run cut short by its step count may have no late samples, and growth() would report that
    // as a failure.
    if (options.checkMemory && !options.steps) {
        if (std::optional<std::string> growth = memory.growth()) return fail(options, home, totals, *growth, true);
    }
    return 0;
}

} // namespace

// The exit code tells the outcomes apart: 0 for a finished run, 1 for a broken one, 2 for a wrong
// command line.
int main(int argc, char** argv)
{
    const std::variant<SoakOptions, std::string> parsed = parseSoakOptions(argc, argv);
    if (const auto* why = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "soak: %s\n%s\n", why->c_str(), kSoakUsage);
        return 2;
    }
    return soak(std::get<SoakOptions>(parsed));
}
