/*
 * Declares the repository between the promotions data source and its callers, with two separate
 * memories: the promotions list, held in a member for the life of the object, and the last
 * promotion's identifier, written to the user defaults. getPromos fills and clears the first;
 * fetchLastPromo touches neither, so its caller must save the identifier itself.
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Promos/Data/PromosRepositoryProtocol.h"

#include <memory>
#include <vector>

namespace quorva {

// One shared instance: every promotions screen reads the same kept list. Used on the main
// queue only.
class PromosRepository final : public PromosRepositoryProtocol, public std::enable_shared_from_this<PromosRepository> {
public:
    // Changing this key would leave an identifier saved earlier unread.
    static constexpr const char* kLastPromoIdKey = "lastPromoId";

    // The object must be owned by a shared_ptr: otherwise weak_from_this is empty in getPromos and
    // a fetched list is never kept.
    PromosRepository(std::shared_ptr<PromosDataSourceProtocol> dataSource,
                     std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaults)
        : m_dataSource(std::move(dataSource)), m_userDefaults(std::move(userDefaults)) {}

    void getPromos(const std::optional<std::string>& previewId, bool refresh,
                   std::function<void(PromosResult)> completion) override;
    void fetchLastPromo(std::function<void(LastPromoResult)> completion) override;
    std::optional<std::string> getLastPromoId() const override;
    void saveLastPromoId(const std::string& id) override;

private:
    std::shared_ptr<PromosDataSourceProtocol> m_dataSource;
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_userDefaults;
    // Empty means nothing is kept; an empty vector inside is a real answer with no promotions and
    // is served without a new request.
    std::optional<std::vector<PromotionDataModel>> m_promotions;
};

}  // namespace quorva
