#pragma once

#include "platform/core/Result.h"
#include "widgetshared/WidgetKind.h"

#include <string>
#include <vector>

namespace quorva {

// The widgets shown now, and those shown at the last check.
class WidgetInstallRepositoryProtocol {
public:
    using Kinds = std::vector<ZNTWidgetCommon::WidgetKind>;

    virtual ~WidgetInstallRepositoryProtocol() = default;
    // One entry per widget, in the widget centre's order; kinds of no known widget dropped.
    virtual platform::Result<Kinds, std::string> getCurrentInstalledWidgets() = 0;
    // Nothing stored reads empty; a stored value that is not an array of texts fails.
    virtual platform::Result<Kinds, std::string> getInstalledWidgets() = 0;
    virtual platform::Result<platform::Unit, std::string> saveInstalledWidgets(const Kinds& kinds) = 0;
};

}  // namespace quorva
