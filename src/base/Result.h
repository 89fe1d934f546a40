// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace lumora {

// The error side of a Result, made by fail() (or Failure{error} for an error
// that is more than a message).
template <typename E> struct Failure
{
    E error;
};

// `return fail("…");` from any function that returns a Result<T>.
inline Failure<std::string> fail(std::string message)
{
    return {std::move(message)};
}

// The value of an operation that can fail, or why it failed: E is a message
// for the user unless the operation names a richer error. Reading the side
// that is not there is a programming error and throws std::logic_error.
template <typename T, typename E = std::string> class [[nodiscard]] Result
{
public:
    // Anything T is made from, other than a Result or a Failure. (No concept:
    // the headers of windows go through moc, which reads none.)
    template <typename U = T,
              std::enable_if_t<std::is_constructible_v<T, U&&> &&
                                   !std::is_same_v<std::remove_cvref_t<U>, Result> &&
                                   !std::is_same_v<std::remove_cvref_t<U>, Failure<E>>,
                               int> = 0>
    Result(U&& value) : m_state(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    Result(Failure<E> failure) : m_state(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() &
    {
        require(true);
        return std::get<0>(m_state);
    }
    const T& value() const&
    {
        require(true);
        return std::get<0>(m_state);
    }
    T&& value() &&
    {
        require(true);
        return std::get<0>(std::move(m_state));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    // The value, or fallback when the operation failed.
    T valueOr(T fallback) const& { return ok() ? std::get<0>(m_state) : std::move(fallback); }

    const E& error() const
    {
        require(false);
        return std::get<1>(m_state);
    }

private:
    void require(bool value) const
    {
        if (ok() != value)
            throw std::logic_error(value ? "Result: the value of a failure"
                                         : "Result: the error of a success");
    }

    std::variant<T, E> m_state;
};

// An operation that gives nothing but may fail: `return {};` is success.
template <typename E> class [[nodiscard]] Result<void, E>
{
public:
    Result() = default;
    Result(Failure<E> failure) : m_failed(true), m_error(std::move(failure.error)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }

    const E& error() const
    {
        if (!m_failed)
            throw std::logic_error("Result: the error of a success");
        return m_error;
    }

private:
    bool m_failed = false;
    E m_error{};
};

} // namespace lumora
