/*
 * Holds either a value or an error in a two-way variant, told apart by position and not by type.
 * Functions return ok(...) or err(...), whose small wrappers convert to the declared Result;
 * readers test which side is held before they take it.
 */
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace platform {

// Value of a Result that carries no payload.
using Unit = std::monostate;

template <class T>
struct Ok {
    T value;
};
template <class E>
struct Err {
    E error;
};

template <class T>
Ok(T) -> Ok<T>;
template <class E>
Err(E) -> Err<E>;

inline Ok<Unit> ok() { return Ok<Unit>{Unit{}}; }
// The decayed type makes the wrapper own its payload: a std::string variable is copied in, not
// referred to.
template <class T>
Ok<std::decay_t<T>> ok(T&& value) { return Ok<std::decay_t<T>>{std::forward<T>(value)}; }
template <class E>
Err<std::decay_t<E>> err(E&& error) { return Err<std::decay_t<E>>{std::forward<E>(error)}; }

// Success value or typed failure; T and E may be the same type.
template <class T, class E>
class Result {
public:
    using Value = T;
    using Error = E;

    // Implicit, so that a return statement can hand over a wrapper; U may be another type that T
    // can be built from.
    template <class U>
    Result(Ok<U> ok) : m_storage(std::in_place_index<0>, T(std::move(ok.value))) {}
    template <class F>
    Result(Err<F> err) : m_storage(std::in_place_index<1>, E(std::move(err.error))) {}

    static Result success(T value) { return Result(Ok<T>{std::move(value)}); }
    static Result failure(E error) { return Result(Err<E>{std::move(error)}); }

    bool isSuccess() const { return m_storage.index() == 0; }
    bool isFailure() const { return m_storage.index() == 1; }
    explicit operator bool() const { return isSuccess(); }

    // Taking the wrong side trips the assert; with asserts off, std::get throws
    // std::bad_variant_access.
    const T& value() const& { assert(isSuccess()); return std::get<0>(m_storage); }
    T& value() & { assert(isSuccess()); return std::get<0>(m_storage); }
    T&& value() && { assert(isSuccess()); return std::get<0>(std::move(m_storage)); }
    const E& error() const& { assert(isFailure()); return std::get<1>(m_storage); }
    E& error() & { assert(isFailure()); return std::get<1>(m_storage); }

    T valueOr(T fallback) const { return isSuccess() ? value() : std::move(fallback); }

    // f runs only on success; an error is copied across unchanged.
    template <class F>
    auto map(F&& f) const -> Result<decltype(f(std::declval<const T&>())), E> {
        if (isSuccess()) return ok(f(value()));
        return err(error());
    }
    template <class F>
    auto mapError(F&& f) const -> Result<T, decltype(f(std::declval<const E&>()))> {
        if (isFailure()) return err(f(error()));
        return ok(value());
    }

    // The variant compares positions too, so a success of 1 differs from a failure of 1 when both
    // types are int.
    bool operator==(const Result& other) const { return m_storage == other.m_storage; }

private:
    std::variant<T, E> m_storage;
};

}  // namespace platform
