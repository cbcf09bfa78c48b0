/*
 * Holds one optional identifier in memory, written and read under a mutex.
 */
#pragma once

#include "app/Utils/Configuration/AdvertsPreviewIdRepositoryProtocol.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace quorva {

// The preview identifier of unpublished adverts, for the rest of the process.
class AdvertsPreviewIdRepository final : public AdvertsPreviewIdRepositoryProtocol {
public:
    using AppSchemeCheck = std::function<bool(const platform::Url&)>;

    // The check must hold a callable: setPreviewId() calls it for every URL it is given.
    explicit AdvertsPreviewIdRepository(AppSchemeCheck isAppURLScheme) : m_isAppURLScheme(std::move(isAppURLScheme)) {}

    void setPreviewId(const std::optional<platform::Url>& url) override;
    std::optional<std::string> previewId() const override;

private:
    AppSchemeCheck m_isAppURLScheme;
    // Mutable so that the const reader can lock it too.
    mutable std::mutex m_mutex;
    std::optional<std::string> m_previewId;
};

}  // namespace quorva
