/*
 * Defines the values the promotions list is made of: sections, and rows that are a title, a
 * promotion or the empty notice. Each type offers an identity, which says whether two values stand
 * for the same thing, and a content comparison, which says whether that thing has changed. The row
 * type wraps the three kinds in a variant and forwards the identity to whichever one it holds.
 */
#pragma once

#include "app/Feature/Promos/Domain/PromoActionType.h"
#include "app/Utils/Lists/DiffableSection.h"

#include "platform/core/Url.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// The rows of the promotions list. Section titles are rows too.

struct PromoHeaderUIModel {
    std::string title;

    bool operator==(const PromoHeaderUIModel&) const = default;
    // The title is the identity, so a header with a new title counts as another row, not as a
    // changed one.
    std::string differenceIdentifier() const { return title; }
    bool isContentEqual(const PromoHeaderUIModel& other) const { return *this == other; }
};

struct PromoUIModel {
    std::string id;
    bool active = true;
    platform::Url imageUrl;
    std::optional<platform::Url> actionUrl;
    std::optional<PromoActionType> actionType;
    std::optional<std::string> title;
    // Phase of the loading shimmer, so neighbouring placeholders shimmer out of step.
    int initialShimmerOffset = 0;

    // The shimmer offset takes part, so a promotion that moves from offset 2 to 3 is unequal
    // though its id stays the same.
    bool operator==(const PromoUIModel&) const = default;
    // The prefix keeps a promotion's id from matching a header's title or the empty row's fixed
    // identity.
    std::string differenceIdentifier() const { return "PromoUIModel_" + id; }
    bool isContentEqual(const PromoUIModel& other) const { return *this == other; }
};

// Stands in for the current promotions when there are none.
struct EmptyPromoUIModel {
    bool operator==(const EmptyPromoUIModel&) const = default;
    std::string differenceIdentifier() const { return "EmptyPromoUIModel"; }
    bool isContentEqual(const EmptyPromoUIModel&) const { return true; }
};

struct PromoRowUIModel {
    std::variant<PromoHeaderUIModel, PromoUIModel, EmptyPromoUIModel> value;

    bool operator==(const PromoRowUIModel&) const = default;
    std::string differenceIdentifier() const {
        return std::visit([](const auto& row) { return row.differenceIdentifier(); }, value);
    }
    bool isContentEqual(const PromoRowUIModel& other) const { return *this == other; }
};

enum class PromoSection { active, inactive };

struct PromoSectionUIModel {
    PromoSection section = PromoSection::active;

    bool operator==(const PromoSectionUIModel&) const = default;
    std::string differenceIdentifier() const { return section == PromoSection::active ? "active" : "inactive"; }
    bool isContentEqual(const PromoSectionUIModel& other) const { return *this == other; }
};

using PromosListSection = DiffableSection<PromoSectionUIModel, PromoRowUIModel>;

}  // namespace quorva
