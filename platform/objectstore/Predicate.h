#pragma once

#include "platform/objectstore/PropertyCodec.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ObjectClass;

// A filter on the objects of one class: comparisons of a property with a value, counts of a
// back link, and their combinations. Values are always bound, never pasted into the SQL.
class Predicate {
public:
    enum class Operator { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };

    static Predicate compare(std::string property, Operator op, StoreValue value);
    template <class V>
    static Predicate equal(std::string property, const V& value) {
        return compare(std::move(property), Operator::equal, PropertyCodec<V>::toValue(value));
    }
    template <class V>
    static Predicate lessOrEqual(std::string property, const V& value) {
        return compare(std::move(property), Operator::lessOrEqual, PropertyCodec<V>::toValue(value));
    }
    template <class V>
    static Predicate greater(std::string property, const V& value) {
        return compare(std::move(property), Operator::greater, PropertyCodec<V>::toValue(value));
    }
    // The property's value is one of `values`.
    static Predicate in(std::string property, std::vector<StoreValue> values);
    // The number of objects behind a back link.
    static Predicate backlinkCount(std::string backlink, Operator op, std::int64_t count);
    // "name.@count == 0": nothing refers to the object through that back link.
    static Predicate noBacklinks(std::string backlink) {
        return backlinkCount(std::move(backlink), Operator::equal, 0);
    }

    Predicate operator&&(const Predicate& other) const;
    Predicate operator||(const Predicate& other) const;
    Predicate operator!() const;

    // SQL over the class's table aliased `t`; appends the values to bind in order. Throws
    // ObjectStoreFailure (invalidQuery) when a name is not declared by the class.
    std::string toSql(const ObjectClass& objectClass, std::vector<StoreValue>& arguments) const;

    struct Node;

private:
    explicit Predicate(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}
    std::shared_ptr<const Node> m_node;
};

struct SortDescriptor {
    std::string property;
    bool ascending = true;
};

// A predicate and a sort order over one class; without a sort, objects come in store
// (insertion) order.
struct Query {
    std::optional<Predicate> predicate;
    std::vector<SortDescriptor> sort;

    static Query all() { return Query{}; }
    static Query where(Predicate predicate) { return Query{std::move(predicate), {}}; }
    Query sorted(std::string property, bool ascending = true) const {
        Query copy = *this;
        copy.sort.push_back(SortDescriptor{std::move(property), ascending});
        return copy;
    }
};

}  // namespace platform
