// Every fuzz target in one program, built by the ordinary build without the sanitizers or the
// coverage hook: `fuzz-seeds NAME [driver options]` runs one as its own program would. The
// tests run each target on its seeds, so a target that no longer builds or whose seeds fail
// shows there, not at the next fuzzing run.
#include "FuzzDriver.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace fuzz {

namespace {

std::vector<FuzzTarget>& targets() {
    static std::vector<FuzzTarget> table;
    return table;
}

}  // namespace

bool addTarget(const FuzzTarget& target) {
    targets().push_back(target);
    return true;
}

}  // namespace fuzz

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    for (const auto& target : fuzz::targets()) {
        if (target.name == name) return fuzz::runFuzzer(argc - 1, argv + 1, target);
    }
    std::cerr << "usage: fuzz-seeds NAME [driver options]\ntargets:";
    for (const auto& target : fuzz::targets()) std::cerr << " " << target.name;
    std::cerr << "\n";
    return 2;
}
