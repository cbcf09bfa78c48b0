#pragma once

#include <string>

namespace platform {

enum class ObjectStoreErrorCode {
    // No room left on the device, or the store reached its page limit.
    storageFull,
    // The file could not be read or written (disk I/O error).
    ioError,
    // The file was opened read-only.
    readOnly,
    // The file's schema is newer than the app's, or does not match it at the same version.
    schemaMismatch,
    // The file is not a store, or is damaged.
    corruptFile,
    // The file could not be opened or created.
    cannotOpen,
    // Another connection holds the lock longer than we wait.
    busy,
    // A query names a property the class does not declare, or the engine was misused.
    invalidQuery,
    other,
};

struct ObjectStoreError {
    ObjectStoreErrorCode code = ObjectStoreErrorCode::other;
    // The SQLite extended result code, 0 when the error is the engine's own.
    int sqliteCode = 0;
    std::string message;

    // Out of space: SQLITE_FULL or a disk I/O error, read from the code, never the wording.
    bool isStorageFull() const {
        return code == ObjectStoreErrorCode::storageFull || code == ObjectStoreErrorCode::ioError;
    }
    // What the user would read: the message with the code's name.
    std::string localizedDescription() const;

    bool operator==(const ObjectStoreError&) const = default;
};

// Maps an SQLite result code (primary or extended) and its message to an error.
ObjectStoreError makeObjectStoreError(int sqliteCode, std::string message);

const char* toString(ObjectStoreErrorCode code);

}  // namespace platform
