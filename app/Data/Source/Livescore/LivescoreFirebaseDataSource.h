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
    // nothing, unreadable entries are skipped with a warning, logged again only when its counts
    // change. A failed observation is logged under `techError` and gives one empty map, then
    // nothing more.
    platform::Publisher<LivescoreEventMap> map(const std::string& path, LogErrorDomain techError) const;

    // What one value of a node gives: the readable entries among its first `maxEntries` (in
    // key order), none when it is no keyed collection; and the warning line that counts the
    // entries refused or left unread, empty when there are none.
    struct Reading {
        std::optional<LivescoreEventMap> events;
        std::string warning;
    };
    static Reading read(const platform::JsonValue& value, std::size_t maxEntries = maxEntriesRead);
    // The readable entries of one node's value, its warning line logged.
    static std::optional<LivescoreEventMap> livescores(const platform::JsonValue& value,
                                                       std::size_t maxEntries = maxEntriesRead);
    // An event id key: an optional sign then decimal digits only, within 64 bits.
    static std::optional<std::int64_t> eventId(std::string_view key);

private:
    std::shared_ptr<platform::RealtimeDatabaseClientProtocol> m_databaseRef;
};

}  // namespace quorva
