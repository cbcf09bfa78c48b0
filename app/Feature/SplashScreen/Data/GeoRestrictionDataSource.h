/*
 * Describes a location check whose answer takes two forms: the response as the endpoint words it,
 * and the model callers get, where the text has become a flag. The source requests the answer,
 * decodes it into the first and converts it to the second. Failures reach the callback as one of
 * three errors.
 */
#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Feature/Tracking/Service/TechnicalHitSenderProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The endpoint's answer: "access" is a required text ("true" allows), "message" optional.
struct GeoRestrictionResponse {
    std::string access;
    std::optional<std::string> message;

    // The error text is meant for the log; callers of checkGeoRestriction see only malformedJson.
    static platform::Result<GeoRestrictionResponse, std::string> decode(const std::string& body);
};

struct GeoRestrictionDataModel {
    // A model built without values allows access; the data source sets the flag itself for each
    // decoded answer.
    bool isAllowed = true;
    std::optional<std::string> message;
    bool operator==(const GeoRestrictionDataModel&) const = default;
};

// noInternet stands for every transport failure, a time-out included.
enum class GeoRestrictionDataError { apiStatus, noInternet, malformedJson };

using GeoRestrictionResult = platform::Result<GeoRestrictionDataModel, GeoRestrictionDataError>;

class GeoRestrictionDataSourceProtocol {
public:
    virtual ~GeoRestrictionDataSourceProtocol() = default;
    virtual void checkGeoRestriction(std::function<void(GeoRestrictionResult)> completion) = 0;
};

class GeoRestrictionDataSource final : public GeoRestrictionDataSourceProtocol {
public:
    GeoRestrictionDataSource(std::shared_ptr<const MoyaProvider> provider,
                             std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                             std::shared_ptr<const TechnicalHitTrackingProtocol> tracking);

    void checkGeoRestriction(std::function<void(GeoRestrictionResult)> completion) override;

private:
    static GeoRestrictionResult handleSuccessfulResponse(const platform::HttpResponse& response);

    std::shared_ptr<const MoyaProvider> m_provider;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    // May be null, in which case failures are reported without a hit; the two members above are
    // used unchecked.
    std::shared_ptr<const TechnicalHitTrackingProtocol> m_tracking;
};

}  // namespace quorva
