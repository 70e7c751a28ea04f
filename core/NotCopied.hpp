#pragma once

#include <type_traits>
#include <utility>

namespace Zyvo {
namespace detail {

template <class T, auto... Initial>
class NotCopiedValue {
public:
    NotCopiedValue() = default;
    explicit NotCopiedValue(const NotCopiedValue&) {}
    NotCopiedValue& operator=(const NotCopiedValue&) = delete;
    ~NotCopiedValue() = default;

    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, NotCopiedValue> && std::is_assignable_v<T&, U&&>)
        // Returns the value, so that `a = b = x` assigns values.
        T&
        operator=(U&& value) {
        _value = std::forward<U>(value);
        return _value;
    }

    T& Unwrapped() { return _value; }
    const T& Unwrapped() const { return _value; }
    operator T&() { return _value; }
    operator const T&() const { return _value; }
    T operator->() const requires std::is_pointer_v<T> { return _value; }

private:
    T _value{Initial...};
};

template <class T, auto... Initial>
class NotCopiedClass : public T {
public:
    NotCopiedClass() : T{Initial...} {}
    explicit NotCopiedClass(const NotCopiedClass&) : T{Initial...} {}
    NotCopiedClass& operator=(const NotCopiedClass&) = delete;
    ~NotCopiedClass() = default;

    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, NotCopiedClass> && std::is_assignable_v<T&, U&&>) T&
    operator=(U&& value) {
        T::operator=(std::forward<U>(value));
        return *this;
    }

    // Named so that it hides no member of T.
    T& Unwrapped() { return *this; }
    const T& Unwrapped() const { return *this; }
};

}  // namespace detail

// A member that belongs to one object and is never taken over by its copies: list indices, registrations,
// run-time state. A copy (or move) of the owner holds T{Initial...}, the value a new owner starts with.
// Otherwise it reads and assigns as a T (a class type by deriving from it); assigning one NotCopied to
// another does not compile (say .Unwrapped() to copy the value), nor does a copy outside a constructor (`auto
// x = member;` would start fresh; name the type instead). With its bookkeeping held this way an owner keeps
// the compiler's copy constructor, which copies every setting and cannot forget one.
//
// The initial value is given only as template arguments (NotCopied<int, -1>), so the start value and the
// value of a copy cannot disagree. T need not be copyable.
template <class T, auto... Initial>
using NotCopied =
    std::conditional_t<std::is_class_v<T> && !std::is_final_v<T>, detail::NotCopiedClass<T, Initial...>,
                       detail::NotCopiedValue<T, Initial...>>;

}  // namespace Zyvo
