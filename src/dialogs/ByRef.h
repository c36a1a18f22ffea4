#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace sw {

// An optional argument passed by reference. Given the caller's variable it
// reads and writes that variable; left out (or given a literal) it holds its
// own value, which the operation may change and then drops. A variable of
// another type is refused at compile time, so an output is never silently lost.
template <typename T>
class ByRef {
public:
    ByRef(T& target) : target_(&target) {}  // NOLINT: binds like a reference

    template <typename U>
        requires(std::constructible_from<T, U &&> &&
                 (!std::is_lvalue_reference_v<U> ||
                  std::is_array_v<std::remove_reference_t<U>>))
    ByRef(U&& value)  // NOLINT: a value stands in for an omitted argument
        : own_(std::in_place, std::forward<U>(value)), target_(&*own_) {}

    ByRef(const ByRef&) = delete;
    ByRef& operator=(const ByRef&) = delete;

    T& operator*() const { return *target_; }
    T* operator->() const { return target_; }
    operator T&() const { return *target_; }  // NOLINT
    ByRef& operator=(T value) {
        *target_ = std::move(value);
        return *this;
    }

private:
    std::optional<T> own_;
    T* target_;
};

}  // namespace sw
