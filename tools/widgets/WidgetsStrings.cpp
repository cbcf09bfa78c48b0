/*
 * Looks up the widgets' texts in a table that the first call loads and later calls share, so a
 * file changed afterwards is not seen by this process. A file that is missing, too large or cut
 * short leaves the table empty.
 */
#include "tools/widgets/WidgetsStrings.h"

#include "app/Utils/Resources/LocalizedStringLookup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace quorva::widgets {

namespace {

std::map<std::string, std::string> loadTable() {
    const char* given = std::getenv("QUORVA_WIDGETS_BUNDLE_DIR");
    const std::filesystem::path bundle = given ? given : QUORVA_WIDGETS_RESOURCES_DIR;
    const auto file = bundle / "fr.lproj" / "Widgets.strings";
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Checked before the buffer below is allocated at the file's size.
    if (error || size > WidgetsStrings::kMaxTableBytes) return {};
    std::ifstream in(file, std::ios::binary);
    std::string content(static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // A file that shrank after it was measured ends here.
    if (!in) return {};
    return LocalizedStringLookup::parseStrings(content);
}

}  // namespace

std::string WidgetsStrings::text(std::string_view key) {
    static const std::map<std::string, std::string> table = loadTable();
    const auto found = table.find(std::string(key));
    return found == table.end() ? std::string(key) : found->second;
}

}  // namespace quorva::widgets
