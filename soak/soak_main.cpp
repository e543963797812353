// tiara_soak: the soak at any length, for seeds one after another (docs/testing.md).
//   tiara_soak [--seeds FIRST[-LAST]] [--minutes M] [--assets DIR] [--replay FILE]
// Prints one line per seed; a seed that breaks an invariant says what broke and, with --replay,
// the first such seed writes the script of its failing run to FILE, for tiara --headless --script.
// Exit status 1 if any seed failed.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "apps/script/file_replacement.h"
#include "engine/core/message_text.h"
#include "soak/soak_run.h"
#include "soak/targets.h"

#ifndef TIARA_ASSET_DIR
#error "TIARA_ASSET_DIR must name the committed assets folder"
#endif

namespace {

int usage() {
    std::fputs("usage: tiara_soak [--seeds FIRST[-LAST]] [--minutes M] [--assets DIR] [--replay FILE]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned first = 1, last = 1;
    double minutes = 3;
    std::string assets = TIARA_ASSET_DIR, replay;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (flag == "--seeds") {
            char* end = nullptr;
            first = static_cast<unsigned>(std::strtoul(value.c_str(), &end, 10));
            last = *end == '-' ? static_cast<unsigned>(std::strtoul(end + 1, &end, 10)) : first;
            if (*end != '\0' || last < first) return usage();
        } else if (flag == "--minutes") {
            minutes = std::strtod(value.c_str(), nullptr);
            if (!(minutes > 0)) return usage();
        } else if (flag == "--assets") {
            assets = value;
        } else if (flag == "--replay") {
            replay = value;
        } else {
            return usage();
        }
    }

    int failed = 0;
    double total = 0;
    std::map<std::string, int> acted, reached;
    for (unsigned seed = first; seed <= last; ++seed) {
        const tiara::soak::SoakReport report = tiara::soak::run_soak({seed, minutes * 60, assets});
        total += report.seconds;
        for (const auto& [target, times] : report.acted) acted[target] += times;
        for (const auto& [target, times] : report.reached) reached[target] += times;
        if (report.failure.empty()) {
            std::printf("seed %u: ok, %.0f s in %d runs, %lld inputs\n", seed, report.seconds, report.runs, report.inputs);
        } else {
            ++failed;
            std::printf("seed %u: FAILED: %s\n", seed, report.failure.c_str());
            if (!replay.empty() && failed == 1) {
                std::string script;
                for (const std::string& line : report.replay) script += line + '\n';
                const tiara::Result<void> written = tiara::app::replace_file(replay, script + "dump\nstate\n");
                if (written)
                    std::printf("seed %u: the failing run's script is in %s\n", seed, tiara::quote_path(replay).c_str());
                else
                    std::fprintf(stderr, "tiara_soak: the failing run's script is not kept: %s\n",
                                 written.error().message().c_str());
            }
        }
        std::fflush(stdout);
        if (seed == last) break;  // the last seed may be the largest unsigned
    }
    // What the player went for against what the game really did: a target gone for and never
    // reached is a player that cannot hit it, or a game that does not do it.
    for (const std::string& target : tiara::soak::all_targets())
        std::printf("%-30s went for %6d, reached %6d\n", target.c_str(), acted[target], reached[target]);
    std::printf("%u seeds, %.1f simulated hours, %d failed\n", last - first + 1, total / 3600, failed);
    return failed == 0 ? 0 : 1;
}
