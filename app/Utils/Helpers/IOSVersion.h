#pragma once

#include <string>
#include <string_view>

namespace quorva {

// The device's model name and comparisons of dotted version texts.
class IOSVersion {
public:
    IOSVersion() = delete;

    // The model name of the machine identifier that uname reports, or the identifier itself.
    static std::string deviceModel();
    static std::string deviceModel(std::string_view machineIdentifier);

    // Numeric ordering of digit runs, so "15.10" is at least "15.9".
    static bool isSystemVersionAtLeast(std::string_view version);
    static bool isSystemVersionAtLeast(std::string_view systemVersion, std::string_view version);
    // The running system's version: the distribution's release (VERSION_ID of os-release).
    static std::string systemVersion();

    // 1 when `a` is greater, -1 when smaller, 0 when equal; missing or non-numeric parts count as 0.
    static int compare(std::string_view a, std::string_view b);
};

}  // namespace quorva
