// leaderboard_names prepares the simulated leaderboard's names list: it draws
// ENTRIES lines at random from a CSV or text file of candidate names, keeping
// only plain names of 1 to 64 ASCII letters and digits, and writes them one
// per line (LF endings).
//
//   leaderboard_names INPUT OUTPUT ENTRIES [SEED]

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT ENTRIES [SEED]\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const long entries = std::strtol(argv[3], &end, 10);
    if (*end != '\0' || entries < 1 || entries > 1'000'000) {
        std::fprintf(stderr, "%s: ENTRIES must be a whole number from 1 to 1000000, not \"%s\"\n", argv[0], argv[3]);
        return 2;
    }
    if (argc == 5) engine::Random::InitState(static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)));
    std::string error;
    if (!leaderboards::FakeLeaderboardCaching::ExtractData(static_cast<int>(entries), argv[1], argv[2], error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    std::printf("%s: wrote %ld names to %s\n", argv[0], entries, argv[2]);
    return 0;
}
