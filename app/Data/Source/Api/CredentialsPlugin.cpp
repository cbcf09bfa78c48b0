/*
 * Puts the same held identity on each request, whatever its target.
 */
#include "app/Data/Source/Api/CredentialsPlugin.h"

namespace quorva {

void CredentialsPlugin::prepare(platform::HttpRequest& request, const ZNTApiTarget&) const {
    request.clientIdentity = m_identity;
}

}  // namespace quorva
