/*
 * Applies tag edits to a map of sets keyed by collection name, and counts one edit per call
 * whatever the number of tags, even for an empty set.
 */
#pragma once

#include "app/Utils/Push/PushTagCollectionProtocol.h"

#include <map>

namespace quorva::test {

// Keeps the tag collections in memory, applying edits as the push profile would.
class FakePushTagCollection final : public PushTagCollectionProtocol {
public:
    void addTags(const std::set<std::string>& tags, std::string_view collection) override {
        collections[std::string(collection)].insert(tags.begin(), tags.end());
        ++edits;
    }
    void removeTags(const std::set<std::string>& tags, std::string_view collection) override {
        for (const auto& tag : tags) collections[std::string(collection)].erase(tag);
        removed.insert(tags.begin(), tags.end());
        ++edits;
    }

    std::map<std::string, std::set<std::string>> collections;
    // Removed tags of all collections end up here together, and adding a tag again does not take
    // it out.
    std::set<std::string> removed;
    int edits = 0;
};

}  // namespace quorva::test
