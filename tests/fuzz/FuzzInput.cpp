/*
 * Prints the reason to stderr, then aborts so libFuzzer records a crash.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
