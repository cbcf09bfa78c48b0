#pragma once

#include "app/Data/Source/Livescore/LivescoreEventDataModel.h"
#include "platform/reactive/Publisher.h"

#include <cstdint>

namespace quorva {

class LivescoreFirebaseDataSourceProtocol {
public:
    virtual ~LivescoreFirebaseDataSourceProtocol() = default;
    // The live scores of odds betting (node "pac"), whole after changes (those that come close
    // together are given once, as the latest value).
    virtual platform::Publisher<LivescoreEventMap> getOddsBettingLivescores() = 0;
    // The live scores of one pool-game draw (node "ls/<draw>").
    virtual platform::Publisher<LivescoreEventMap> getTombraSportsLivescores(std::int64_t numtirInterne) = 0;
};

}  // namespace quorva
