/*
 * Reports a finding on stderr, then aborts so the fuzzer keeps the input.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz_input.h"

void fuzzFinding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}
