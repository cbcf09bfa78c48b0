/*
 * Returns the source root fixed at compile time by the QUORVA_SOURCE_DIR macro.
 */
#include "tests/Support/SourceDirectory.h"

namespace quorva::test {

std::filesystem::path sourceDirectory() { return QUORVA_SOURCE_DIR; }

}  // namespace quorva::test
