#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsBulletSelector.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The read-only lines' selector of a stored or validated slip: the current line's bullet and
// every other line ready, without the add bullet.
class TombraSportSimpleGridSelector : public TombraSportsBulletSelector {
    Q_OBJECT
public:
    explicit TombraSportSimpleGridSelector(QWidget* parent = nullptr);

    // The lines by their ids, in line order.
    void configure(const std::vector<std::string>& betIds, const std::optional<std::string>& selectedBetId);
};

}  // namespace quorva
