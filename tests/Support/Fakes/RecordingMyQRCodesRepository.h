/*
 * Fake repository with separate input and output: the test fills the slips to be listed, and the
 * code under test fills the saved and generated lists. Saving does not feed the listed slips, so a
 * test that needs a saved slip to be listed must add it itself.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"

#include <memory>
#include <string>
#include <vector>

namespace quorva::test {

// Keeps the pool-game slips it is asked to save and the slips sent to code generation.
class RecordingMyQRCodesRepository final : public MyQRCodesRepositoryProtocol {
public:
    // Finds nothing whatever the id, even a slip present in stored.
    std::shared_ptr<BaseBetSlipDataModel> getBetSlip(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<BaseBetSlipDataModel>> getBetSlips() const override { return stored; }
    WriteResult save(const BaseBetSlipDataModel& betSlip) override {
        // The cast gives null for other kinds of slip, which are reported as saved but leave no
        // trace here. Pool slips are copied, so later changes by the caller do not reach the list.
        if (const auto* pool = dynamic_cast<const TombraSportsBetSlipDataModel*>(&betSlip)) saved.push_back(*pool);
        return platform::ok();
    }
    // Ends in the same list as the overload above; the transaction is unused and the result
    // dropped.
    void save(const BaseBetSlipDataModel& betSlip, platform::WriteTransaction&) override { save(betSlip); }
    WriteResult deleteBetSlips(const std::vector<std::string>&) override { return platform::ok(); }
    void generateQRCodes(std::vector<std::shared_ptr<BaseBetSlipDomainModel>> betSlips, Progress) override {
        // Only the pointers move, so the list shares the slips with other holders. The progress
        // callback is not called.
        for (auto& slip : betSlips) generated.push_back(std::move(slip));
    }
    std::vector<std::unique_ptr<platform::NotificationToken>> observeBetSlips(std::function<void(bool, bool)>) override {
        return {};
    }

    // What getBetSlips() lists.
    std::vector<std::shared_ptr<BaseBetSlipDataModel>> stored;
    std::vector<TombraSportsBetSlipDataModel> saved;
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> generated;
};

}  // namespace quorva::test
