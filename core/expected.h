#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace veltrane {

// A value or the reason there is none: the shape of C++23's std::expected,
// which the compilers we build with do not all offer yet. Every step that can
// fail returns one, so that a chain of steps reads top to bottom and the
// caller alone decides how to word and show the reason.
template <class E> class Unexpected {
public:
    explicit Unexpected(E error) : error_(std::move(error)) {}
    const E &error() const & { return error_; }
    E &&error() && { return std::move(error_); }

private:
    E error_;
};

template <class E> Unexpected(E) -> Unexpected<E>;

template <class T, class E> class Expected {
public:
    template <class U = T, class = std::enable_if_t<std::is_convertible_v<U &&, T>>>
    Expected(U &&value) : state_(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    template <class G>
    Expected(Unexpected<G> failure) : state_(std::in_place_index<1>, std::move(failure).error())
    {
    }

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    const T &value() const & { return std::get<0>(state_); }
    T &value() & { return std::get<0>(state_); }
    T &&value() && { return std::get<0>(std::move(state_)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    const E &error() const & { return std::get<1>(state_); }
    E &&error() && { return std::get<1>(std::move(state_)); }

private:
    std::variant<T, E> state_;
};

// A step that gives nothing back but may fail.
template <class E> class Expected<void, E> {
public:
    Expected() = default;
    template <class G>
    Expected(Unexpected<G> failure) : error_(std::in_place, std::move(failure).error())
    {
    }

    bool has_value() const { return !error_.has_value(); }
    explicit operator bool() const { return has_value(); }

    const E &error() const & { return *error_; }
    E &&error() && { return std::move(*error_); }

private:
    std::optional<E> error_;
};

} // namespace veltrane
