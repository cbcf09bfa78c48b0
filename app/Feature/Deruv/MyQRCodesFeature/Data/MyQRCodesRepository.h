/*
 * Presents the slips of three kinds as one collection and has codes made for them by the remote
 * cart service. generateQRCodes fills the pending ids and the progress blocks, and handleOutcome
 * reads and empties them for each answer, so the two have to be changed together.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSourceProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSourceProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// One per process: its pending list and progress functions are shared by every caller. Used on
// the main thread only (outcomes arrive there too).
class MyQRCodesRepository final : public MyQRCodesRepositoryProtocol,
                                  public std::enable_shared_from_this<MyQRCodesRepository> {
public:
    // The object must be owned by a shared_ptr: generateQRCodes gives the answers a weak reference
    // to it, which would be empty otherwise, and the answers would be dropped.
    MyQRCodesRepository(std::shared_ptr<MyQRCodesDataSourceProtocol> myQRCodesDataSource,
                        std::shared_ptr<ServiceCartRemoteDataSourceProtocol> serviceCartDataSource,
                        std::function<PrivacyOptins()> getOptins);

    std::shared_ptr<BaseBetSlipDataModel> getBetSlip(const std::string& id) const override;
    std::vector<std::shared_ptr<BaseBetSlipDataModel>> getBetSlips() const override;
    WriteResult save(const BaseBetSlipDataModel& betSlip) override;
    void save(const BaseBetSlipDataModel& betSlip, platform::WriteTransaction& realm) override;
    WriteResult deleteBetSlips(const std::vector<std::string>& ids) override;
    void generateQRCodes(std::vector<std::shared_ptr<BaseBetSlipDomainModel>> betSlips, Progress progress) override;
    std::vector<std::unique_ptr<platform::NotificationToken>> observeBetSlips(
        std::function<void(bool deleted, bool inserted)> onChange) override;

    // A reference to the live list, which changes with requests and answers; copy it to keep a
    // snapshot.
    const std::vector<std::string>& pendingBetSlipIdentifiers() const { return m_pendingBetSlipIdentifiers; }
    std::size_t progressBlockCount() const { return m_progressBlocks.size(); }

private:
    // One is kept per generateQRCodes call that passes a function. The ids decide which answers
    // reach it.
    struct ProgressBlock {
        Progress progress;
        std::vector<std::string> betSlipIdentifiers;
    };
    // On success the caller's slip and the stored slip take the code image and remote id.
    void handleOutcome(const ServiceCartSlipAnswer& answer, const std::shared_ptr<BaseBetSlipDomainModel>& betSlip);

    std::shared_ptr<MyQRCodesDataSourceProtocol> m_myQRCodesDataSource;
    std::shared_ptr<ServiceCartRemoteDataSourceProtocol> m_serviceCartDataSource;
    // May be empty; a default PrivacyOptins is then sent.
    std::function<PrivacyOptins()> m_getOptins;
    // Ids posted and not yet answered. A slip listed here is not posted again.
    std::vector<std::string> m_pendingBetSlipIdentifiers;
    std::vector<ProgressBlock> m_progressBlocks;
};

}  // namespace quorva
