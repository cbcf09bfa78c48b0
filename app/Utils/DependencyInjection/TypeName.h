#pragma once

#include <string>
#include <string_view>

namespace quorva {

// "ns::Foo<ns::Bar, int>" -> "Foo<Bar, int>": every namespace or class qualifier is dropped.
std::string unqualifiedTypeName(std::string_view qualified);

// The declared name of T without namespaces, generic arguments kept. Every lookup asks for it:
// it is worked out once per type.
template <class T>
const std::string& typeName() {
    // Read here: inside the lambda it would name the lambda.
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    static const std::string name = [pretty] {
        constexpr std::string_view marker = "T = ";
        const auto start = pretty.find(marker) + marker.size();
        // GCC: "... [with T = X; std::string = ...]" or "... [with T = X]".
        auto end = pretty.find(';', start);
        if (end == std::string_view::npos) end = pretty.rfind(']');
        return unqualifiedTypeName(pretty.substr(start, end - start));
    }();
    return name;
}

}  // namespace quorva
