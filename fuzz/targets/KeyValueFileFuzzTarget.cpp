// The key-value store's file, read back at start.
#include "FuzzDriver.h"
#include "Scratch.h"

#include "platform/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

namespace {

void run(const std::string& input) {
    const auto folder = fuzz::Scratch::freshFolder("keyvalue");
    fuzz::Scratch::writeFile(folder / "fuzz.json", input);
    platform::KeyValueStore store(folder, "fuzz");
    // A named copy keeps the object alive for the whole loop, because items() only refers to it.
    const auto stored = store.dictionaryRepresentation();
    if (!stored.is_object()) fuzz::fail("the stored values are not an object");
    // Every getter is called on every key whatever its value holds, so each one also meets types
    // it was not meant for, such as a text read as an integer.
    for (const auto& item : stored.items()) {
        const std::string& key = item.key();
        store.object(key);
        store.boolValue(key);
        store.integer(key);
        store.doubleValue(key);
        store.string(key);
        store.data(key);
        store.stringArray(key);
        store.array(key);
        store.dictionary(key);
    }
    // The stored values are registered as defaults too, so every key is then present in both roles
    // when the write below happens.
    store.registerDefaults(stored);
    // A write persists everything that was read: the file written must read back.
    if (store.setBool("fuzz-written", true)) {
        // A second store over the same folder and name has to take the value from the file, not
        // from the first store's memory. A write that reports failure skips this check.
        const platform::KeyValueStore reread(folder, "fuzz");
        if (!reread.boolValue("fuzz-written")) fuzz::fail("a file the store wrote did not read back");
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("keyvalue", fuzz::InputKind::json, 4096, run)
