/*
 * Defines three linked records for the object store tests: slips hold a list of bets, and a bet
 * may link to one snapshot. Each record is a plain struct, and its objectClass() maps property
 * names to members, with backlinks for finding owners from the other side. Together they cover
 * integers, doubles, flags, texts, dates, bytes, optionals and lists. Defaulted equality lets a
 * test compare a whole record after a round trip.
 */
#pragma once

#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectSchema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::test {

struct TestSnapshot {
    std::int64_t snapshotId = -1;
    std::string label;
    // Also the value that existing rows take when a migration adds this column.
    double odds = -1.0;
    static const ObjectClass& objectClass();
    bool operator==(const TestSnapshot&) const = default;
};

struct TestBet {
    std::string id;
    // Tests rely on this default, for example when filtering by a stake of 10.
    std::int64_t stake = 10;
    bool boosted = false;
    std::optional<TestSnapshot> snapshot;
    static const ObjectClass& objectClass();
    bool operator==(const TestBet&) const = default;
};

struct TestSlip {
    std::string id;
    std::vector<TestBet> bets;
    std::vector<std::string> tags;
    Date created{};
    std::optional<Date> resulted;
    std::optional<std::string> remoteId;
    std::optional<StoreBytes> image;
    static const ObjectClass& objectClass();
    bool operator==(const TestSlip&) const = default;
};

// Defined after the structs because the backlink names TestBet, declared later than TestSnapshot.
// The local static is built once, on first use, so its address can be kept in a configuration.
inline const ObjectClass& TestSnapshot::objectClass() {
    static const ObjectClass c = ObjectSchema<TestSnapshot>("TestSnapshot")
                                     .primaryKey("snapshotId", &TestSnapshot::snapshotId)
                                     .property("label", &TestSnapshot::label)
                                     .property("odds", &TestSnapshot::odds)
                                     .backlink<TestBet>("bets", "snapshot")
                                     .build();
    return c;
}

// "slips" has no member in TestBet; it is the reverse of TestSlip's "bets", so the two names must
// stay in step.
inline const ObjectClass& TestBet::objectClass() {
    static const ObjectClass c = ObjectSchema<TestBet>("TestBet")
                                     .primaryKey("id", &TestBet::id)
                                     .property("stake", &TestBet::stake)
                                     .property("boosted", &TestBet::boosted)
                                     .link("snapshot", &TestBet::snapshot)
                                     .backlink<TestSlip>("slips", "bets")
                                     .build();
    return c;
}

// The root of the schema: listing this class in a configuration brings in bets and, through them,
// snapshots.
inline const ObjectClass& TestSlip::objectClass() {
    static const ObjectClass c = ObjectSchema<TestSlip>("TestSlip")
                                     .primaryKey("id", &TestSlip::id)
                                     .list("bets", &TestSlip::bets)
                                     .property("tags", &TestSlip::tags)
                                     .property("created", &TestSlip::created)
                                     .property("resulted", &TestSlip::resulted)
                                     .property("remoteId", &TestSlip::remoteId)
                                     .property("image", &TestSlip::image)
                                     .build();
    return c;
}

}  // namespace platform::test
