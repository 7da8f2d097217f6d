// ZINDYKIV_SEEDS (such as 17, or 1-200) and ZINDYKIV_MINUTES choose a longer run than the suite's.

#include "journeys/restless/RestlessPlayer.h"
#include "platform/core/Text.h"

namespace test {
namespace {

// A variable that is set but empty counts as chosen, and `std::stoi` then throws on it.
std::string chosen(const char* variable, const char* otherwise) {
    const char* value = std::getenv(variable);
    return value ? value : otherwise;
}

void play(uint64_t seed, Millis time) {
    RestlessPlayer player(seed);
    player.fidgetFor(time);
    player.findTheWayHome();
    player.expectAllToWork();
}

TEST(Restless, NothingIsLostAndNobodyIsStuck) {
    // A single number is both front and back, so "17" plays one seed and "1-4" plays four.
    const auto seeds = text::split(chosen("ZINDYKIV_SEEDS", "1-4"), "-");
    const std::chrono::minutes time(std::stoi(chosen("ZINDYKIV_MINUTES", "3")));
    for (uint64_t seed = std::stoul(seeds.front()); seed <= std::stoul(seeds.back()); ++seed) {
        // A failure shows the settings that repeat just this seed.
        SCOPED_TRACE(fmt::format("ZINDYKIV_SEEDS={} ZINDYKIV_MINUTES={}", seed, time.count()));
        inOwnProcess([&] { play(seed, time); });
        // The next seed must not find this one's files.
        for (const char* folder : {"device", "standin"}) files::remove(testFolder() / folder);
    }
}

}  // namespace
}  // namespace test
