#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quorva {

// The tag collections of the player's push profile; an empty set changes nothing.
class PushTagCollectionProtocol {
public:
    virtual ~PushTagCollectionProtocol() = default;
    virtual void addTags(const std::set<std::string>& tags, std::string_view collection) = 0;
    virtual void removeTags(const std::set<std::string>& tags, std::string_view collection) = 0;
};

}  // namespace quorva
