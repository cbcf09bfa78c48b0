/*
 * Turns a dependency table and the text of source files into a list of forbidden includes.
 * featureOf is the common key: it maps both a file's path and the headers it includes to a feature
 * name, so an include counts only when written from the repository root. The families parsed from
 * the table decide how deep that name goes. Includes are found by matching lines, without
 * preprocessing, and cycleIn works on edges alone.
 */
#include "tests/FeatureBoundaries/FeatureBoundaries.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

namespace quorva::test {

namespace {

constexpr std::string_view kFeatureRoot = "app/Feature/";

// Strips "\r" too, because getline splits on "\n" alone and a table with Windows line ends would
// otherwise keep it in the last name.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> components(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in{std::string(path)};
    while (std::getline(in, part, '/')) parts.push_back(part);
    return parts;
}

bool hasComponent(std::string_view path, std::string_view name) {
    const auto parts = components(path);
    return std::find(parts.begin(), parts.end(), name) != parts.end();
}

std::vector<std::string> quotedIncludes(const std::string& text) {
    // Anchored at the line start, so an include after "//" is ignored, while one inside an #if
    // block counts whatever the condition. The "re" delimiter is needed because the pattern itself
    // contains )".
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> headers;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (std::regex_search(line, match, kInclude)) headers.push_back(match[1]);
    }
    return headers;
}

// The navigation composes the features (their destinations, their coordinators), and the
// composition root and the application delegate put them together, so they are the folders
// outside app/Feature that may include them.
bool isShared(std::string_view path) {
    // Prefixes are matched from the start of the path, so "app/Utils/Navigation/" still counts as
    // shared.
    return path.starts_with("app/") && !path.starts_with(kFeatureRoot) && !path.starts_with("app/Navigation/") &&
           !path.starts_with("app/DependencyInjection/") && !path.starts_with("app/QuorvaSportAppDelegate/") &&
           path != "app/main.cpp";
}

}  // namespace

FeatureTable parseFeatureTable(std::string_view text) {
    FeatureTable table;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        const std::string content = trimmed(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        if (content.starts_with("family ")) {
            table.families.insert(trimmed(std::string_view(content).substr(7)));
            continue;
        }
        const auto arrow = content.find("->");
        const std::string from = arrow == std::string::npos ? "" : trimmed(content.substr(0, arrow));
        const std::string to = arrow == std::string::npos ? "" : trimmed(content.substr(arrow + 2));
        // A second arrow ends up in the right-hand part: "A -> B -> C" splits into "A" and "B ->
        // C", and is refused rather than read as a chain.
        if (from.empty() || to.empty() || from == to || to.find("->") != std::string::npos) {
            table.unreadLines.push_back(line);
            continue;
        }
        table.allowed.insert({from, to});
    }
    return table;
}

std::vector<SourceFile> readAppSources(const std::filesystem::path& root) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "app")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // generic_string keeps "/" as the separator on every platform, which the prefix tests rely
        // on.
        files.push_back({std::filesystem::relative(entry.path(), root).generic_string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::string featureOf(std::string_view path, const FeatureTable& table) {
    if (!path.starts_with(kFeatureRoot)) return {};
    const auto parts = components(path.substr(kFeatureRoot.size()));
    if (parts.size() < 2) return {};  // a file directly in app/Feature
    // More than two parts are needed, so with the family "Deruv" the path "Deruv/X.h" belongs to
    // "Deruv" itself, and "Deruv/CartFeature/A.h" to "Deruv/CartFeature".
    if (table.families.count(parts[0]) && parts.size() > 2) return parts[0] + "/" + parts[1];
    return parts[0];
}

std::set<FeatureEdge> featureEdges(const std::vector<SourceFile>& files, const FeatureTable& table) {
    std::set<FeatureEdge> edges;
    for (const auto& file : files) {
        const std::string from = featureOf(file.path, table);
        if (from.empty()) continue;
        for (const auto& header : quotedIncludes(file.text)) {
            const std::string to = featureOf(header, table);
            if (!to.empty() && to != from) edges.insert({from, to});
        }
    }
    return edges;
}

std::vector<std::string> boundaryViolations(const std::vector<SourceFile>& files, const FeatureTable& table,
                                            const std::set<FeatureEdge>& tolerated) {
    std::vector<std::string> violations;
    for (const auto& file : files) {
        const std::string from = featureOf(file.path, table);
        const bool presentation = hasComponent(file.path, "Presentation");
        for (const auto& header : quotedIncludes(file.text)) {
            const std::string to = featureOf(header, table);
            // The tests are independent, so one include can yield several lines: a Presentation
            // file reaching into another feature's Data folder without a permitted edge breaks
            // both this rule and the last one.
            if (!from.empty() && !to.empty() && to != from && !table.allowed.count({from, to}) &&
                !tolerated.count({from, to})) {
                violations.push_back(file.path + ": " + from + " may not include " + to + " (" + header + ")");
            }
            if (!from.empty() && header.starts_with("app/Navigation/")) {
                violations.push_back(file.path + ": a feature may not include the navigation above it (" + header +
                                     ")");
            }
            if (isShared(file.path) && !to.empty()) {
                violations.push_back(file.path + ": shared code may not include a feature (" + header + ")");
            }
            if (presentation && header.starts_with("app/") && hasComponent(header, "Data")) {
                violations.push_back(file.path + ": a Presentation file may not include a Data header (" + header +
                                     ")");
            }
        }
    }
    return violations;
}

// Depth-first search in which open marks the nodes on the current path and done those fully
// explored. Meeting an open node closes a cycle; meeting a done one does not, so A -> C beside A
// -> B -> C is no cycle.
std::string cycleIn(const std::set<FeatureEdge>& edges) {
    std::map<std::string, std::vector<std::string>> next;
    for (const auto& edge : edges) next[edge.from].push_back(edge.to);
    // none comes first because marks[...] creates missing entries with the value zero.
    enum class Mark { none, open, done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string found;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        marks[node] = Mark::open;
        path.push_back(node);
        // next[node] may add an empty entry for a node without edges while the loop at the end is
        // walking the map; std::map keeps iterators and references valid on insertion.
        for (const auto& target : next[node]) {
            if (marks[target] == Mark::open) {
                // path holds the open nodes in order, so the target is found in it. Starting there
                // drops the lead-in: A -> B -> C -> B is reported as "B -> C -> B".
                auto start = std::find(path.begin(), path.end(), target);
                for (auto it = start; it != path.end(); ++it) found += *it + " -> ";
                found += target;
                return true;
            }
            if (marks[target] == Mark::none && visit(target)) return true;
        }
        path.pop_back();
        marks[node] = Mark::done;
        return false;
    };
    for (const auto& [node, targets] : next) {
        if (marks[node] == Mark::none && visit(node)) return found;
    }
    return {};
}

}  // namespace quorva::test
