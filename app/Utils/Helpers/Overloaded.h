#pragma once

namespace quorva {

// One visitor made of several lambdas, for std::visit: a case none of them takes fails to compile.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace quorva
