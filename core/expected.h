/*
 * Expected keeps either a value (variant index 0) or an error (index 1); Unexpected wraps an error
 * so the constructor knows which one it gets. Each monadic operation has lvalue, const and rvalue
 * overloads that forward *this to one private static helper. The helper copies or moves the value
 * or error according to how the object was passed. The void specialisation keeps only an optional
 * error, and its helpers call the step with no argument.
 */
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace veltrane {

// A value or the reason there is none: the shape of C++23's std::expected,
// which the compilers we build with do not all offer yet, with its monadic
// operations (and_then, transform, or_else, transform_error), so that a chain
// of steps that can fail reads top to bottom and the caller alone decides how
// to word and show the reason.
template <class E> class Unexpected {
public:
    // Explicit, so a bare E never turns into a failure by accident.
    explicit Unexpected(E error) : error_(std::move(error)) {}
    const E &error() const & { return error_; }
    E &&error() && { return std::move(error_); }

private:
    E error_;
};

// Lets Unexpected(reason) deduce its type from the argument, as Unexpected(std::string("x")) gives
// Unexpected<std::string>.
template <class E> Unexpected(E) -> Unexpected<E>;

template <class T, class E> class Expected;

namespace expected_detail {

// Strips const and references from the step's return type, so R is a plain type that can be
// constructed.
template <class F, class... Args>
using Result = std::remove_cvref_t<std::invoke_result_t<F, Args...>>;

template <class R> struct IsExpected : std::false_type {
};
template <class T, class E> struct IsExpected<Expected<T, E>> : std::true_type {
};

// and_then's step must give an Expected with the same kind of error, and
// or_else's an Expected of the same value: as std::expected asks.
template <class R, class E> constexpr bool sameError()
{
    // if constexpr keeps R::error_type from being named when R is no Expected: the check yields
    // false and the static_assert's message shows instead of a deeper error.
    if constexpr (IsExpected<R>::value)
        return std::is_same_v<typename R::error_type, E>;
    else
        return false;
}
template <class R, class T> constexpr bool sameValue()
{
    if constexpr (IsExpected<R>::value)
        return std::is_same_v<typename R::value_type, T>;
    else
        return false;
}

} // namespace expected_detail

template <class T, class E> class Expected {
public:
    using value_type = T;
    using error_type = E;

    // Takes anything convertible to T; in_place_index selects the value slot, so this also works
    // when T and E are the same type.
    template <class U = T, class = std::enable_if_t<std::is_convertible_v<U &&, T>>>
    Expected(U &&value) : state_(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    // The error may be of another type G; it is converted into E when it is placed in the error
    // slot.
    template <class G>
    Expected(Unexpected<G> failure) : state_(std::in_place_index<1>, std::move(failure).error())
    {
    }

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    // std::get throws std::bad_variant_access when an error is held.
    const T &value() const & { return std::get<0>(state_); }
    T &value() & { return std::get<0>(state_); }
    // On an rvalue the value is moved out, not copied.
    T &&value() && { return std::get<0>(std::move(state_)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    // Like value(), these throw std::bad_variant_access when a value is held.
    const E &error() const & { return std::get<1>(state_); }
    E &error() & { return std::get<1>(state_); }
    E &&error() && { return std::get<1>(std::move(state_)); }

    // The fallback is cast to T, so a literal or a related type serves, as with value_or(0) on an
    // Expected<long, E>.
    template <class U> T value_or(U &&fallback) const &
    {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }
    template <class U> T value_or(U &&fallback) &&
    {
        return has_value() ? std::move(*this).value() : static_cast<T>(std::forward<U>(fallback));
    }
    // The reverse of value_or: the fallback comes back when there is a value.
    template <class G> E error_or(G &&fallback) const &
    {
        return has_value() ? static_cast<E>(std::forward<G>(fallback)) : error();
    }
    template <class G> E error_or(G &&fallback) &&
    {
        return has_value() ? static_cast<E>(std::forward<G>(fallback)) : std::move(*this).error();
    }

    // The next step, given the value; a failure passes through untouched.
    template <class F> auto and_then(F &&f) & { return andThen(*this, std::forward<F>(f)); }
    template <class F> auto and_then(F &&f) const & { return andThen(*this, std::forward<F>(f)); }
    // On an rvalue the value is moved into the step.
    template <class F> auto and_then(F &&f) &&
    {
        return andThen(std::move(*this), std::forward<F>(f));
    }

    // The value made into another that cannot fail.
    template <class F> auto transform(F &&f) & { return map(*this, std::forward<F>(f)); }
    template <class F> auto transform(F &&f) const & { return map(*this, std::forward<F>(f)); }
    template <class F> auto transform(F &&f) &&
    {
        return map(std::move(*this), std::forward<F>(f));
    }

    // A way out of the failure, given its reason; a value passes through.
    template <class F> auto or_else(F &&f) & { return orElse(*this, std::forward<F>(f)); }
    template <class F> auto or_else(F &&f) const & { return orElse(*this, std::forward<F>(f)); }
    template <class F> auto or_else(F &&f) &&
    {
        return orElse(std::move(*this), std::forward<F>(f));
    }

    // The reason put in other words, or into another type.
    template <class F> auto transform_error(F &&f) & { return mapError(*this, std::forward<F>(f)); }
    template <class F> auto transform_error(F &&f) const &
    {
        return mapError(*this, std::forward<F>(f));
    }
    template <class F> auto transform_error(F &&f) &&
    {
        return mapError(std::move(*this), std::forward<F>(f));
    }

private:
    // R is the step's result for the value forwarded as Self was. A failure is rebuilt as R from
    // the forwarded error, moved on an rvalue and copied otherwise. With 3 held and a step giving
    // Expected<double, E>(v * 0.5), the result holds 1.5.
    template <class Self, class F> static auto andThen(Self &&self, F &&f)
    {
        using R = expected_detail::Result<F, decltype(std::forward<Self>(self).value())>;
        static_assert(expected_detail::sameError<R, E>(),
                      "and_then's step must return an Expected with the same error type");
        if (self.has_value())
            return R(std::invoke(std::forward<F>(f), std::forward<Self>(self).value()));
        return R(Unexpected<E>(std::forward<Self>(self).error()));
    }

    // The step's result is wrapped in Expected<U, E>. A step returning void gives Expected<void,
    // E>, which default-constructs as a success.
    template <class Self, class F> static auto map(Self &&self, F &&f)
    {
        using U = expected_detail::Result<F, decltype(std::forward<Self>(self).value())>;
        using R = Expected<U, E>;
        if (!self.has_value())
            return R(Unexpected<E>(std::forward<Self>(self).error()));
        if constexpr (std::is_void_v<U>) {
            std::invoke(std::forward<F>(f), std::forward<Self>(self).value());
            return R();
        } else {
            return R(std::invoke(std::forward<F>(f), std::forward<Self>(self).value()));
        }
    }

    // The step receives the error and its Expected becomes the result; a held value is copied or
    // moved into that same type.
    template <class Self, class F> static auto orElse(Self &&self, F &&f)
    {
        using R = expected_detail::Result<F, decltype(std::forward<Self>(self).error())>;
        static_assert(expected_detail::sameValue<R, T>(),
                      "or_else's step must return an Expected with the same value type");
        if (self.has_value())
            return R(std::forward<Self>(self).value());
        return R(std::invoke(std::forward<F>(f), std::forward<Self>(self).error()));
    }

    // Only the error type changes, to whatever the step returns; a held value goes across into
    // Expected<T, G> as it is.
    template <class Self, class F> static auto mapError(Self &&self, F &&f)
    {
        using G = expected_detail::Result<F, decltype(std::forward<Self>(self).error())>;
        using R = Expected<T, G>;
        if (self.has_value())
            return R(std::forward<Self>(self).value());
        return R(Unexpected<G>(std::invoke(std::forward<F>(f), std::forward<Self>(self).error())));
    }

    // The index alone tells value from error, which is why the two slots are addressed by index
    // and not by type.
    std::variant<T, E> state_;
};

// A step that gives nothing back but may fail.
template <class E> class Expected<void, E> {
public:
    using value_type = void;
    using error_type = E;

    // An empty optional is the success state, so a default-constructed object has succeeded.
    Expected() = default;
    template <class G>
    Expected(Unexpected<G> failure) : error_(std::in_place, std::move(failure).error())
    {
    }

    // Success is the absence of a stored error.
    bool has_value() const { return !error_.has_value(); }
    explicit operator bool() const { return has_value(); }

    // Callers check has_value() first: the optional is dereferenced as it stands.
    const E &error() const & { return *error_; }
    E &error() & { return *error_; }
    E &&error() && { return std::move(*error_); }

    // Gives the fallback, cast to E, on success.
    template <class G> E error_or(G &&fallback) const &
    {
        return has_value() ? static_cast<E>(std::forward<G>(fallback)) : error();
    }
    template <class G> E error_or(G &&fallback) &&
    {
        return has_value() ? static_cast<E>(std::forward<G>(fallback)) : std::move(*this).error();
    }

    // The step takes no argument, since there is no value to pass.
    template <class F> auto and_then(F &&f) & { return andThen(*this, std::forward<F>(f)); }
    template <class F> auto and_then(F &&f) const & { return andThen(*this, std::forward<F>(f)); }
    template <class F> auto and_then(F &&f) &&
    {
        return andThen(std::move(*this), std::forward<F>(f));
    }

    template <class F> auto transform(F &&f) & { return map(*this, std::forward<F>(f)); }
    template <class F> auto transform(F &&f) const & { return map(*this, std::forward<F>(f)); }
    template <class F> auto transform(F &&f) &&
    {
        return map(std::move(*this), std::forward<F>(f));
    }

    template <class F> auto or_else(F &&f) & { return orElse(*this, std::forward<F>(f)); }
    template <class F> auto or_else(F &&f) const & { return orElse(*this, std::forward<F>(f)); }
    template <class F> auto or_else(F &&f) &&
    {
        return orElse(std::move(*this), std::forward<F>(f));
    }

    template <class F> auto transform_error(F &&f) & { return mapError(*this, std::forward<F>(f)); }
    template <class F> auto transform_error(F &&f) const &
    {
        return mapError(*this, std::forward<F>(f));
    }
    template <class F> auto transform_error(F &&f) &&
    {
        return mapError(std::move(*this), std::forward<F>(f));
    }

private:
    // Result<F> is the step's return type when called with no arguments; it must be an Expected
    // with the same error type E.
    template <class Self, class F> static auto andThen(Self &&self, F &&f)
    {
        using R = expected_detail::Result<F>;
        static_assert(expected_detail::sameError<R, E>(),
                      "and_then's step must return an Expected with the same error type");
        if (self.has_value())
            return R(std::invoke(std::forward<F>(f)));
        return R(Unexpected<E>(std::forward<Self>(self).error()));
    }

    // A step returning a value turns success into Expected<U, E>; a void step keeps Expected<void,
    // E>.
    template <class Self, class F> static auto map(Self &&self, F &&f)
    {
        using U = expected_detail::Result<F>;
        using R = Expected<U, E>;
        if (!self.has_value())
            return R(Unexpected<E>(std::forward<Self>(self).error()));
        if constexpr (std::is_void_v<U>) {
            std::invoke(std::forward<F>(f));
            return R();
        } else {
            return R(std::invoke(std::forward<F>(f)));
        }
    }

    // sameValue<R, void> requires the step to return an Expected with a void value, so success and
    // recovery share one type.
    template <class Self, class F> static auto orElse(Self &&self, F &&f)
    {
        using R = expected_detail::Result<F, decltype(std::forward<Self>(self).error())>;
        static_assert(expected_detail::sameValue<R, void>(),
                      "or_else's step must return an Expected with the same value type");
        // Success passes through as R(), the default success.
        if (self.has_value())
            return R();
        return R(std::invoke(std::forward<F>(f), std::forward<Self>(self).error()));
    }

    // The new error type G is what the step returns; success stays a default-constructed
    // Expected<void, G>.
    template <class Self, class F> static auto mapError(Self &&self, F &&f)
    {
        using G = expected_detail::Result<F, decltype(std::forward<Self>(self).error())>;
        using R = Expected<void, G>;
        if (self.has_value())
            return R();
        return R(Unexpected<G>(std::invoke(std::forward<F>(f), std::forward<Self>(self).error())));
    }

    // Holds the reason only on failure.
    std::optional<E> error_;
};

} // namespace veltrane
