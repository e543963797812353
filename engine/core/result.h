// What a function that can fail returns: its value, or the Error saying why there is none.
// Result<void> is the outcome of one that has no value to give. Ignoring a Result is a warning
// (an error in CI), so no failure goes unread; reading the value of a failed one, or the error of
// one that succeeded, ends the program with a message rather than reading garbage.
//
//   const Result<Bytes> file = encode_png(surface);
//   if (!file) return file.error();                 // passed on as it is
//   return write_file(*file, path);
#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/error.h"

namespace tiara {

namespace result_detail {
// Prints which access was wrong (and the error, if there is one) and aborts.
[[noreturn]] void misused(const char* access, const Error* error);
}  // namespace result_detail

template <class T>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<std::decay_t<T>, Error>, "a Result holds a value or an Error, not an Error value");

public:
    // From anything that converts to T implicitly: `return path;`, `return "assets";`.
    template <class U = T,
              std::enable_if_t<std::is_convertible_v<U&&, T> && !std::is_same_v<std::decay_t<U>, Result> &&
                                   !std::is_same_v<std::decay_t<U>, Error>,
                               int> = 0>
    Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return *checked_value(); }
    T& value() & { return *checked_value(); }
    T&& value() && { return std::move(*checked_value()); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    const T* operator->() const { return checked_value(); }
    T* operator->() { return checked_value(); }

    const Error& error() const {
        if (ok()) result_detail::misused("the error of a Result that succeeded", nullptr);
        return *std::get_if<1>(&state_);
    }

private:
    const T* checked_value() const {
        if (!ok()) result_detail::misused("the value of a failed Result", std::get_if<1>(&state_));
        return std::get_if<0>(&state_);
    }
    T* checked_value() { return const_cast<T*>(std::as_const(*this).checked_value()); }

    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    // Success: `return {};`.
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }

    const Error& error() const {
        if (ok()) result_detail::misused("the error of a Result that succeeded", nullptr);
        return *error_;
    }

private:
    std::optional<Error> error_;
};

}  // namespace tiara
