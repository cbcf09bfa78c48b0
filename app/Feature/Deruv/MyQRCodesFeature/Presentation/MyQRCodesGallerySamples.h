#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"

#include <memory>
#include <vector>

namespace quorva::gallery {

// Slips of the three games written out by hand for the code screens' pictures, and the codes
// use cases over them: slips past their validity at `now` are left out, as the store deletes them.
struct MyQRCodesGallerySamples {
    static platform::Date now();
    // A code image that looks like a point-of-sale code (PNG bytes).
    static std::vector<std::uint8_t> codeImage();
    static std::shared_ptr<OddsBettingBetSlipDomainModel> combined(platform::Date validity);
    static std::shared_ptr<BoostedOddsBetSlipDomainModel> boosted(platform::Date validity);
    static std::shared_ptr<TombraSportsBetSlipDomainModel> pool(platform::Date validity);
};

class GalleryCodesUseCase final : public MyQRCodesUseCaseProtocol, public MyQRCodesDetailUseCaseProtocol {
public:
    explicit GalleryCodesUseCase(std::vector<std::shared_ptr<BaseBetSlipDomainModel>> slips) : m_slips(std::move(slips)) {}
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> getValidBetSlips() override;
    std::shared_ptr<BaseBetSlipDomainModel> getBetSlip(const std::string& id) override;
    std::shared_ptr<BaseBetSlipDomainModel> restartFromBetSlip(const std::string&) override { return nullptr; }
    std::shared_ptr<BaseBetSlipDomainModel> deleteBetSlip(const std::string&) override { return nullptr; }
    void generateQRCodes(const std::vector<std::string>&, MyQRCodesRepositoryProtocol::Progress) override {}
    void generateMissingQRCodes(MyQRCodesRepositoryProtocol::Progress) override {}
    std::pair<std::shared_ptr<BaseBetSlipDomainModel>, bool> saveBetSlipToMyBets(const std::string&) override {
        return {nullptr, false};
    }

private:
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> m_slips;
};

}  // namespace quorva::gallery
