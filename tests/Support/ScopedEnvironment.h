#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

// Sets or removes one environment variable of the test process, and puts back what was there
// when it goes.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::string name) : m_name(std::move(name)) {
        if (const char* value = std::getenv(m_name.c_str())) m_before = value;
    }
    ~ScopedEnvironment() { set(m_before); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Nothing removes the variable.
    void set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(m_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    std::optional<std::string> m_before;
};

}  // namespace testsupport
