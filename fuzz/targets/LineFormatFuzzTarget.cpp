// The stored text form of a pool-game line.
#include "FuzzDriver.h"

#include "app/Data/Source/Store/TombraSportsBetLineFormat.h"

namespace {

using quorva::TombraSportsBetLineFormat;

void run(const std::string& input) {
    const auto parsed = TombraSportsBetLineFormat::parse(input);
    TombraSportsBetLineFormat::isQuickPickMode(input);
    if (parsed.canceled && !parsed.labels.empty()) fuzz::fail("a cancelled match kept its picks");
    // What was read writes back to a text that reads the same.
    const std::string written = parsed.canceled ? TombraSportsBetLineFormat::canceledEntry(parsed.key)
                                                : TombraSportsBetLineFormat::entry(parsed.key, parsed.labels);
    const auto reread = TombraSportsBetLineFormat::parse(written);
    if (reread.key != parsed.key) fuzz::fail("the key changed on a write and read back");
}

}  // namespace

QUORVA_FUZZ_TARGET("lineformat", fuzz::InputKind::text, 1024, run)
