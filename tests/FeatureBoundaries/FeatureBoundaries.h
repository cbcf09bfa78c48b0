#pragma once

#include <compare>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::test {

// "from may include to", between two features.
struct FeatureEdge {
    std::string from;
    std::string to;

    auto operator<=>(const FeatureEdge&) const = default;
};

// The table of allowed feature dependencies, as kept in the repository.
struct FeatureTable {
    // Folders under app/Feature whose sub-folders are each a feature.
    std::set<std::string> families;
    std::set<FeatureEdge> allowed;
    // Lines that are neither a comment, a family nor an edge.
    std::vector<std::string> unreadLines;
};

FeatureTable parseFeatureTable(std::string_view text);

// One source file: its path from the repository root ("app/Feature/...") and its text.
struct SourceFile {
    std::string path;
    std::string text;
};

// Every header and source under `root`/app, with paths from `root`.
std::vector<SourceFile> readAppSources(const std::filesystem::path& root);

// The feature a repository path belongs to; empty outside app/Feature.
std::string featureOf(std::string_view path, const FeatureTable& table);

// The edges between features that the files' includes make.
std::set<FeatureEdge> featureEdges(const std::vector<SourceFile>& files, const FeatureTable& table);

// Each include that breaks a boundary, as "<file>: <what is wrong>": an edge neither allowed
// nor tolerated, a shared folder (app/Data, app/Utils) including a feature, or a
// Presentation/ file including a Data/ header.
std::vector<std::string> boundaryViolations(const std::vector<SourceFile>& files, const FeatureTable& table,
                                            const std::set<FeatureEdge>& tolerated = {});

// A cycle of the allowed edges ("A -> B -> A"), or empty when there is none.
std::string cycleIn(const std::set<FeatureEdge>& edges);

}  // namespace quorva::test
