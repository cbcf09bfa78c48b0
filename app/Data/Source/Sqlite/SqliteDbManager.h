#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Data/Source/Sqlite/SqliteDatabase.h"

#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace quorva {

// The one holder of the offer and results database handles. Every SQL query of the app is an
// operation of this manager; each feature's queries live in their own source file beside the
// feature and run through query() below, so the opening rule and the error handling are one.
class SqliteDbManager {
public:
    using ContainerPathProvider = std::function<std::optional<std::string>()>;

    // The handles are created in the folder that `containerPath` gives on first access.
    explicit SqliteDbManager(ContainerPathProvider containerPath);

    // The process-wide manager, on the app-group container.
    static SqliteDbManager& sharedInstance();

    // What SQLite takes once for the whole process, before its first connection opens: called
    // first thing by the process entry; a later call changes nothing. A sort smaller than a
    // connection's page cache stays in memory as before; the offer install, whose cache is kept
    // small, sorts its index keys in runs of 128 KiB instead of SQLite's 1 MiB (offer install
    // benchmark: 0.8 MiB less at its peak for the same processor time).
    static void configureLibrary();

    // Created on first access, unopened; absent (for the life of the manager) when there is
    // no container on that first access.
    std::shared_ptr<SqliteDatabase> offerDatabase();
    std::shared_ptr<SqliteDatabase> resultDatabase();

    // The handle, open, or nothing (logged) when it is absent or cannot be opened.
    // `name` is "OFFER" or "RES".
    static std::shared_ptr<SqliteDatabase> openDBIfNeeded(const std::shared_ptr<SqliteDatabase>& database,
                                                          const std::string& name);

    using RowHandler = std::function<void(const SqliteRow&)>;
    // Runs one statement on a handle with bound arguments, calling `onRow` for each row:
    // `access` when the handle is absent or cannot be opened, `query` when the statement fails,
    // `cancelled` (unlogged) when the thread's cancellation token called it off.
    // A failed statement's warning names `operation`, the query operation that ran it, when given.
    static platform::Result<platform::Unit, DBError> query(const std::shared_ptr<SqliteDatabase>& database,
                                                           const std::string& name, const std::string& sql,
                                                           const std::vector<SqlArgument>& arguments,
                                                           const RowHandler& onRow, const char* operation = nullptr);

    // query() collecting one model per row, mapped by `map`.
    template <typename Map>
    static auto queryRows(const std::shared_ptr<SqliteDatabase>& database, const std::string& name,
                          const std::string& sql, const std::vector<SqlArgument>& arguments, Map map,
                          const char* operation = nullptr)
        -> platform::Result<std::vector<std::invoke_result_t<Map&, const SqliteRow&>>, DBError> {
        std::vector<std::invoke_result_t<Map&, const SqliteRow&>> rows;
        const auto result = query(
            database, name, sql, arguments, [&rows, &map](const SqliteRow& row) { rows.push_back(map(row)); },
            operation);
        if (result.isFailure()) return platform::err(result.error());
        return platform::ok(std::move(rows));
    }

    // query() and queryRows() on the offer database.
    platform::Result<platform::Unit, DBError> queryOffer(const std::string& sql,
                                                         const std::vector<SqlArgument>& arguments,
                                                         const RowHandler& onRow) {
        return query(offerDatabase(), kOfferName, sql, arguments, onRow);
    }
    template <typename Map>
    auto queryOfferRows(const std::string& sql, const std::vector<SqlArgument>& arguments, Map map) {
        return queryRows(offerDatabase(), kOfferName, sql, arguments, std::move(map));
    }

    // "?,?,?": one placeholder per identifier, for "IN (...)"; empty for an empty list, which
    // SQLite accepts and which matches no row.
    static std::string placeholders(std::size_t count);

    static constexpr const char* kOfferName = "OFFER";
    static constexpr const char* kResultsName = "RES";

private:
    std::shared_ptr<SqliteDatabase> lazyHandle(std::optional<std::shared_ptr<SqliteDatabase>>& slot,
                                               const char* fileName);

    ContainerPathProvider m_containerPath;
    std::mutex m_mutex;
    // Outer optional: not created yet; inner null: created absent.
    std::optional<std::shared_ptr<SqliteDatabase>> m_offerDatabase;
    std::optional<std::shared_ptr<SqliteDatabase>> m_resultDatabase;
};

}  // namespace quorva
