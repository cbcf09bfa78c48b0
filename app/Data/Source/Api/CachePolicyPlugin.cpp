/*
 * Copies the target's own cache choice onto the request during preparation.
 */
#include "app/Data/Source/Api/CachePolicyPlugin.h"

namespace quorva {

void CachePolicyPlugin::prepare(platform::HttpRequest& request, const ZNTApiTarget& target) const {
    request.cachePolicy = target.cachePolicy();
}

}  // namespace quorva
