/*
 * Looks up secrets by name in a JSON file and, for entries that stand for files, reads the file
 * they name. text() and resourceData() both go through entry(), which opens and parses the secrets
 * file anew; resourceData() then takes the text it found as a path beside that file.
 * readPrivateFile() applies the same mode test to both files, and failures come back as errors
 * with their kind.
 */
#include "app/Data/Source/Security/DeploymentSecrets.h"

#include "platform/storage/BoundedJson.h"
#include "platform/storage/PlatformPaths.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace quorva {

namespace {

using Error = DeploymentSecretsError;
using Kind = DeploymentSecretsError::Kind;
using TextResult = platform::Result<std::string, DeploymentSecretsError>;

// Reads a file that only its owner may read.
TextResult readPrivateFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return platform::err(Error{Kind::unreadable, "secrets file " + path.string() + " is missing"});
    }
    // Any group or other bit refuses the file, not only the read ones: 0640 leaves 040 after the
    // mask and fails, while 0600 and 0400 leave 0 and pass.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return platform::err(Error{Kind::tooOpen, "secrets file " + path.string() +
                                                      " may be read by group or others; restrict it to its owner "
                                                      "(chmod 600)"});
    }
    // Binary keeps a certificate's bytes free of newline translation on platforms that do it.
    std::ifstream in(path, std::ios::binary);
    if (!in) return platform::err(Error{Kind::unreadable, "secrets file " + path.string() + " cannot be read"});
    return platform::ok(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Judges the written path alone, part by part: "certs/client.p12" passes, while "a/../b.p12" is
// refused even though it would end up inside.
bool staysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

DeploymentSecrets::DeploymentSecrets(std::optional<std::filesystem::path> file) : m_file(std::move(file)) {}

std::optional<std::filesystem::path> DeploymentSecrets::configuredFile(const platform::Bundle& bundle,
                                                                       const std::filesystem::path& dataRoot) {
    // A variable set to nothing counts as unset and falls through to the bundle. A path given here
    // is used as written, without being joined to dataRoot.
    if (auto fromEnvironment = platform::PlatformPaths::processEnvironment(kEnvironmentVariable);
        fromEnvironment && !fromEnvironment->empty()) {
        return std::filesystem::path(*fromEnvironment);
    }
    const platform::JsonValue* configuration = bundle.object("ProjectConfiguration");
    if (configuration == nullptr || !configuration->is_object()) return std::nullopt;
    const auto found = configuration->find("SecretsFile");
    if (found == configuration->end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
    std::filesystem::path file = found->get<std::string>();
    return file.is_absolute() ? file : dataRoot / file;
}

TextResult DeploymentSecrets::entry(const std::string& name) const {
    if (!m_file) {
        return platform::err(Error{Kind::notConfigured, std::string("no secrets file: set ") + kEnvironmentVariable +
                                                            " or the bundle's " + kBundleKeyPath});
    }
    auto content = readPrivateFile(*m_file);
    // Returned as it came, so the caller still sees whether the file was unreadable or too open.
    if (content.isFailure()) return content;
    const auto document = platform::BoundedJson::parseOrDiscarded(content.value());
    if (document.is_discarded() || !document.is_object()) {
        return platform::err(Error{Kind::malformed, "secrets file " + m_file->string() + " is not a JSON object"});
    }
    const auto found = document.find(name);
    // An entry of another type, such as a number, is reported like an absent one.
    if (found == document.end() || !found->is_string()) {
        return platform::err(Error{Kind::missingName, "secrets file " + m_file->string() + " has no text \"" + name + "\""});
    }
    return platform::ok(found->get<std::string>());
}

TextResult DeploymentSecrets::text(std::string_view name) const { return entry(std::string(name)); }

TextResult DeploymentSecrets::resourceData(std::string_view name, std::string_view ext) const {
    // No dot is added for an empty extension; "mobile_client_certificate" with "p12" looks up
    // "mobile_client_certificate.p12".
    const std::string fileName = std::string(name) + (ext.empty() ? "" : "." + std::string(ext));
    auto location = entry(fileName);
    if (location.isFailure()) return location;
    const std::filesystem::path relative = location.value();
    if (!staysInside(relative)) {
        return platform::err(Error{Kind::malformed, "secrets entry \"" + fileName + "\" must name a file inside " +
                                                        m_file->parent_path().string()});
    }
    return readPrivateFile(m_file->parent_path() / relative);
}

}  // namespace quorva
