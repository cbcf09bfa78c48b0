/*
 * Serves both the list and the detail side of the codes feature from one vector of shared slips.
 * Lookups hand out the stored pointers, so a change made to a slip by one holder is seen by the
 * others. Generations do not finish on their own: their progress callbacks wait in `pending` until
 * the test calls `answer`. Other requests reply at once and leave their ids in the recording
 * fields.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// The codes use cases over a list of slips held in memory: code generations wait until the test
// answers them with `answer`, and what was asked is recorded.
class FakeMyQRCodesUseCase final : public MyQRCodesUseCaseProtocol, public MyQRCodesDetailUseCaseProtocol {
public:
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> getValidBetSlips() override { return slips; }
    std::shared_ptr<BaseBetSlipDomainModel> getBetSlip(const std::string& id) override { return find(id); }
    // The id is recorded first, so a refused restart is visible as well. The result is null if the
    // id is not in `restartable` or has no slip.
    std::shared_ptr<BaseBetSlipDomainModel> restartFromBetSlip(const std::string& id) override {
        restarted.push_back(id);
        return restartable.count(id) ? find(id) : nullptr;
    }
    std::shared_ptr<BaseBetSlipDomainModel> deleteBetSlip(const std::string& id) override {
        deleted.push_back(id);
        // The slip is looked up before the erase; the local pointer keeps it alive so it can still
        // be returned once it has left the list. An unknown id gives null.
        auto slip = find(id);
        std::erase(slips, slip);
        return slip;
    }
    void generateQRCodes(const std::vector<std::string>& betSlipIds, MyQRCodesRepositoryProtocol::Progress progress) override {
        generations.push_back(betSlipIds);
        pending.push_back(std::move(progress));
    }
    void generateMissingQRCodes(MyQRCodesRepositoryProtocol::Progress progress) override {
        ++missingGenerations;
        pending.push_back(std::move(progress));
    }
    std::pair<std::shared_ptr<BaseBetSlipDomainModel>, bool> saveBetSlipToMyBets(const std::string& betSlipId) override {
        shownInMyBets.push_back(betSlipId);
        auto slip = find(betSlipId);
        if (!slip) return {nullptr, false};
        // The flag is true only when the id is new to `kept`: saving "a" twice gives true, then
        // false, with the same slip both times.
        return {slip, kept.insert(betSlipId).second};
    }

    // Answers every waiting generation for the slip, with its image when given.
    void answer(const std::string& id, QRCodeStatus status, std::optional<BaseBetSlipDomainModel::ImageData> image = std::nullopt) {
        auto slip = find(id);
        // The image is set before the callbacks run, so they already find it on the slip.
        if (slip && image) slip->setQrCodeImageData(image);
        // The callbacks stay in `pending` afterwards, so a test can report one status and then
        // another to the same generation. Each one is called whichever ids it was started with,
        // and gets a null slip if the id is unknown.
        for (const auto& progress : pending) progress(status, slip);
    }

    // Compares ids by dereferencing each entry, so `slips` must hold no null pointers.
    std::shared_ptr<BaseBetSlipDomainModel> find(const std::string& id) const {
        const auto found = std::find_if(slips.begin(), slips.end(), [&](const auto& slip) { return slip->id() == id; });
        return found == slips.end() ? nullptr : *found;
    }

    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> slips;
    std::set<std::string> restartable;
    std::set<std::string> kept;
    std::vector<std::string> restarted;
    std::vector<std::string> deleted;
    std::vector<std::vector<std::string>> generations;
    std::vector<std::string> shownInMyBets;
    std::vector<MyQRCodesRepositoryProtocol::Progress> pending;
    int missingGenerations = 0;
};

}  // namespace quorva::test
