/*
 * Turns the machine identifier into a readable model name and compares version texts. The model
 * comes from uname and a fixed table, the system version from OsReleaseVersion. Two comparisons
 * live side by side: isSystemVersionAtLeast() walks the characters through numericCompare(), while
 * compare() splits at the dots and treats missing parts as 0. They can differ on the same pair, so
 * they are not interchangeable.
 */
#include "app/Utils/Helpers/IOSVersion.h"

#include "app/Utils/Helpers/OsReleaseVersion.h"

#include "platform/core/NumberReading.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace quorva {
namespace {

const std::unordered_map<std::string_view, std::string_view>& modelTable() {
    // Built once, at the first call, and shared afterwards. Keys and values are views of string
    // literals, so they stay valid for the whole run. If a key were entered twice, one entry would
    // be dropped without an error.
    static const std::unordered_map<std::string_view, std::string_view> table{
    {"i386", "Simulator"},
    {"iPad5,2", "iPad Mini 4 (Cellular)"},
    {"iPod7,1", "iPod Touch 6G"},
    {"iPad5,3", "iPad Air 2 (WiFi)"},
    {"iPod9,1", "iPod Touch 7G"},
    {"iPad5,4", "iPad Air 2 (Cellular)"},
    {"iPhone6,1", "iPhone 5s"},
    {"iPad6,3", "iPad Pro 9.7-inch (WiFi)"},
    {"iPhone6,2", "iPhone 5s"},
    {"iPad6,4", "iPad Pro 9.7-inch (Cellular)"},
    {"iPhone7,2", "iPhone 6"},
    {"iPad6,7", "iPad Pro 12.9-inch (WiFi)"},
    {"iPhone7,1", "iPhone 6 Plus"},
    {"iPad6,8", "iPad Pro 12.9-inch (Cellular)"},
    {"iPhone8,1", "iPhone 6s"},
    {"iPad6,11", "iPad 5 2017"},
    {"iPhone8,2", "iPhone 6s Plus"},
    {"iPad6,12", "iPad 5 2017"},
    {"iPhone8,4", "iPhone SE"},
    {"iPad7,1", "iPad Pro 12.9-inch (Cellular)"},
    {"iPhone9,1", "iPhone 7"},
    {"iPad7,2", "iPad Pro 12.9-inch (Cellular)"},
    {"iPhone9,2", "iPhone 7 Plus"},
    {"iPad7,3", "iPad Pro 10.5"},
    {"iPhone9,3", "iPhone 7"},
    {"iPad7,4", "iPad Pro 10.5"},
    {"iPhone9,4", "iPhone 7 Plus"},
    {"iPad7,5", "iPad 6 2018"},
    {"iPhone10,1", "iPhone 8"},
    {"iPad7,6", "iPad 6 2018"},
    {"iPhone10,2", "iPhone 8 Plus"},
    {"iPad7,11", "iPad 7 2019 (Wifi)"},
    {"iPhone10,4", "iPhone 8"},
    {"iPad7,12", "iPad 7 2019 (Cellular)"},
    {"iPhone10,5", "iPhone 8 Plus"},
    {"iPad8,1", "iPad Pro 11-inch (WiFi)"},
    {"iPhone10,3", "iPhone X"},
    {"iPad8,2", "iPad Pro 11-inch (WiFi) 1TB"},
    {"iPhone10,6", "iPhone X"},
    {"iPad8,3", "iPad Pro 11-inch (Cellular)"},
    {"iPhone11,8", "iPhone XR"},
    {"iPad8,4", "iPad Pro 11-inch (Cellular) 1TB"},
    {"iPhone11,2", "iPhone XS"},
    {"iPad8,5", "iPad Pro 12.9-inch 3G (WiFi)"},
    {"iPhone11,4", "iPhone XS Max"},
    {"iPad8,6", "iPad Pro 12.9-inch 3G (WiFi) 1TB"},
    {"iPhone11,6", "iPhone XS Max"},
    {"iPad8,7", "iPad Pro 12.9-inch 3G (Cellular)"},
    {"iPhone12,1", "iPhone 11"},
    {"iPad8,8", "iPad Pro 12.9-inch 3G (Cellular) 1TB"},
    {"iPhone12,3", "iPhone 11 Pro"},
    {"iPad8,9", "iPad Pro 11-inch 2G (WiFi)"},
    {"iPhone12,5", "iPhone 11 Pro Max"},
    {"iPad8,10", "iPad Pro 11-inch 2G (Cellular)"},
    {"iPhone12,8", "iPhone SE 2G"},
    {"iPad8,11", "iPad Pro 12.9-inch 4G (WiFi)"},
    {"iPhone13,1", "iPhone 12 mini"},
    {"iPad8,12", "iPad Pro 12.9-inch 4G (Cellular)"},
    {"iPhone13,2", "iPhone 12"},
    {"iPad11,1", "iPad Mini 5 (WiFi)"},
    {"iPhone13,3", "iPhone 12 Pro"},
    {"iPad11,2", "iPad Mini 5 (Cellular)"},
    {"iPhone13,4", "iPhone 12 Pro Max"},
    {"iPad11,3", "iPad Air 3 (WiFi)"},
    {"iPhone14,4", "iPhone 13 mini"},
    {"iPad11,4", "iPad Air 3 (Cellular)"},
    {"iPhone14,5", "iPhone 13"},
    {"iPad11,6", "iPad 8 2020 (Wifi)"},
    {"iPhone14,2", "iPhone 13 Pro"},
    {"iPad11,7", "iPad 8 2020 (Cellular)"},
    {"iPhone14,3", "iPhone 13 Pro Max"},
    {"iPad13,1", "iPad Air 4 (Wifi)"},
    {"iPad3,6", "iPad 4 (CDMA)"},
    {"iPad13,2", "iPad Air 4 (Cellular)"},
    {"iPad4,1", "iPad Air (WiFi)"},
    {"iPad13,4", "iPad Pro 11-inch 3G (WiFi)"},
    {"iPad4,2", "iPad Air (GSM)"},
    {"iPad13,5", "iPad Pro 11-inch 3G (WiFi)"},
    {"iPad4,3", "iPad Air (CDMA)"},
    {"iPad13,6", "iPad Pro 11-inch 3G (Cellular)"},
    {"iPad4,4", "iPad Mini Retina (WiFi)"},
    {"iPad13,7", "iPad Pro 11-inch 3G (Cellular)"},
    {"iPad4,5", "iPad Mini Retina (Cellular)"},
    {"iPad13,8", "iPad Pro 12.9-inch 5G (WiFi)"},
    {"iPad4,6", "iPad Mini Retina"},
    {"iPad13,9", "iPad Pro 12.9-inch 5G (WiFi)"},
    {"iPad4,7", "iPad Mini 3 (WiFi)"},
    {"iPad13,10", "iPad Pro 12.9-inch 5G (Cellular)"},
    {"iPad4,8", "iPad Mini 3 (Cellular)"},
    {"iPad13,11", "iPad Pro 12.9-inch 5G (Cellular)"},
    {"iPad4,9", "iPad Mini 3 (Cellular)"},
    {"iPad14,1", "iPad mini (6th generation)"},
    {"iPad5,1", "iPad Mini 4 (WiFi)"},
    {"iPad14,2", "iPad mini (6th generation)"},
    };
    return table;
}

// Cuts at each dot and keeps empty parts: "17.4" gives "17" and "4", "17." gives "17" and an empty
// part, an empty text gives no part. The parts are views into the caller's text and must not
// outlive it.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) {
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return parts;
}

// A missing part and one that does not read as an integer both count as 0, which is what lets
// compare() find "17" and "17.0" equal.
long long partValue(const std::vector<std::string_view>& parts, std::size_t index) {
    if (index >= parts.size()) {
        return 0;
    }
    return platform::NumberReading::integer<long long>(parts[index]).value_or(0);
}

// Compares runs of digits as numbers and everything else character by character.
int numericCompare(std::string_view a, std::string_view b) {
    // Two separate positions, because runs of digits with the same value can differ in length, as
    // "04" and "4" do.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = a[i] >= '0' && a[i] <= '9';
        const bool db = b[j] >= '0' && b[j] <= '9';
        // Only two runs of digits are compared as numbers; a digit facing another character falls
        // through to the plain comparison below.
        if (da && db) {
            std::size_t ie = i;
            std::size_t je = j;
            while (ie < a.size() && a[ie] >= '0' && a[ie] <= '9') ++ie;
            while (je < b.size() && b[je] >= '0' && b[je] <= '9') ++je;
            // Leading zeros are removed from the two runs, but one digit always remains, so "00"
            // becomes "0" and equals "0".
            std::string_view na = a.substr(i, ie - i);
            std::string_view nb = b.substr(j, je - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            // Without leading zeros the longer run is the larger number, so 9 comes before 16.
            // Nothing is converted to an integer, so a run of any length cannot overflow.
            if (na.size() != nb.size()) return na.size() < nb.size() ? -1 : 1;
            // At equal length, the order of the characters is also the order of the numbers.
            if (const int c = na.compare(nb); c != 0) return c < 0 ? -1 : 1;
            i = ie;
            j = je;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    // One text has run out with all before it equal, and the one with characters left ranks
    // higher: "17.0" comes after "17".
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

std::string IOSVersion::deviceModel() {
    struct utsname info;
    // The fields start as zeros, so if uname() fills in nothing the identifier comes out empty and
    // is returned as the model.
    std::memset(&info, 0, sizeof info);
    uname(&info);
    std::string identifier;
    // The field has a fixed size; its zero bytes are skipped so that they do not end up in the
    // string and spoil the table lookup.
    for (char c : info.machine) {
        if (c != '\0') {
            identifier.push_back(c);
        }
    }
    return deviceModel(identifier);
}

std::string IOSVersion::deviceModel(std::string_view machineIdentifier) {
    const auto& table = modelTable();
    const auto found = table.find(machineIdentifier);
    // An identifier not in the table is returned unchanged, so "iPhone14,2" gives "iPhone 13 Pro"
    // but "x86_64" stays "x86_64".
    return std::string(found == table.end() ? machineIdentifier : found->second);
}

std::string IOSVersion::systemVersion() {
    // The distribution's release stands for the phone's system version.
    return OsReleaseVersion::read();
}

bool IOSVersion::isSystemVersionAtLeast(std::string_view version) {
    // The temporary string lives until the end of this full expression, so the view passed on
    // stays valid during the call.
    return isSystemVersionAtLeast(systemVersion(), version);
}

bool IOSVersion::isSystemVersionAtLeast(std::string_view systemVersion, std::string_view version) {
    // Equal versions count as reached. "16.10" satisfies "16.9", since 10 and 9 compare as
    // numbers, but "17" does not satisfy "17.0", the longer text.
    return numericCompare(systemVersion, version) >= 0;
}

// Returns 1, 0 or -1, decided by the first part that differs: for "5.3.1" and "5.10", 5 equals 5,
// then 3 is below 10, giving -1, and the last part is not looked at.
int IOSVersion::compare(std::string_view a, std::string_view b) {
    const auto pa = split(a);
    const auto pb = split(b);
    // Runs to the longer list, so a further part that is not zero still counts: "5.3.1" ranks
    // above "5.3".
    const std::size_t n = std::max(pa.size(), pb.size());
    for (std::size_t i = 0; i < n; ++i) {
        const long long va = partValue(pa, i);
        const long long vb = partValue(pb, i);
        if (va != vb) {
            return va > vb ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace quorva
