#pragma once

#include <filesystem>

namespace quorva::test {

// The root of the source tree the tests were built from (fixtures, resources, the app's sources).
std::filesystem::path sourceDirectory();

}  // namespace quorva::test
