#pragma once

#include "Mutator.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

// One reader of outside input under test. `run` feeds it one input; it may return anything
// and must not throw, crash or trip a sanitizer.
struct FuzzTarget {
    std::string_view name;
    InputKind kind = InputKind::binary;
    std::size_t maxLength = 4096;
    void (*run)(const std::string& input) = nullptr;
};

// The fuzz tool's command line (see usage()): runs the target on its seeds, then on mutations
// of the inputs that reached new code, for N inputs or S seconds; or replays given files.
// Prints "<N> inputs, <F> failures" last; exits 0 only without failures.
int runFuzzer(int argc, char** argv, const FuzzTarget& target);

// A broken promise of the code under test (an invariant the target checks): reported with
// the input saved, then the process aborts.
[[noreturn]] void fail(std::string_view what);

}  // namespace fuzz
