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

// Adds a target to the table of the program that runs every target's seeds (FuzzSeeds.cpp).
bool addTarget(const FuzzTarget& target);

// A broken promise of the code under test (an invariant the target checks): reported with
// the input saved, then the process aborts.
[[noreturn]] void fail(std::string_view what);

}  // namespace fuzz

// Declares the file's target: the entry of its own program, or, in the program that runs every
// target's seeds (built with QUORVA_FUZZ_SEEDS), a row of that program's table.
#ifdef QUORVA_FUZZ_SEEDS
#define QUORVA_FUZZ_TARGET(...) \
    [[maybe_unused]] static const bool quorvaFuzzTargetAdded = ::fuzz::addTarget(::fuzz::FuzzTarget{__VA_ARGS__});
#else
#define QUORVA_FUZZ_TARGET(...) \
    int main(int argc, char** argv) { return ::fuzz::runFuzzer(argc, argv, ::fuzz::FuzzTarget{__VA_ARGS__}); }
#endif
