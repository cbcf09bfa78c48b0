#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quorva::test {

// One ordered record of what the consent fakes were asked, shared between them, so a test sees
// that an answer was saved before the screen went.
using ConsentLog = std::shared_ptr<std::vector<std::string>>;

inline ConsentLog makeConsentLog() { return std::make_shared<std::vector<std::string>>(); }

}  // namespace quorva::test
