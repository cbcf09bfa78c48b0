#pragma once

#include <optional>

namespace quorva {

// The rule of every switch over a choice kept in the push profile: the last value known to be
// in force is kept, so that a reload writes nothing and a value changed elsewhere is seen once.
class PushOptinSwitchRule {
public:
    std::optional<bool> lastCommittedValue() const { return m_lastCommittedValue; }

    // A value read from the profile; true when it changed outside the screen.
    bool applyRead(bool value) {
        const bool changedElsewhere = m_lastCommittedValue && *m_lastCommittedValue != value;
        m_lastCommittedValue = value;
        return changedElsewhere;
    }
    // The switch moved to `value`: it must be written unless it is already in force.
    bool needsCommit(bool value) const { return !(m_lastCommittedValue && *m_lastCommittedValue == value); }
    void committed(bool value) { m_lastCommittedValue = value; }
    // A refused switch-on leaves off in force.
    void refused() { m_lastCommittedValue = false; }

private:
    std::optional<bool> m_lastCommittedValue;
};

}  // namespace quorva
