#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridValidationError.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickDomainError.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorva {

// The play-grid screen's draft of one open grid, kept in the object store. Every operation
// reads the stored draft afresh, writes it back whole and answers with the draft as stored.
// Main thread only.
class TombraSportsPlayGridUseCaseProtocol {
public:
    using QuickPickResult = platform::Result<TombraSportsDraftDomainModel, TombraSportsQuickPickDomainError>;
    using QuickPickCompletion = std::function<void(QuickPickResult)>;
    using ValidationResult = platform::Result<platform::Unit, TombraSportsGridValidationError>;

    virtual ~TombraSportsPlayGridUseCaseProtocol() = default;

    // Creates a draft of one empty line when none is stored (or the stored one has no line).
    virtual std::optional<TombraSportsDraftDomainModel> getDraft(std::int64_t numtirInterne) = 0;
    virtual std::optional<TombraSportsDraftDomainModel> toggleOutcome(std::int64_t numtirInterne,
                                                                      const std::string& betId, std::int64_t eventId,
                                                                      const std::string& label) = 0;
    virtual void selectBet(std::int64_t numtirInterne, const std::string& betId) = 0;
    virtual std::optional<TombraSportsDraftDomainModel> addBet(std::int64_t numtirInterne) = 0;
    virtual std::optional<TombraSportsDraftDomainModel> removeBet(std::int64_t numtirInterne,
                                                                  const std::string& betId) = 0;
    virtual std::optional<TombraSportsDraftDomainModel> duplicateBet(std::int64_t numtirInterne,
                                                                     const std::string& betId) = 0;
    virtual ValidationResult validate(std::int64_t numtirInterne) = 0;
    virtual void quickPick(std::int64_t numtirInterne, const std::string& betId, const TombraSportsQuickPickMode& mode,
                           QuickPickCompletion completion) = 0;
};

}  // namespace quorva
