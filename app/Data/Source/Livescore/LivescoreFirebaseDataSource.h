#pragma once

#include "app/Data/Source/Livescore/LivescoreFirebaseDataSourceProtocol.h"
#include "app/Utils/Logging/LogErrorDomain.h"
#include "platform/realtimedb/RealtimeDatabaseClientProtocol.h"
#include "platform/storage/JsonValue.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quorva {

// Live scores read from the realtime database's tree: each node below the root maps event ids
// to {"st": 1|2|3, "c", "sr", "sc", "w"}.
class LivescoreFirebaseDataSource final : public LivescoreFirebaseDataSourceProtocol {
public:
    static constexpr const char* oddsBettingNode = "pac";
    static constexpr const char* tombraSportsNode = "ls";

    explicit LivescoreFirebaseDataSource(std::shared_ptr<platform::RealtimeDatabaseClientProtocol> databaseRef)
        : m_databaseRef(std::move(databaseRef)) {}

    platform::Publisher<LivescoreEventMap> getOddsBettingLivescores() override;
    platform::Publisher<LivescoreEventMap> getTombraSportsLivescores(std::int64_t numtirInterne) override;

    // Entries read from one value of a node at most: far more events than a day holds, and
    // the bound of the work a change of a hostile node costs the main queue.
    static constexpr std::size_t maxEntriesRead = 5000;

    // The node's live scores after every change; a value that is no keyed collection gives
    // nothing, unreadable entries are skipped with a warning. A failed observation is logged
    // under `techError` and gives one empty map, then nothing more.
    platform::Publisher<LivescoreEventMap> map(const std::string& path, LogErrorDomain techError) const;

    // The readable entries among the first `maxEntries` of one node's value (in key order);
    // none when it is no keyed collection. Entries refused or left unread make one warning
    // line with their counts.
    static std::optional<LivescoreEventMap> livescores(const platform::JsonValue& value,
                                                       std::size_t maxEntries = maxEntriesRead);
    // An event id key: an optional sign then decimal digits only, within 64 bits.
    static std::optional<std::int64_t> eventId(std::string_view key);

private:
    std::shared_ptr<platform::RealtimeDatabaseClientProtocol> m_databaseRef;
};

}  // namespace quorva
