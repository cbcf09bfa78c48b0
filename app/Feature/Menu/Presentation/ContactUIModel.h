/*
 * Groups the contact screen's three entries so that they reach the view in a single display call.
 */
#pragma once

#include "app/Feature/Menu/Presentation/ContactEntryUIModel.h"

namespace quorva {

struct ContactUIModel {
    ContactEntryUIModel phoneEntry;
    ContactEntryUIModel mailEntry;
    ContactEntryUIModel faqEntry;

    bool operator==(const ContactUIModel&) const = default;
};

}  // namespace quorva
