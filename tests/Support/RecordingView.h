#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace quorva::test {

// Base of the recording views: keeps every call a presenter made, in order, as one record per
// call. A test reads the whole sequence, so "loading, then loaded" is seen, and so is a state
// shown and replaced in the same turn (flicker), which a last-value check would miss.
template <typename... Call>
class RecordingView {
public:
    using Record = std::variant<Call...>;

    const std::vector<Record>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // The calls of one kind, in order.
    template <typename C>
    std::vector<C> callsOf() const {
        std::vector<C> found;
        for (const Record& call : m_calls) {
            if (const C* match = std::get_if<C>(&call)) found.push_back(*match);
        }
        return found;
    }

    template <typename C>
    std::optional<C> lastOf() const {
        for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
            if (const C* match = std::get_if<C>(&*it)) return *match;
        }
        return std::nullopt;
    }

protected:
    void record(Record call) { m_calls.push_back(std::move(call)); }

private:
    std::vector<Record> m_calls;
};

}  // namespace quorva::test
