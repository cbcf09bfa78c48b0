/*
 * Joins the local slip store and the remote cart service behind one repository. Reads, saves and
 * deletions go straight to the data source. Code generation posts the slips that are not already
 * waiting, and each answer comes back to handleOutcome, which updates the slips and then informs
 * the progress functions. The pending ids and the progress blocks link the two halves: an id is
 * added before the post and removed once its answer has been handled.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"

#include <algorithm>
#include <map>

namespace quorva {

MyQRCodesRepository::MyQRCodesRepository(std::shared_ptr<MyQRCodesDataSourceProtocol> myQRCodesDataSource,
                                         std::shared_ptr<ServiceCartRemoteDataSourceProtocol> serviceCartDataSource,
                                         std::function<PrivacyOptins()> getOptins)
    : m_myQRCodesDataSource(std::move(myQRCodesDataSource)),
      m_serviceCartDataSource(std::move(serviceCartDataSource)),
      m_getOptins(std::move(getOptins)) {}

// Asks the kinds in turn, odds betting, boosted odds, then the pool game, and returns the first
// hit. The result is null when none of them finds the id.
std::shared_ptr<BaseBetSlipDataModel> MyQRCodesRepository::getBetSlip(const std::string& id) const {
    if (auto odds = m_myQRCodesDataSource->getOddsBettingBetSlip(id)) return odds;
    if (auto boosted = m_myQRCodesDataSource->getBoostedOddsBetSlip(id)) return boosted;
    return m_myQRCodesDataSource->getTombraSportsBetSlip(id);
}

// The lists are appended kind by kind, so the result has no common order across kinds; a caller
// that needs one must sort.
std::vector<std::shared_ptr<BaseBetSlipDataModel>> MyQRCodesRepository::getBetSlips() const {
    std::vector<std::shared_ptr<BaseBetSlipDataModel>> slips;
    for (auto& slip : m_myQRCodesDataSource->getOddsBettingBetSlips()) slips.push_back(std::move(slip));
    for (auto& slip : m_myQRCodesDataSource->getBoostedOddsBetSlips()) slips.push_back(std::move(slip));
    for (auto& slip : m_myQRCodesDataSource->getTombraSportsBetSlips()) slips.push_back(std::move(slip));
    return slips;
}

MyQRCodesRepository::WriteResult MyQRCodesRepository::save(const BaseBetSlipDataModel& betSlip) {
    return m_myQRCodesDataSource->save(betSlip);
}

void MyQRCodesRepository::save(const BaseBetSlipDataModel& betSlip, platform::WriteTransaction& realm) {
    m_myQRCodesDataSource->save(betSlip, realm);
}

MyQRCodesRepository::WriteResult MyQRCodesRepository::deleteBetSlips(const std::vector<std::string>& ids) {
    return m_myQRCodesDataSource->deleteBetSlips(ids);
}

void MyQRCodesRepository::generateQRCodes(std::vector<std::shared_ptr<BaseBetSlipDomainModel>> betSlips,
                                          Progress progress) {
    // Registered before the pending filter and with the ids of the whole request, so a caller
    // still hears about a slip already in flight. With A pending, a request for A and B posts B
    // alone, yet its block waits for both.
    if (progress) {
        std::vector<std::string> ids;
        for (const auto& slip : betSlips) ids.push_back(slip->id());
        m_progressBlocks.push_back(ProgressBlock{std::move(progress), std::move(ids)});
    }
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> toPost;
    for (auto& slip : betSlips) {
        const bool pending = std::find(m_pendingBetSlipIdentifiers.begin(), m_pendingBetSlipIdentifiers.end(),
                                       slip->id()) != m_pendingBetSlipIdentifiers.end();
        if (!pending) toPost.push_back(slip);
    }
    // Marked before the post, so that a later request skips these slips and an answer finds its id
    // to remove.
    for (const auto& slip : toPost) m_pendingBetSlipIdentifiers.push_back(slip->id());
    if (toPost.empty()) return;
    // Consents are read for each post, so a changed choice applies from the next request on.
    const PrivacyOptins consents = m_getOptins ? m_getOptins() : PrivacyOptins{};
    std::map<std::string, std::shared_ptr<BaseBetSlipDomainModel>> posted;
    for (const auto& slip : toPost) posted.emplace(slip->id(), slip);
    // The handler owns the map, which keeps the posted slips alive until they are answered, but
    // holds the repository weakly, so a request in flight does not prolong its life.
    std::weak_ptr<MyQRCodesRepository> weakSelf = weak_from_this();
    m_serviceCartDataSource->post(toPost, consents,
                                  [weakSelf, posted = std::move(posted)](const ServiceCartSlipAnswer& answer) {
                                      // An answer for an id outside this post has no slip to
                                      // update and is ignored.
                                      const auto slip = posted.find(answer.betSlipId);
                                      if (slip == posted.end()) return;
                                      if (auto self = weakSelf.lock()) self->handleOutcome(answer, slip->second);
                                  });
}

void MyQRCodesRepository::handleOutcome(const ServiceCartSlipAnswer& answer,
                                        const std::shared_ptr<BaseBetSlipDomainModel>& slip) {
    // A success without its code cannot be shown: it counts as the service's failure.
    const bool hasCode = answer.code.has_value();
    const QRCodeStatus status =
        answer.status == QRCodeStatus::success && !hasCode ? QRCodeStatus::serverFailure : answer.status;
    if (status == QRCodeStatus::success) {
        const std::string& image = answer.code->qrCodeImageData;
        BaseBetSlipDomainModel::ImageData imageData(image.begin(), image.end());
        // Must come before the std::move below, which gives the same buffer away to the stored
        // slip.
        slip->setQrCodeImageData(imageData);
        slip->setServiceCartUId(answer.code->serviceCartUId);
        // A slip deleted meanwhile is not stored again.
        if (auto stored = getBetSlip(slip->id())) {
            stored->setServiceCartUId(answer.code->serviceCartUId);
            stored->setQrCodeImageData(std::move(imageData));
            (void)save(*stored);
        }
    }
    // Copied out before any call, because a progress function may call generateQRCodes, which
    // grows m_progressBlocks and would invalidate this loop's iterators.
    std::vector<Progress> toCall;
    for (const auto& block : m_progressBlocks) {
        const auto& ids = block.betSlipIdentifiers;
        if (std::find(ids.begin(), ids.end(), slip->id()) != ids.end()) toCall.push_back(block.progress);
    }
    for (const auto& progress : toCall) progress(status, slip);
    m_pendingBetSlipIdentifiers.erase(
        std::remove(m_pendingBetSlipIdentifiers.begin(), m_pendingBetSlipIdentifiers.end(), slip->id()),
        m_pendingBetSlipIdentifiers.end());
    // Blocks go together once nothing is pending, not one by one as their own slips are answered.
    if (m_pendingBetSlipIdentifiers.empty()) m_progressBlocks.clear();
}

std::vector<std::unique_ptr<platform::NotificationToken>> MyQRCodesRepository::observeBetSlips(
    std::function<void(bool deleted, bool inserted)> onChange) {
    std::vector<std::unique_ptr<platform::NotificationToken>> tokens;
    // A null token is left out, so up to three come back. The same onChange serves all kinds and
    // is not told which one changed.
    if (auto token = m_myQRCodesDataSource->observeOddsBettingBetSlips(onChange)) tokens.push_back(std::move(token));
    if (auto token = m_myQRCodesDataSource->observeBoostedOddsBetSlips(onChange)) tokens.push_back(std::move(token));
    if (auto token = m_myQRCodesDataSource->observeTombraSportsBetSlips(onChange)) tokens.push_back(std::move(token));
    return tokens;
}

}  // namespace quorva
