// What the harnesses share: a broken expectation is printed and ends the run the way libFuzzer
// counts as a crash, so that the input is kept.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tiara::fuzz {

inline void require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace tiara::fuzz
