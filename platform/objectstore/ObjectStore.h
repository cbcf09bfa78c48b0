#pragma once

#include "platform/core/Result.h"
#include "platform/objectstore/CollectionChange.h"
#include "platform/objectstore/NotificationToken.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/ObjectStoreConfiguration.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/Predicate.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

class SqliteConnection;
class SqliteStatement;
class WriteTransaction;

// An object database on one SQLite file. Stored classes are plain records that declare their
// schema (see ObjectSchema); reads return copies of the object graph, writes are
// all-or-nothing transactions, and observers see committed changes on the notification
// queue. Safe to use from any thread; one write runs at a time.
class ObjectStore : public std::enable_shared_from_this<ObjectStore> {
public:
    static Result<std::shared_ptr<ObjectStore>, ObjectStoreError> open(ObjectStoreConfiguration configuration);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    const ObjectStoreConfiguration& configuration() const { return m_configuration; }

    template <class T>
    Result<std::vector<T>, ObjectStoreError> objects(const Query& query = Query::all());
    template <class T>
    Result<std::optional<T>, ObjectStoreError> object(const StoreValue& key);
    template <class T>
    Result<std::size_t, ObjectStoreError> count(const Query& query = Query::all());

    // Runs `body` in one transaction and commits it; any failure rolls everything back and is
    // returned. Observers are told only after a successful commit. Not reentrant.
    Result<Unit, ObjectStoreError> write(const std::function<void(WriteTransaction&)>& body);

    // Delivers the query's results at once (on the queue), then after every commit that
    // changed them.
    template <class T>
    std::unique_ptr<NotificationToken> observe(Query query, std::function<void(const CollectionChange<T>&)> handler);

    // Engine operations behind the typed calls; they throw ObjectStoreFailure.
    std::size_t readObjects(const ObjectClass& c, const Query& query, const std::function<void*()>& append,
                            const std::function<void*(std::size_t)>& at);
    bool readObject(const ObjectClass& c, const StoreValue& key, void* record);
    std::size_t countObjects(const ObjectClass& c, const Query& query);
    void addObject(const ObjectClass& c, const void* record);
    bool removeObject(const ObjectClass& c, const StoreValue& key);
    std::size_t removeObjects(const ObjectClass& c, const Query& query);

private:
    struct ClassSql;
    struct Reference {
        const ObjectClass* owner;
        const ObjectProperty* property;
    };
    struct Observer {
        std::uint64_t id;
        std::set<std::string> tables;
        std::function<void()> refresh;
    };
    class Token;
    // Outside a write, holds one read transaction for its lifetime: a read made of several
    // statements sees a single committed state, and takes the file's read lock once.
    class ReadSnapshot {
    public:
        explicit ReadSnapshot(ObjectStore& store);
        ~ReadSnapshot();
        ReadSnapshot(const ReadSnapshot&) = delete;
        ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    private:
        ObjectStore& m_store;
        bool m_began = false;
    };

    explicit ObjectStore(ObjectStoreConfiguration configuration);
    void openFile();
    void collectClasses();
    void compactIfNeeded();
    void createSchema();
    bool schemaMatches();
    ClassSql& sqlFor(const ObjectClass& c);
    std::string selectSql(const ObjectClass& c, const Query& query, std::vector<StoreValue>& arguments);
    // A link read with its record's row: the record's index, the property's index, the key.
    struct PendingLink {
        std::size_t record;
        std::size_t property;
        StoreValue key;
    };
    // The links of all the records of one read, in record order.
    using PendingLinks = std::vector<PendingLink>;
    // Reads the value columns of a row into `record` (the read's record number `index`) and
    // appends the keys its links hold.
    static void readRow(const ObjectClass& c, const SqliteStatement& statement, void* record, std::size_t index,
                        PendingLinks& links);
    // Fills the links and lists of the records, a few batched queries per property.
    void resolveRelations(const ObjectClass& c, const std::vector<void*>& records, PendingLinks& links);
    // (key, destination record) pairs.
    using Destinations = std::vector<std::pair<StoreValue, void*>>;
    // Reads the object of each key into every destination given for it; tells, for each
    // destination, whether its object was found.
    std::vector<bool> loadInto(const ObjectClass& c, const Destinations& destinations);
    SqliteStatement& keyBatchStatement(const std::string& prefix, std::size_t batchSize, const std::string& suffix = {});
    void touch(const std::string& table);
    std::set<std::string> dependencies(const ObjectClass& c) const;
    std::unique_ptr<NotificationToken> registerObserver(const ObjectClass& c, std::function<void()> refresh,
                                                        std::shared_ptr<std::atomic<bool>> alive);
    void unregisterObserver(std::uint64_t id);
    void deliver(const std::shared_ptr<std::atomic<bool>>& alive, std::function<void()> delivery);
    static void diff(const std::vector<StoreValue>& oldKeys, const std::vector<StoreValue>& newKeys,
                     std::vector<std::size_t>& deletions, std::vector<std::size_t>& insertions,
                     std::vector<std::pair<std::size_t, std::size_t>>& kept);

    // Runs a read in one snapshot; a failure becomes its error.
    template <class T>
    Result<T, ObjectStoreError> guarded(const std::function<T()>& body);

    // The records an observer read last (a std::vector of the record type), for reads of the
    // same query while the file holds what it held then: the observer's refresh at a commit
    // and a read that follows it load the records once.
    struct SharedRead {
        const std::type_info* type = nullptr;
        std::string query;  // the read's SQL after its columns
        std::vector<StoreValue> arguments;
        std::int64_t dataVersion = 0;  // tells commits of other connections
        std::shared_ptr<const void> records;
    };
    // The key of a read of `query` in the current snapshot; `records` left empty.
    SharedRead sharedReadKey(const std::type_info& type, const ObjectClass& c, const Query& query);
    // The shared records for that key, or null (always null inside a write).
    std::shared_ptr<const void> sharedRead(const SharedRead& key);
    void share(SharedRead key, std::shared_ptr<const void> records);
    template <class T>
    std::vector<T> readAll(const Query& query);

    ObjectStoreConfiguration m_configuration;
    std::unique_ptr<SqliteConnection> m_connection;
    // Held around every use of m_connection, which is opened without SQLite's own mutex.
    std::recursive_mutex m_mutex;
    std::vector<const ObjectClass*> m_classes;
    std::map<const ObjectClass*, std::vector<Reference>> m_references;
    std::unordered_map<const ObjectClass*, std::unique_ptr<ClassSql>> m_sql;
    bool m_inWrite = false;
    std::set<std::string> m_touched;
    std::vector<Observer> m_observers;
    std::uint64_t m_nextObserverId = 1;
    // Emptied by every write; filled by observers' refreshes.
    SharedRead m_sharedRead;
};

}  // namespace platform

#include "platform/objectstore/ObjectStoreTemplates.h"
