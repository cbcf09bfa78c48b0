#pragma once

#include "app/Feature/Promos/Data/PromosDataSourceProtocol.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

// The promotions list, kept in memory between calls, and the newest promotion the player saw.
class PromosRepositoryProtocol {
public:
    virtual ~PromosRepositoryProtocol() = default;
    // A refresh forgets the kept list; a kept list answers before the call returns, without
    // request (the preview id is then unused).
    virtual void getPromos(const std::optional<std::string>& previewId, bool refresh,
                           std::function<void(PromosResult)> completion) = 0;
    // A new request each time.
    virtual void fetchLastPromo(std::function<void(LastPromoResult)> completion) = 0;
    virtual std::optional<std::string> getLastPromoId() const = 0;
    virtual void saveLastPromoId(const std::string& id) = 0;
};

}  // namespace quorva
