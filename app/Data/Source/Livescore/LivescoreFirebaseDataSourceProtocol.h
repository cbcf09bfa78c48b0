#pragma once

#include "app/Data/Source/Livescore/LivescoreEventDataModel.h"
#include "platform/reactive/Publisher.h"

namespace quorva {

class LivescoreFirebaseDataSourceProtocol {
public:
    virtual ~LivescoreFirebaseDataSourceProtocol() = default;
    // The live scores of odds betting (node "pac"), whole after every change.
    virtual platform::Publisher<LivescoreEventMap> getOddsBettingLivescores() = 0;
};

}  // namespace quorva
