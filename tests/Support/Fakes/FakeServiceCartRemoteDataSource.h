#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSourceProtocol.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// The remote cart service in memory: keeps every post, and answers a posted slip when the test
// says so. Stored carts are read from `carts`.
class FakeServiceCartRemoteDataSource final : public ServiceCartRemoteDataSourceProtocol {
public:
    void post(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips, PrivacyOptins consents,
              PostCompletion completion) override {
        std::vector<std::string> ids;
        for (const auto& slip : betSlips) {
            ids.push_back(slip->id());
            posted.push_back(slip);
            m_pending[slip->id()] = completion;
        }
        posts.push_back(std::move(ids));
        postedConsents.push_back(consents);
    }

    void getServiceCart(const std::string& id, GetCompletion completion) override {
        requestedCartIds.push_back(id);
        if (m_nextFailure) {
            const auto failure = *std::exchange(m_nextFailure, std::nullopt);
            completion(platform::err(failure));
            return;
        }
        const auto found = carts.find(id);
        if (found == carts.end()) {
            completion(platform::err(ServiceCartDataError::apiStatus(404)));
            return;
        }
        completion(platform::ok(found->second));
    }

    // Answers a slip still waiting; a success carries a small image and "uid-<id>" unless given.
    void respond(const std::string& betSlipId, QRCodeStatus status, std::optional<ServiceCartPostAnswer> code = std::nullopt) {
        const auto completion = m_pending.at(betSlipId);
        m_pending.erase(betSlipId);
        if (status == QRCodeStatus::success && !code) code = ServiceCartPostAnswer{"\x89PNG", "uid-" + betSlipId};
        if (status != QRCodeStatus::success) code.reset();
        completion(ServiceCartSlipAnswer{betSlipId, status, std::move(code)});
    }
    bool isWaiting(const std::string& betSlipId) const { return m_pending.count(betSlipId) != 0; }

    // The next read-back fails with this error.
    void failNextWith(ServiceCartDataError error) { m_nextFailure = error; }

    std::vector<std::vector<std::string>> posts;
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> posted;
    std::vector<PrivacyOptins> postedConsents;
    std::map<std::string, ServiceCartDataModel> carts;
    std::vector<std::string> requestedCartIds;

private:
    std::map<std::string, PostCompletion> m_pending;
    std::optional<ServiceCartDataError> m_nextFailure;
};

}  // namespace quorva::test
