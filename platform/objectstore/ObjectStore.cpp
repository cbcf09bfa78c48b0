/*
 * Stores records in SQLite tables, one per class and one more per list property, and tells
 * observers about changes. Opening gathers the classes, checks the file's version and creates or
 * migrates the tables in one transaction. A read first fills the plain columns and notes the keys
 * of links, then loads links and lists in batches, going down level by level. A write runs its
 * body in one transaction under the mutex; adds and removes note the tables they touch, and after
 * the commit the observers that depend on those tables are refreshed.
 */
#include "platform/objectstore/ObjectStore.h"

#include "platform/objectstore/MigrationContext.h"
#include "platform/objectstore/SqliteConnection.h"
#include "platform/objectstore/WriteTransaction.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <numeric>

namespace platform {

namespace {

const char* sqlType(ColumnType type) {
    switch (type) {
    case ColumnType::integer: return "INTEGER";
    case ColumnType::real: return "REAL";
    case ColumnType::text: return "TEXT";
    case ColumnType::blob: return "BLOB";
    }
    return "BLOB";
}

// A literal for a DDL default; defaults come from the schema declarations.
std::string literal(const StoreValue& value) {
    // The index is the alternative the value holds: 1 integer, 2 real, 3 text, 4 bytes. An empty
    // value has index 0 and becomes NULL.
    switch (value.index()) {
    case 1: return std::to_string(std::get<std::int64_t>(value));
    case 2: {
        // The shortest text that reads back as the same number, with a point whatever the locale.
        char buffer[40];
        // A whole number is written without a point, 2.0 as 2, and the REAL column turns it back
        // into a real.
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
        return std::string(buffer, written.ptr);
    }
    case 3: {
        std::string quoted = "'";
        for (char c : std::get<std::string>(value)) {
            // A quote inside the text is doubled: it's becomes 'it''s'.
            if (c == '\'') quoted += '\'';
            quoted += c;
        }
        return quoted + "'";
    }
    case 4: {
        static const char* digits = "0123456789ABCDEF";
        std::string hex = "X'";
        for (std::uint8_t byte : std::get<StoreBytes>(value)) {
            // The high half of the byte comes first, so the byte 31 gives 1F.
            hex += digits[byte >> 4];
            hex += digits[byte & 0xf];
        }
        return hex + "'";
    }
    default: return "NULL";
    }
}

bool isColumn(const ObjectProperty& p) { return p.kind != ObjectProperty::Kind::list; }

// A link column holds the primary key of its target, so it takes that key's type.
ColumnType columnTypeOf(const ObjectProperty& p) {
    return p.kind == ObjectProperty::Kind::value ? p.columnType : p.target().primaryKey().columnType;
}

// A table that does not exist gives an empty set and no error, which schemaMatches relies on to
// notice a missing table.
std::set<std::string> columnNames(SqliteConnection& connection, const std::string& table) {
    std::set<std::string> names;
    SqliteStatement& info = connection.statement("SELECT name FROM pragma_table_info(?)");
    info.bindText(1, table);
    while (info.step()) names.insert(info.text(0));
    info.reset();
    return names;
}

}  // namespace

// The SQL texts of one class, built once by sqlFor. The maps are keyed by the address of the
// property, so the class description must stay in place while the store lives. The statement
// pointers are borrowed and rest on the connection keeping its statements where they are.
struct ObjectStore::ClassSql {
    std::string columns;  // "t.a, t.b, ..." in property order, lists left out
    std::string upsert;
    std::string deleteByKey;
    std::map<const ObjectProperty*, std::string> listDeleteOwner;
    std::map<const ObjectProperty*, std::string> listInsert;
    // Prepared once; hashing the text on every call shows in bulk writes.
    SqliteStatement* upsertStatement = nullptr;
    std::map<const ObjectProperty*, SqliteStatement*> listDeleteStatements;
    std::map<const ObjectProperty*, SqliteStatement*> listInsertStatements;
};

namespace {

// Fills the slot on first use and reuses the statement afterwards. The reset on reuse also readies
// a statement whose last step threw before its own reset was reached.
SqliteStatement& prepared(SqliteConnection& connection, SqliteStatement*& slot, const std::string& sql) {
    if (!slot) {
        slot = &connection.statement(sql);
    } else {
        slot->reset();
    }
    return *slot;
}

}  // namespace

// Ends one observation when invalidated or destroyed. It holds the store weakly, so a token that
// is kept around does not keep the store open.
class ObjectStore::Token final : public NotificationToken {
public:
    Token(std::weak_ptr<ObjectStore> store, std::uint64_t id, std::shared_ptr<std::atomic<bool>> alive)
        : m_store(std::move(store)), m_id(id), m_alive(std::move(alive)) {}
    ~Token() override { invalidate(); }
    void invalidate() override {
        // The exchange lets one call through; a later one, such as the destructor's after an
        // explicit invalidate, returns here. The flag falls before the observer is removed, so
        // deliveries already waiting in the queue see it and do nothing.
        if (!m_alive->exchange(false)) return;
        if (auto store = m_store.lock()) store->unregisterObserver(m_id);
    }

private:
    std::weak_ptr<ObjectStore> m_store;
    std::uint64_t m_id;
    std::shared_ptr<std::atomic<bool>> m_alive;
};

// Holds one read transaction over several SELECTs, so that records and their relations come from
// the same state of the file. SQLite's autocommit is off inside a transaction, and then the
// snapshot joins that one and leaves its end to whoever began it.
ObjectStore::ReadSnapshot::ReadSnapshot(ObjectStore& store) : m_store(store) {
    if (!sqlite3_get_autocommit(store.m_connection->handle())) return;  // inside a write already
    store.m_connection->execute("BEGIN");
    m_began = true;
}

ObjectStore::ReadSnapshot::~ReadSnapshot() {
    if (!m_began) return;
    sqlite3* handle = m_store.m_connection->handle();
    // Ending a read cannot lose data; if COMMIT is refused the transaction is dropped instead
    // so the next write can begin.
    if (sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK && !sqlite3_get_autocommit(handle)) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

ObjectStore::ObjectStore(ObjectStoreConfiguration configuration) : m_configuration(std::move(configuration)) {}

ObjectStore::~ObjectStore() = default;

// Turns an ObjectStoreFailure into an error result; any other exception, such as one thrown by the
// migration block, passes on to the caller. The store is owned by a shared pointer from the start
// because tokens take weak pointers to it.
Result<std::shared_ptr<ObjectStore>, ObjectStoreError> ObjectStore::open(ObjectStoreConfiguration configuration) {
    std::shared_ptr<ObjectStore> store(new ObjectStore(std::move(configuration)));
    try {
        store->openFile();
    } catch (const ObjectStoreFailure& failure) {
        return err(failure.error);
    }
    return ok(std::move(store));
}

void ObjectStore::openFile() {
    // The schema check, the table creation and the migration below all work on the collected
    // classes, so this comes first.
    collectClasses();
    m_connection = std::make_unique<SqliteConnection>(m_configuration.fileURL, m_configuration.readOnly);
    // Reading the header first turns a file that is no database into an error here.
    const std::int64_t version = m_connection->pragmaInteger("user_version");
    if (!m_configuration.readOnly) {
        // Both settings concern writing, so a read-only store leaves the file's journal mode as it
        // is.
        m_connection->execute("PRAGMA journal_mode=WAL");
        m_connection->execute("PRAGMA synchronous=FULL");
    }
    if (m_configuration.maxPageCount) {
        m_connection->execute("PRAGMA max_page_count=" + std::to_string(*m_configuration.maxPageCount));
    }
    const auto target = static_cast<std::int64_t>(m_configuration.schemaVersion);
    if (version > target) {
        SqliteConnection::fail(ObjectStoreErrorCode::schemaMismatch,
                               "file schema version " + std::to_string(version) + " is newer than " +
                                   std::to_string(target));
    }
    // Runs before the transaction below is begun, since VACUUM cannot run inside one.
    if (!m_configuration.readOnly) compactIfNeeded();

    SqliteStatement& tables = m_connection->statement("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    // A new file has user_version 0, which equals the target when the schema version is 0 too.
    // Counting the tables tells such a file from one that is already set up.
    const bool isEmpty = tables.step() && tables.integer(0) == 0;
    tables.reset();

    // With the version unchanged the tables must already fit the classes; nothing is altered here,
    // and a difference is reported as an error.
    if (version == target && !isEmpty) {
        if (!schemaMatches()) {
            SqliteConnection::fail(ObjectStoreErrorCode::schemaMismatch,
                                   "the stored classes changed without a new schema version");
        }
        return;
    }
    if (m_configuration.readOnly) {
        SqliteConnection::fail(ObjectStoreErrorCode::readOnly, "a read-only file cannot be migrated");
    }
    // Takes the write lock at once, so no other connection can write between the first change and
    // the commit.
    m_connection->execute("BEGIN IMMEDIATE");
    try {
        createSchema();
        // The block runs after the tables have their new columns, so it can fill them. A new file
        // has no objects to migrate and skips it.
        if (!isEmpty && m_configuration.migrationBlock) {
            MigrationContext context(*m_connection, m_classes);
            m_configuration.migrationBlock(context, static_cast<std::uint64_t>(version));
        }
        // Set inside the transaction, so the version and the tables change together or not at all.
        m_connection->execute("PRAGMA user_version=" + std::to_string(target));
        m_connection->execute("COMMIT");
    } catch (...) {
        // SQLite ends the transaction by itself after some errors, so there may be nothing left to
        // roll back.
        if (!sqlite3_get_autocommit(m_connection->handle())) sqlite3_exec(m_connection->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Follows links and lists from the configured classes to every class they reach, so a target need
// not be configured itself. Owners named by back links are not followed. A class already collected
// is skipped, which ends the walk when classes refer to each other in a circle.
void ObjectStore::collectClasses() {
    std::vector<const ObjectClass*> pending = m_configuration.objectClasses;
    while (!pending.empty()) {
        const ObjectClass* c = pending.back();
        pending.pop_back();
        bool known = false;
        for (const ObjectClass* k : m_classes) known = known || k == c;
        if (known) continue;
        m_classes.push_back(c);
        for (const auto& p : c->properties) {
            if (p.kind != ObjectProperty::Kind::value) pending.push_back(&p.target());
        }
    }
    // The second pass records, for each target class, which properties point at it. removeObject
    // uses this to clear references to a removed object.
    for (const ObjectClass* owner : m_classes) {
        for (const auto& p : owner->properties) {
            if (p.kind != ObjectProperty::Kind::value) m_references[&p.target()].push_back(Reference{owner, &p});
        }
    }
}

void ObjectStore::compactIfNeeded() {
    if (!m_configuration.shouldCompactOnLaunch) return;
    // Moves the write-ahead log into the main file and empties it, so the page counts that follow
    // describe the file itself.
    m_connection->execute("PRAGMA wal_checkpoint(TRUNCATE)");
    const auto pageSize = static_cast<std::uint64_t>(m_connection->pragmaInteger("page_size"));
    const auto pages = static_cast<std::uint64_t>(m_connection->pragmaInteger("page_count"));
    const auto freePages = static_cast<std::uint64_t>(m_connection->pragmaInteger("freelist_count"));
    const std::uint64_t total = pageSize * pages;
    // With pages of 4096 bytes, 100 pages and 40 of them free, the total is 409600 and the used
    // size 245760. The min keeps the unsigned subtraction from wrapping below zero.
    const std::uint64_t used = pageSize * (pages - std::min(pages, freePages));
    if (!m_configuration.shouldCompactOnLaunch(total, used)) return;
    m_connection->execute("VACUUM");
    // In WAL mode VACUUM writes its result to the log, and the file on disk shrinks when the log
    // is checkpointed.
    m_connection->execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

// Brings the tables up to the declared classes by adding what is missing; existing tables keep
// their rows, and columns that are no longer declared stay. It can therefore run on a new file and
// on an old one alike.
void ObjectStore::createSchema() {
    for (const ObjectClass* c : m_classes) {
        std::string ddl = "CREATE TABLE IF NOT EXISTS " + quoteIdentifier(c->name) + " (";
        bool first = true;
        for (const auto& p : c->properties) {
            if (!isColumn(p)) continue;
            ddl += first ? "" : ", ";
            first = false;
            ddl += quoteIdentifier(p.name) + " " + sqlType(columnTypeOf(p));
            // UNIQUE is what the ON CONFLICT clause of the upsert needs to find an existing row.
            // The key is not declared as PRIMARY KEY, so an integer key stays apart from the rowid
            // that gives the store order.
            if (&p == &c->primaryKey()) ddl += " NOT NULL UNIQUE";
            else if (p.kind == ObjectProperty::Kind::value) ddl += " DEFAULT " + literal(p.defaultValue);
        }
        m_connection->execute(ddl + ")");

        // A table just created has all its columns already, so the loop below adds columns to
        // older tables alone.
        const std::set<std::string> existing = columnNames(*m_connection, c->name);
        for (const auto& p : c->properties) {
            if (!isColumn(p) || existing.count(p.name)) continue;
            std::string column = "ALTER TABLE " + quoteIdentifier(c->name) + " ADD COLUMN " + quoteIdentifier(p.name) +
                                 " " + sqlType(columnTypeOf(p));
            // The default also fills the rows that exist already. A link column has no default and
            // starts as NULL, which reads as no link.
            if (p.kind == ObjectProperty::Kind::value) column += " DEFAULT " + literal(p.defaultValue);
            m_connection->execute(column);
        }
        for (const auto& p : c->properties) {
            if (p.kind == ObjectProperty::Kind::link) {
                // Lets removeObject find the rows that link to a removed object without scanning
                // the table.
                m_connection->execute("CREATE INDEX IF NOT EXISTS " + quoteIdentifier(c->name + "_" + p.name + "_link") +
                                      " ON " + quoteIdentifier(c->name) + "(" + quoteIdentifier(p.name) + ")");
            } else if (p.kind == ObjectProperty::Kind::list) {
                const std::string table = c->listTable(p);
                const char* ownerType = sqlType(c->primaryKey().columnType);
                const char* targetType = sqlType(p.target().primaryKey().columnType);
                // The key (owner, position) allows one element per place in a list and gives an
                // index for reading an owner's rows in list order.
                m_connection->execute("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(table) + " (owner " + ownerType +
                                      " NOT NULL, position INTEGER NOT NULL, target " + targetType +
                                      " NOT NULL, PRIMARY KEY (owner, position))");
                // Serves the delete by target when a listed object is removed.
                m_connection->execute("CREATE INDEX IF NOT EXISTS " + quoteIdentifier(table + "_target") + " ON " +
                                      quoteIdentifier(table) + "(target)");
            }
        }
    }
}

// Compares names and not column types, and accepts columns that the file has beyond the declared
// ones. A list is looked up by its table, since it has no column in the class's own table.
bool ObjectStore::schemaMatches() {
    for (const ObjectClass* c : m_classes) {
        const std::set<std::string> existing = columnNames(*m_connection, c->name);
        for (const auto& p : c->properties) {
            if (isColumn(p) && !existing.count(p.name)) return false;
        }
        for (const auto& p : c->properties) {
            if (p.kind != ObjectProperty::Kind::list) continue;
            SqliteStatement& table = m_connection->statement("SELECT count(*) FROM sqlite_master WHERE name = ?");
            table.bindText(1, c->listTable(p));
            const bool found = table.step() && table.integer(0) > 0;
            table.reset();
            if (!found) return false;
        }
    }
    return true;
}

// Builds the texts for a class on first use and caches them by the address of the class. The entry
// sits behind a pointer, so a reference to it stays good while nested calls add other classes.
ObjectStore::ClassSql& ObjectStore::sqlFor(const ObjectClass& c) {
    auto found = m_sql.find(&c);
    if (found != m_sql.end()) return *found->second;
    auto sql = std::make_unique<ClassSql>();
    const std::string table = quoteIdentifier(c.name);
    const std::string key = quoteIdentifier(c.primaryKey().name);
    std::string names;
    std::string placeholders;
    std::string updates;
    for (const auto& p : c.properties) {
        if (!isColumn(p)) continue;
        const std::string column = quoteIdentifier(p.name);
        // The column list, the insert names and the placeholders are built in one loop over the
        // properties. addObject binds and readRow reads in that same order, so a change to the
        // order or to isColumn affects all of them.
        sql->columns += (sql->columns.empty() ? "t." : ", t.") + column;
        names += (names.empty() ? "" : ", ") + column;
        placeholders += placeholders.empty() ? "?" : ", ?";
        if (&p != &c.primaryKey()) updates += (updates.empty() ? "" : ", ") + column + " = excluded." + column;
    }
    // For a class Bet with the key id and a value stake this ends in ON CONFLICT("id") DO UPDATE
    // SET "stake" = excluded."stake". Updating in place keeps the rowid, so a stored object keeps
    // its place in store order. A class with nothing besides its key has no column to update and
    // uses DO NOTHING.
    sql->upsert = "INSERT INTO " + table + " (" + names + ") VALUES (" + placeholders + ") ON CONFLICT(" + key + ") DO " +
                  (updates.empty() ? std::string("NOTHING") : "UPDATE SET " + updates);
    sql->deleteByKey = "DELETE FROM " + table + " WHERE " + key + " = ?";
    for (const auto& p : c.properties) {
        if (p.kind != ObjectProperty::Kind::list) continue;
        const std::string list = quoteIdentifier(c.listTable(p));
        sql->listDeleteOwner[&p] = "DELETE FROM " + list + " WHERE owner = ?";
        sql->listInsert[&p] = "INSERT INTO " + list + " (owner, position, target) VALUES (?, ?, ?)";
    }
    return *m_sql.emplace(&c, std::move(sql)).first->second;
}

// Builds the query from FROM onwards, so that callers can put their own columns, a count or just
// the key before it. The predicate adds its values to the arguments, which the caller must bind
// from index 1 in that order.
std::string ObjectStore::selectSql(const ObjectClass& c, const Query& query, std::vector<StoreValue>& arguments) {
    std::string sql = " FROM " + quoteIdentifier(c.name) + " AS t";
    if (query.predicate) sql += " WHERE " + query.predicate->toSql(c, arguments);
    sql += " ORDER BY ";
    for (const auto& sort : query.sort) {
        const ObjectProperty* p = c.property(sort.property);
        if (!p || p->kind != ObjectProperty::Kind::value) {
            SqliteConnection::fail(ObjectStoreErrorCode::invalidQuery, c.name + " cannot sort by " + sort.property);
        }
        sql += "t." + quoteIdentifier(p->name) + (sort.ascending ? " ASC, " : " DESC, ");
    }
    // The rowid settles ties, so equal sort values come in a fixed order, and it keeps ORDER BY
    // valid when no sort is given.
    return sql + "t.rowid";
}

// Reads one row into a record; links are noted here and loaded later in one go. A pending link
// names its record by index and not by address, because the records may still move while further
// rows are appended. Null links are not noted.
void ObjectStore::readRow(const ObjectClass& c, const SqliteStatement& statement, void* record, std::size_t index,
                          PendingLinks& links) {
    int column = 0;
    for (std::size_t i = 0; i < c.properties.size(); ++i) {
        const auto& p = c.properties[i];
        if (p.kind == ObjectProperty::Kind::value) {
            p.read(record, statement, column);
        } else if (p.kind == ObjectProperty::Kind::link && !statement.isNull(column)) {
            links.push_back(PendingLink{index, i, statement.value(column)});
        }
        // Lists have no column, so the position moves on for values and links alone, in step with
        // the selected columns.
        if (isColumn(p)) ++column;
    }
}

// Runs a query, with the caller supplying the storage: append makes room for the next record and
// at gives the address of a finished one.
std::size_t ObjectStore::readObjects(const ObjectClass& c, const Query& query, const std::function<void*()>& append,
                                     const std::function<void*(std::size_t)>& at) {
    const ClassSql& sql = sqlFor(c);
    std::vector<StoreValue> arguments;
    SqliteStatement& statement = m_connection->statement("SELECT " + sql.columns + selectSql(c, query, arguments));
    for (std::size_t i = 0; i < arguments.size(); ++i) statement.bind(static_cast<int>(i + 1), arguments[i]);
    PendingLinks links;
    std::size_t rows = 0;
    for (; statement.step(); ++rows) readRow(c, statement, append(), rows, links);
    statement.reset();
    std::vector<void*> records;
    records.reserve(rows);
    // The addresses are asked for after the last append, because a growing container may have
    // moved the earlier records.
    for (std::size_t row = 0; row < rows; ++row) records.push_back(at(row));
    resolveRelations(c, records, links);
    return records.size();
}

// Describes a read by record type, SQL text, arguments and file state; two reads with equal keys
// would give the same records.
ObjectStore::SharedRead ObjectStore::sharedReadKey(const std::type_info& type, const ObjectClass& c, const Query& query) {
    SharedRead key;
    key.type = &type;
    key.query = selectSql(c, query, key.arguments);
    // Commits of other connections change it; this connection's own commits empty the
    // shared read instead.
    key.dataVersion = m_connection->pragmaInteger("data_version");
    return key;
}

std::shared_ptr<const void> ObjectStore::sharedRead(const SharedRead& key) {
    const SharedRead& shared = m_sharedRead;
    // Inside a write nothing is shared, since the transaction's own changes are not in the held
    // records. Otherwise every part of the key must match.
    if (m_inWrite || !shared.records || shared.type != key.type || shared.dataVersion != key.dataVersion ||
        shared.query != key.query || shared.arguments != key.arguments) {
        return nullptr;
    }
    return shared.records;
}

void ObjectStore::share(SharedRead key, std::shared_ptr<const void> records) {
    // Records read during a write may contain changes that are rolled back later, so they are not
    // kept.
    if (m_inWrite) return;
    key.records = std::move(records);
    m_sharedRead = std::move(key);
}

// Returns false when no row has the key, in which case the record is left as it was.
bool ObjectStore::readObject(const ObjectClass& c, const StoreValue& key, void* record) {
    Destinations destinations{{key, record}};
    return loadInto(c, destinations).front();
}

namespace {

// Key lists are bound in batches of a few fixed sizes, padded with their last key, so the
// statement cache stays small.
constexpr std::size_t batchSizes[] = {1, 8, 64, 512};

// Gives the smallest size that holds the remaining keys, or the largest size when none does. For
// 600 keys the first batch is 512, and the 88 left over get a batch of 512 again, since 64 is too
// small.
std::size_t batchSizeFor(std::size_t remaining) {
    for (std::size_t size : batchSizes) {
        if (remaining <= size) return size;
    }
    return batchSizes[std::size(batchSizes) - 1];
}

}  // namespace

SqliteStatement& ObjectStore::keyBatchStatement(const std::string& prefix, std::size_t batchSize,
                                                const std::string& suffix) {
    std::string sql = prefix + " IN (?";
    for (std::size_t i = 1; i < batchSize; ++i) sql += ",?";
    return m_connection->statement(sql + ")" + suffix);
}

// Loads objects by key straight into the given records and returns, per destination, whether a row
// was found. The destinations are reached through a sorted list of indices, so the result keeps
// the caller's order. Several destinations may ask for the same key; it is queried once and its
// row is read into each of them.
std::vector<bool> ObjectStore::loadInto(const ObjectClass& c, const Destinations& destinations) {
    std::vector<bool> filled(destinations.size(), false);
    if (destinations.empty()) return filled;
    std::vector<std::size_t> order(destinations.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return destinations[a].first < destinations[b].first; });
    std::vector<const StoreValue*> keys;
    for (std::size_t index : order) {
        // In sorted order equal keys are neighbours, so comparing with the last one is enough to
        // drop repeats.
        if (keys.empty() || *keys.back() != destinations[index].first) keys.push_back(&destinations[index].first);
    }
    const ClassSql& sql = sqlFor(c);
    std::size_t keyColumn = 0;
    // Finds the key among the selected columns. Lists declared before it take no column: with the
    // order list, value, key, the property index is 2 but the column is 1.
    for (std::size_t i = 0; i < c.primaryKeyIndex; ++i) keyColumn += isColumn(c.properties[i]) ? 1 : 0;

    std::vector<void*> records;
    PendingLinks links;
    const std::string prefix = "SELECT " + sql.columns + " FROM " + quoteIdentifier(c.name) + " AS t WHERE t." +
                               quoteIdentifier(c.primaryKey().name);
    for (std::size_t first = 0; first < keys.size();) {
        const std::size_t batch = batchSizeFor(keys.size() - first);
        const std::size_t count = std::min(batch, keys.size() - first);
        SqliteStatement& statement = keyBatchStatement(prefix, batch);
        // With 3 keys in a batch of 8, the places 4 to 8 repeat the third key; IN does not return
        // a row twice for a repeated value.
        for (std::size_t i = 0; i < batch; ++i) statement.bind(static_cast<int>(i + 1), *keys[first + std::min(i, count - 1)]);
        while (statement.step()) {
            const int column = static_cast<int>(keyColumn);
            // A binary search for the first destination whose key is not below the row's key. It
            // needs statement.compare to order keys the same way as the sort above.
            auto it = std::partition_point(order.begin(), order.end(), [&](std::size_t index) {
                return statement.compare(column, destinations[index].first) > 0;
            });
            for (; it != order.end() && statement.compare(column, destinations[*it].first) == 0; ++it) {
                if (filled[*it]) continue;
                filled[*it] = true;
                // The current size is the index this record gets in the next line, which is how
                // its pending links find it again.
                readRow(c, statement, destinations[*it].second, records.size(), links);
                records.push_back(destinations[*it].second);
            }
        }
        statement.reset();
        // Moves on by the real keys; the padding does not count.
        first += count;
    }
    resolveRelations(c, records, links);
    return filled;
}

// Loads the links and lists of many records at once, so the number of queries grows with the
// properties and batches and not with the records. The loaded targets go through the same steps
// for their own relations. The recursion ends at classes without relations or when a level has no
// records.
void ObjectStore::resolveRelations(const ObjectClass& c, const std::vector<void*>& records, PendingLinks& links) {
    if (records.empty()) return;
    for (std::size_t index = 0; index < c.properties.size(); ++index) {
        const auto& p = c.properties[index];
        if (p.kind == ObjectProperty::Kind::link) {
            Destinations destinations;
            std::vector<void*> owners;
            for (auto& link : links) {
                if (link.property != index) continue;
                // The target is created inside its owner first, so its row is read directly into
                // place. The key can be moved out because a pending link belongs to a single
                // property.
                destinations.emplace_back(std::move(link.key), p.emplaceLinked(records[link.record]));
                owners.push_back(records[link.record]);
            }
            const auto filled = loadInto(p.target(), destinations);
            for (std::size_t i = 0; i < destinations.size(); ++i) {
                // The target's row does not exist, so the empty object made for it is taken out
                // again and the link reads as not set.
                if (!filled[i]) p.resetLinked(owners[i]);
            }
        } else if (p.kind == ObjectProperty::Kind::list) {
            std::vector<std::pair<StoreValue, void*>> owners;
            owners.reserve(records.size());
            // Uses the key already read into the record, so the value columns must be filled
            // before relations are resolved.
            for (void* record : records) owners.emplace_back(c.primaryKeyValue(record), record);
            std::sort(owners.begin(), owners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            // The elements come with the list rows in one join, in list order; a row whose
            // target is gone has no match, so the element is left out as if never listed.
            const ObjectClass& target = p.target();
            const ClassSql& targetSql = sqlFor(target);
            std::size_t ownerColumn = 0;
            // The owner key is selected after the target's columns, so its index equals their
            // number.
            for (const auto& tp : target.properties) ownerColumn += isColumn(tp) ? 1 : 0;
            const std::string prefix = "SELECT " + targetSql.columns + ", l.owner FROM " + quoteIdentifier(c.listTable(p)) +
                                       " AS l JOIN " + quoteIdentifier(target.name) + " AS t ON t." +
                                       quoteIdentifier(target.primaryKey().name) + " = l.target WHERE l.owner";
            std::vector<std::size_t> sizes(owners.size(), 0);
            // (owner index, position) of each element read, and the links its row holds.
            std::vector<std::pair<std::size_t, std::size_t>> elements;
            PendingLinks elementLinks;
            for (std::size_t first = 0; first < owners.size();) {
                const std::size_t batch = batchSizeFor(owners.size() - first);
                const std::size_t count = std::min(batch, owners.size() - first);
                // Sorted by owner like the owners themselves, the rows can be matched with a
                // cursor that moves forward only; sorted by position, the elements can simply be
                // appended.
                SqliteStatement& statement = keyBatchStatement(prefix, batch, " ORDER BY l.owner, l.position");
                for (std::size_t i = 0; i < batch; ++i) {
                    statement.bind(static_cast<int>(i + 1), owners[first + std::min(i, count - 1)].first);
                }
                const int column = static_cast<int>(ownerColumn);
                std::size_t cursor = first;
                while (statement.step()) {
                    while (cursor < first + count && statement.compare(column, owners[cursor].first) > 0) ++cursor;
                    // No owner in this batch has the row's key, so the row is skipped.
                    if (cursor == first + count || statement.compare(column, owners[cursor].first) != 0) continue;
                    void* owner = owners[cursor].second;
                    const std::size_t at = sizes[cursor]++;
                    // Growing the list may move the elements read before, which is why an element
                    // is remembered by owner and position and not by address.
                    p.resize(owner, at + 1);
                    readRow(target, statement, p.mutableElement(owner, at), elements.size(), elementLinks);
                    elements.emplace_back(cursor, at);
                }
                // Reset before the recursion below: a class that lists its own kind builds the
                // same SQL text there and would get this statement while it is still in use.
                statement.reset();
                first += count;
            }
            // Elements are in place once every list has its final size.
            std::vector<void*> elementRecords;
            elementRecords.reserve(elements.size());
            for (const auto& [o, at] : elements) elementRecords.push_back(p.mutableElement(owners[o].second, at));
            resolveRelations(target, elementRecords, elementLinks);
        }
    }
}

// The sort is dropped, since it does not change the count; the predicate still applies.
std::size_t ObjectStore::countObjects(const ObjectClass& c, const Query& query) {
    std::vector<StoreValue> arguments;
    Query unsorted{query.predicate, {}};
    SqliteStatement& statement = m_connection->statement("SELECT count(*)" + selectSql(c, unsorted, arguments));
    for (std::size_t i = 0; i < arguments.size(); ++i) statement.bind(static_cast<int>(i + 1), arguments[i]);
    const std::size_t count = statement.step() ? static_cast<std::size_t>(statement.integer(0)) : 0;
    statement.reset();
    return count;
}

// Inserts or updates a record together with all it links to and lists, so a linked object already
// stored under the same key is overwritten with the record's copy. Must run inside a write.
void ObjectStore::addObject(const ObjectClass& c, const void* record) {
    if (!m_inWrite) SqliteConnection::fail(ObjectStoreErrorCode::invalidQuery, "add outside of a write");
    ClassSql& sql = sqlFor(c);
    for (const auto& p : c.properties) {
        if (p.kind != ObjectProperty::Kind::link) continue;
        // Targets are saved before this record's statement is fetched. The statement is shared by
        // all objects of the class, so a nested add of the same class between two binds would
        // overwrite its values.
        if (const void* target = p.linked(record)) addObject(p.target(), target);
    }
    SqliteStatement& upsert = prepared(*m_connection, sql.upsertStatement, sql.upsert);
    int index = 1;
    for (const auto& p : c.properties) {
        if (p.kind == ObjectProperty::Kind::value) {
            p.bind(record, upsert, index++);
        } else if (p.kind == ObjectProperty::Kind::link) {
            const void* target = p.linked(record);
            // The row keeps just the target's key; an empty link is stored as NULL.
            if (target) upsert.bind(index++, p.target().primaryKeyValue(target));
            else upsert.bindNull(index++);
        }
    }
    upsert.step();
    upsert.reset();
    touch(c.name);
    bool hasLists = false;
    for (const auto& p : c.properties) hasLists = hasLists || p.kind == ObjectProperty::Kind::list;
    if (!hasLists) return;
    const StoreValue owner = c.primaryKeyValue(record);
    for (const auto& p : c.properties) {
        if (p.kind != ObjectProperty::Kind::list) continue;
        // The old list rows go first and the list is written anew from position 0, so a list that
        // became shorter leaves nothing behind.
        SqliteStatement& clear = prepared(*m_connection, sql.listDeleteStatements[&p], sql.listDeleteOwner.at(&p));
        clear.bind(1, owner);
        clear.step();
        clear.reset();
        const ObjectClass& target = p.target();
        const std::size_t count = p.count(record);
        for (std::size_t i = 0; i < count; ++i) {
            const void* element = p.element(record, i);
            addObject(target, element);
            // Fetched after the element is added, because that add may use the same insert
            // statement when a class lists its own kind.
            SqliteStatement& insert = prepared(*m_connection, sql.listInsertStatements[&p], sql.listInsert.at(&p));
            insert.bind(1, owner);
            insert.bindInteger(2, static_cast<std::int64_t>(i));
            insert.bind(3, target.primaryKeyValue(element));
            insert.step();
            insert.reset();
        }
        touch(c.listTable(p));
    }
}

// Deletes one object, its list rows and the references other objects hold to it. The objects it
// linked to or listed stay stored. Returns false, with nothing touched, when the key is not there.
bool ObjectStore::removeObject(const ObjectClass& c, const StoreValue& key) {
    if (!m_inWrite) SqliteConnection::fail(ObjectStoreErrorCode::invalidQuery, "remove outside of a write");
    const ClassSql& sql = sqlFor(c);
    SqliteStatement& remove = m_connection->statement(sql.deleteByKey);
    remove.bind(1, key);
    remove.step();
    remove.reset();
    // sqlite3_changes reports on the latest statement that changed rows, so it must be read before
    // the list rows are cleared.
    if (sqlite3_changes(m_connection->handle()) == 0) return false;
    touch(c.name);
    for (const auto& p : c.properties) {
        if (p.kind != ObjectProperty::Kind::list) continue;
        SqliteStatement& clear = m_connection->statement(sql.listDeleteOwner.at(&p));
        clear.bind(1, key);
        clear.step();
        clear.reset();
        touch(c.listTable(p));
    }
    auto references = m_references.find(&c);
    if (references == m_references.end()) return true;
    // List rows that point at the object are deleted and links to it set to NULL. The other
    // positions are not renumbered: after 0, 1, 2 lose 1, the rows 0 and 2 still read as elements
    // 0 and 1, since reading counts rows and uses the position just for the order.
    for (const Reference& reference : references->second) {
        const bool isList = reference.property->kind == ObjectProperty::Kind::list;
        const std::string table = isList ? reference.owner->listTable(*reference.property) : reference.owner->name;
        SqliteStatement& unlink = m_connection->statement(
            isList ? "DELETE FROM " + quoteIdentifier(table) + " WHERE target = ?"
                   : "UPDATE " + quoteIdentifier(table) + " SET " + quoteIdentifier(reference.property->name) +
                         " = NULL WHERE " + quoteIdentifier(reference.property->name) + " = ?");
        unlink.bind(1, key);
        unlink.step();
        unlink.reset();
        // Tables without a reference to the object are not marked, so their observers are not
        // refreshed for nothing.
        if (sqlite3_changes(m_connection->handle()) > 0) touch(table);
    }
    return true;
}

std::size_t ObjectStore::removeObjects(const ObjectClass& c, const Query& query) {
    std::vector<StoreValue> arguments;
    SqliteStatement& statement = m_connection->statement("SELECT t." + quoteIdentifier(c.primaryKey().name) +
                                                         selectSql(c, Query{query.predicate, {}}, arguments));
    for (std::size_t i = 0; i < arguments.size(); ++i) statement.bind(static_cast<int>(i + 1), arguments[i]);
    // The keys are collected before the first removal, so the table does not change under the
    // running SELECT.
    std::vector<StoreValue> keys;
    while (statement.step()) keys.push_back(statement.value(0));
    statement.reset();
    std::size_t removed = 0;
    for (const auto& key : keys) removed += removeObject(c, key) ? 1 : 0;
    return removed;
}

// Runs the body in one transaction and refreshes the affected observers after the commit. A store
// failure rolls back and comes back as an error result; any other exception rolls back and is
// thrown on. In both cases no observer is refreshed.
Result<Unit, ObjectStoreError> ObjectStore::write(const std::function<void(WriteTransaction&)>& body) {
    std::lock_guard lock(m_mutex);
    if (m_inWrite) return err(ObjectStoreError{ObjectStoreErrorCode::invalidQuery, 0, "nested write"});
    // The data version in the key does not change with this connection's own commits, so the held
    // records are dropped by hand.
    m_sharedRead = {};
    m_touched.clear();
    m_inWrite = true;
    auto rollback = [this] {
        // Skipped when BEGIN failed or SQLite has already ended the transaction by itself.
        if (!sqlite3_get_autocommit(m_connection->handle())) {
            sqlite3_exec(m_connection->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        m_inWrite = false;
        m_touched.clear();
    };
    try {
        m_connection->execute("BEGIN IMMEDIATE");
        WriteTransaction transaction(*this);
        body(transaction);
        m_connection->execute("COMMIT");
    } catch (const ObjectStoreFailure& failure) {
        rollback();
        return err(failure.error);
    } catch (...) {
        rollback();
        throw;
    }
    // Cleared before the refreshes, so that their reads can use and fill the shared read again.
    m_inWrite = false;
    // The callbacks are copied out first, so a refresh that changes the list of observers does not
    // disturb the loop over it.
    std::vector<std::function<void()>> refreshes;
    for (const auto& observer : m_observers) {
        for (const auto& table : observer.tables) {
            if (m_touched.count(table)) {
                refreshes.push_back(observer.refresh);
                // One match is enough: an observer is refreshed once per commit, however many of
                // its tables were touched.
                break;
            }
        }
    }
    m_touched.clear();
    // Refreshed under the lock so deliveries keep the order of the commits.
    for (const auto& refresh : refreshes) refresh();
    return ok();
}

void ObjectStore::touch(const std::string& table) { m_touched.insert(table); }

// Collects the tables whose changes can alter a query's results: the class's own, those of its
// lists, and those of the classes reached through links and lists. A class A with a list b of
// class B gives A, A_b and B. The set of seen classes ends circles.
std::set<std::string> ObjectStore::dependencies(const ObjectClass& c) const {
    std::set<std::string> tables;
    std::vector<const ObjectClass*> pending{&c};
    std::set<const ObjectClass*> seen;
    while (!pending.empty()) {
        const ObjectClass* current = pending.back();
        pending.pop_back();
        if (!seen.insert(current).second) continue;
        tables.insert(current->name);
        for (const auto& p : current->properties) {
            if (p.kind == ObjectProperty::Kind::value) continue;
            if (p.kind == ObjectProperty::Kind::list) tables.insert(current->listTable(p));
            pending.push_back(&p.target());
        }
    }
    // Predicates may count back links.
    for (const auto& backlink : c.backlinks) {
        const ObjectClass& owner = backlink.owner();
        const ObjectProperty* p = owner.property(backlink.ownerProperty);
        if (!p) continue;
        // A reference held in a list lives in the list's table, one held in a link in the owner's
        // own table.
        tables.insert(p->kind == ObjectProperty::Kind::list ? owner.listTable(*p) : owner.name);
    }
    return tables;
}

std::unique_ptr<NotificationToken> ObjectStore::registerObserver(const ObjectClass& c, std::function<void()> refresh,
                                                                 std::shared_ptr<std::atomic<bool>> alive) {
    std::lock_guard lock(m_mutex);
    const std::uint64_t id = m_nextObserverId++;
    m_observers.push_back(Observer{id, dependencies(c), refresh});
    // The first refresh runs under the lock taken above, so a commit from another thread cannot
    // slip in between the registration and the initial results.
    refresh();
    return std::make_unique<Token>(weak_from_this(), id, std::move(alive));
}

void ObjectStore::unregisterObserver(std::uint64_t id) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [id](const Observer& o) { return o.id == id; });
    // The shared results may be the ended observer's.
    m_sharedRead = {};
}

void ObjectStore::deliver(const std::shared_ptr<std::atomic<bool>>& alive, std::function<void()> delivery) {
    auto guardedDelivery = [alive, delivery = std::move(delivery)] {
        // The flag is checked when the delivery runs and not when it is queued, so an observation
        // ended in between gets nothing more. Without a queue the delivery runs at once on the
        // calling thread.
        if (*alive) delivery();
    };
    if (m_configuration.notificationQueue) m_configuration.notificationQueue->async(std::move(guardedDelivery));
    else guardedDelivery();
}

// Compares two results by key. Old A, B, C and new B, D, A give deletion 2, insertion 1 and the
// kept pairs (1, 0) and (0, 2), each an old and a new index. An object that only moved is thus
// kept, and whether its content changed is left to the caller. The outputs are appended to, so
// they should start empty.
void ObjectStore::diff(const std::vector<StoreValue>& oldKeys, const std::vector<StoreValue>& newKeys,
                       std::vector<std::size_t>& deletions, std::vector<std::size_t>& insertions,
                       std::vector<std::pair<std::size_t, std::size_t>>& kept) {
    std::map<StoreValue, std::size_t> oldIndex;
    for (std::size_t i = 0; i < oldKeys.size(); ++i) oldIndex.emplace(oldKeys[i], i);
    std::map<StoreValue, std::size_t> newIndex;
    for (std::size_t i = 0; i < newKeys.size(); ++i) newIndex.emplace(newKeys[i], i);
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
        if (!newIndex.count(oldKeys[i])) deletions.push_back(i);
    }
    for (std::size_t i = 0; i < newKeys.size(); ++i) {
        auto found = oldIndex.find(newKeys[i]);
        if (found == oldIndex.end()) insertions.push_back(i);
        else kept.emplace_back(found->second, i);
    }
}

}  // namespace platform
