/*
 * Builds the runtime description of a stored class from pointers to the members of its record
 * type. Each builder call wraps a member pointer in lambdas that take untyped record pointers, so
 * the store can read and write records without knowing their types. The order of the calls becomes
 * the order of the properties, and with it the column order. A final build hands the finished
 * description over.
 */
#pragma once

#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/PropertyCodec.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Declares a stored class once, from its record type:
//
//   static const ObjectClass& objectClass() {
//       static const ObjectClass c = ObjectSchema<Bet>("Bet")
//           .primaryKey("id", &Bet::id).property("stake", &Bet::stake)
//           .link("offer", &Bet::offer).list("outcomes", &Bet::outcomes).build();
//       return c;
//   }
//
// Members of a base class of T may be given too. Declared defaults (for columns added by a
// schema change) are read from a default-constructed T. Linked record types provide their
// own static objectClass().
template <class T>
class ObjectSchema {
public:
    // Value-initializes the sample, so members without an initializer of their own give zero as
    // their default and not an undetermined value.
    explicit ObjectSchema(std::string className) : m_sample() { m_class.name = std::move(className); }

    template <class V, class C>
    ObjectSchema& primaryKey(std::string name, V C::*member) {
        static_assert(std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::string>,
                      "primary keys are integers or texts");
        // The index is taken before the property is appended, so it is the place the new entry
        // will get. A second call would move the primary key to the later property.
        m_class.primaryKeyIndex = m_class.properties.size();
        return property(std::move(name), member);
    }

    template <class V, class C>
    ObjectSchema& property(std::string name, V C::*baseMember) {
        static_assert(std::is_base_of_v<C, T>);
        // A pointer to a base member converts to a pointer to a member of T, which lets the
        // lambdas cast the untyped record straight to T.
        V T::*member = baseMember;
        ObjectProperty p;
        p.name = std::move(name);
        p.kind = ObjectProperty::Kind::value;
        p.columnType = PropertyCodec<V>::column;
        p.defaultValue = PropertyCodec<V>::toValue(m_sample.*member);
        // The lambdas capture the member pointer by value and nothing of the builder, so they stay
        // valid after the builder is gone.
        p.bind = [member](const void* r, SqliteStatement& s, int i) {
            PropertyCodec<V>::bind(s, i, static_cast<const T*>(r)->*member);
        };
        p.read = [member](void* r, const SqliteStatement& s, int c) {
            static_cast<T*>(r)->*member = PropertyCodec<V>::read(s, c);
        };
        p.value = [member](const void* r) { return PropertyCodec<V>::toValue(static_cast<const T*>(r)->*member); };
        m_class.properties.push_back(std::move(p));
        return *this;
    }

    template <class U, class C>
    ObjectSchema& link(std::string name, std::optional<U> C::*baseMember) {
        static_assert(std::is_base_of_v<C, T>);
        std::optional<U> T::*member = baseMember;
        ObjectProperty p;
        p.name = std::move(name);
        p.kind = ObjectProperty::Kind::link;
        // The target is looked up when asked for, not here. Two classes that refer to each other
        // would otherwise enter each other's static initialization while it is still running.
        p.target = []() -> const ObjectClass& { return U::objectClass(); };
        p.linked = [member](const void* r) -> const void* {
            const auto& target = static_cast<const T*>(r)->*member;
            return target ? &*target : nullptr;
        };
        // Replaces the linked object with a new default one and returns its address inside the
        // record, which holds until the link is reset or the record moves.
        p.emplaceLinked = [member](void* r) -> void* { return &(static_cast<T*>(r)->*member).emplace(); };
        p.resetLinked = [member](void* r) { (static_cast<T*>(r)->*member).reset(); };
        m_class.properties.push_back(std::move(p));
        return *this;
    }

    template <class U, class C>
    ObjectSchema& list(std::string name, std::vector<U> C::*baseMember) {
        static_assert(std::is_base_of_v<C, T>);
        std::vector<U> T::*member = baseMember;
        ObjectProperty p;
        p.name = std::move(name);
        p.kind = ObjectProperty::Kind::list;
        p.target = []() -> const ObjectClass& { return U::objectClass(); };
        p.count = [member](const void* r) { return (static_cast<const T*>(r)->*member).size(); };
        p.element = [member](const void* r, std::size_t i) -> const void* {
            return &(static_cast<const T*>(r)->*member)[i];
        };
        p.mutableElement = [member](void* r, std::size_t i) -> void* { return &(static_cast<T*>(r)->*member)[i]; };
        // Growing the list may move its elements, so addresses taken through mutableElement before
        // a resize must not be used after it.
        p.resize = [member](void* r, std::size_t size) { (static_cast<T*>(r)->*member).resize(size); };
        p.erase = [member](void* r, std::size_t i) {
            auto& items = static_cast<T*>(r)->*member;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        };
        m_class.properties.push_back(std::move(p));
        return *this;
    }

    // `name` lists the objects of Owner whose link or list `ownerProperty` holds this object.
    template <class Owner>
    ObjectSchema& backlink(std::string name, std::string ownerProperty) {
        m_class.backlinks.push_back(ObjectBacklink{
            std::move(name), []() -> const ObjectClass& { return Owner::objectClass(); },
            std::move(ownerProperty)});
        return *this;
    }

    // Moves the description out, so the builder is spent after this call.
    ObjectClass build() { return std::move(m_class); }

private:
    T m_sample;
    ObjectClass m_class;
};

}  // namespace platform
