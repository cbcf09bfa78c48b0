/*
 * Turns SQLite result codes into the store's own error categories and gives each category fixed
 * English wording. The description joins that wording to the message carried by the error.
 */
#include "platform/objectstore/ObjectStoreError.h"

#include <sqlite3.h>

namespace platform {

std::string ObjectStoreError::localizedDescription() const {
    return std::string(toString(code)) + ": " + message;
}

ObjectStoreError makeObjectStoreError(int sqliteCode, std::string message) {
    ObjectStoreErrorCode code = ObjectStoreErrorCode::other;
    // The low byte of an extended code is its primary code, so 778 (SQLITE_IOERR_WRITE) masks to
    // 10 and lands on SQLITE_IOERR. Codes with no case keep the initial category, other.
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL: code = ObjectStoreErrorCode::storageFull; break;
    case SQLITE_IOERR: code = ObjectStoreErrorCode::ioError; break;
    case SQLITE_READONLY: code = ObjectStoreErrorCode::readOnly; break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: code = ObjectStoreErrorCode::corruptFile; break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: code = ObjectStoreErrorCode::cannotOpen; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: code = ObjectStoreErrorCode::busy; break;
    default: break;
    }
    // The unmasked code is stored, so the extended detail survives the mapping.
    return ObjectStoreError{code, sqliteCode, std::move(message)};
}

const char* toString(ObjectStoreErrorCode code) {
    switch (code) {
    case ObjectStoreErrorCode::storageFull: return "storage full";
    case ObjectStoreErrorCode::ioError: return "disk I/O error";
    case ObjectStoreErrorCode::readOnly: return "read-only store";
    case ObjectStoreErrorCode::schemaMismatch: return "schema mismatch";
    case ObjectStoreErrorCode::corruptFile: return "unreadable store file";
    case ObjectStoreErrorCode::cannotOpen: return "cannot open store file";
    case ObjectStoreErrorCode::busy: return "store busy";
    case ObjectStoreErrorCode::invalidQuery: return "invalid query";
    case ObjectStoreErrorCode::other: return "store error";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "store error";
}

}  // namespace platform
