#pragma once

#include "platform/core/Url.h"

#include <string>

namespace quorva {

// The legal page's remote values: the publication director and the two rules documents.
class LegalAndRulesUseCaseProtocol {
public:
    virtual ~LegalAndRulesUseCaseProtocol() = default;
    virtual std::string legalDirector() const = 0;
    virtual platform::Url oddsBettingRulesUrl() const = 0;
    virtual platform::Url tombraSportsRulesUrl() const = 0;
};

}  // namespace quorva
