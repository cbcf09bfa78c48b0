#include "app/Utils/DependencyInjection/TypeName.h"

#include <cctype>

namespace quorva {

std::string unqualifiedTypeName(std::string_view qualified) {
    // Compilers spell anonymous namespaces "{anonymous}" or "(anonymous namespace)".
    std::string text(qualified);
    for (const std::string_view anonymous : {"{anonymous}::", "(anonymous namespace)::"}) {
        for (auto at = text.find(anonymous); at != std::string::npos; at = text.find(anonymous)) {
            text.erase(at, anonymous.size());
        }
    }
    qualified = text;
    std::string out;
    std::string token;  // the identifier being read, not yet known to be a qualifier
    const auto flush = [&] {
        out += token;
        token.clear();
    };
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            token.clear();  // what came before "::" was a qualifier
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            token += c;
        } else {
            flush();
            out += c;
        }
    }
    flush();
    return out;
}

}  // namespace quorva
