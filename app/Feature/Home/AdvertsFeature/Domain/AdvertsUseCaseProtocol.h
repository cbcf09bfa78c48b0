#pragma once

#include "app/Feature/Home/AdvertsFeature/Data/AdvertDataModel.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertDomainModels.h"
#include "app/Utils/Helpers/Cancellable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The adverts of the home carousel: their download at start-up and their reading for the screen.
class AdvertsUseCaseProtocol {
public:
    virtual ~AdvertsUseCaseProtocol() = default;
    // The adverts download, with the preview identifier a launcher link left (if any) and the
    // running app's version; the repository keeps what arrives. The completion runs exactly
    // once, also after a cancel, whatever the result.
    virtual std::shared_ptr<Cancellable> fetchAdverts(std::function<void()> completion) = 0;
    // The cached adverts still published by the server's clock, in the feed's order, each with
    // its offer resolved (or none); empty when nothing was downloaded.
    virtual std::vector<AdvertDomainModel> getAdverts() = 0;
    // The advert's offer against the offer database and the bet slips; none when it cannot be
    // resolved.
    virtual std::optional<AdvertOffer> getAdvertOffer(const AdvertDataModel& advert) = 0;
};

}  // namespace quorva
