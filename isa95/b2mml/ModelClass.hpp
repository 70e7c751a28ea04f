#pragma once

// What the generated class headers need.
#include <optional>
#include <string>

#include "isa95/b2mml/AnyItem.hpp"
#include "isa95/b2mml/Box.hpp"
#include "isa95/b2mml/ClassInfo.hpp"
#include "isa95/b2mml/DateTime.hpp"
#include "isa95/b2mml/Decimal.hpp"

// The special members every class declares, and their defaulted definitions beside the class's description.
#define ZYVO_B2MML_CLASS(T)     \
    T();                        \
    T(const T&);                \
    T(T&&) noexcept;            \
    T& operator=(const T&);     \
    T& operator=(T&&) noexcept; \
    ~T();                       \
    bool operator==(const T&) const

#define ZYVO_B2MML_CLASS_DEFAULTS(T)         \
    T::T() = default;                        \
    T::T(const T&) = default;                \
    T::T(T&&) noexcept = default;            \
    T& T::operator=(const T&) = default;     \
    T& T::operator=(T&&) noexcept = default; \
    T::~T() = default;                       \
    bool T::operator==(const T&) const = default
