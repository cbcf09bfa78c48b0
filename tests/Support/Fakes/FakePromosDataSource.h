/*
 * Replies to promotion requests inside the call itself, so a test needs no waiting.
 */
#pragma once

#include "app/Feature/Promos/Data/PromosDataSourceProtocol.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// Answers with the results the test sets, at once; counts and records the requests.
class FakePromosDataSource final : public PromosDataSourceProtocol {
public:
    void fetchPromos(const std::optional<std::string>& previewId, std::function<void(PromosResult)> completion) override {
        // Recorded before the completion runs, so code reacting to the answer can already see the
        // request. A request without a preview id is kept as nullopt.
        promosRequests.push_back(previewId);
        completion(promos);
    }
    void fetchLastPromo(std::function<void(LastPromoResult)> completion) override {
        ++lastPromoRequests;
        completion(lastPromo);
    }

    // Until the test sets something else, both answers are successes: an empty list here and a
    // default-built promotion below.
    PromosResult promos = platform::ok(std::vector<PromotionDataModel>{});
    LastPromoResult lastPromo = platform::ok(LastPromoDataModel{});
    std::vector<std::optional<std::string>> promosRequests;
    int lastPromoRequests = 0;
};

}  // namespace quorva::test
