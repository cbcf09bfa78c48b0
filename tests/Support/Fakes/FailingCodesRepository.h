/*
 * Makes every save of a code fail with one storage-full error, so a test can check what its caller
 * does when the write is refused. Reads find nothing and deletions succeed, which leaves saving as
 * the only failure.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "platform/objectstore/SqliteConnection.h"

namespace quorva::test {

// A code store whose in-transaction save fails the whole write, as a full disk would.
class FailingCodesRepository final : public MyQRCodesRepositoryProtocol {
public:
    std::shared_ptr<BaseBetSlipDataModel> getBetSlip(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<BaseBetSlipDataModel>> getBetSlips() const override { return {}; }
    WriteResult save(const BaseBetSlipDataModel&) override { return platform::err(full()); }
    // Has no result to return, so the error leaves as an exception through the code running the
    // transaction.
    void save(const BaseBetSlipDataModel&, platform::WriteTransaction&) override {
        throw platform::ObjectStoreFailure{full()};
    }
    WriteResult deleteBetSlips(const std::vector<std::string>&) override { return platform::ok(); }
    // Counts the request only; the progress callback is never called.
    void generateQRCodes(std::vector<std::shared_ptr<BaseBetSlipDomainModel>>, Progress) override { ++generations; }
    std::vector<std::unique_ptr<platform::NotificationToken>> observeBetSlips(
        std::function<void(bool, bool)>) override {
        return {};
    }
    static platform::ObjectStoreError full() { return {platform::ObjectStoreErrorCode::storageFull, 13, "full"}; }
    int generations = 0;
};

}  // namespace quorva::test
