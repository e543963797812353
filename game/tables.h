// How the sections index their tables. By a game enum (the spa's tools, the makeup and dress-up
// categories): the index of a value, every value in declaration order, and compile-time checks that
// a table has one row per value in that order and that a visit order names every value once, so
// that a table missing a row fails to build instead of filling the gap with zeros. By number: the
// game counts items, badges, slots and rows from 1.
#pragma once

#include <array>
#include <cstddef>

namespace game {

template <class E>
constexpr std::size_t index(E value) {
    return static_cast<std::size_t>(value);
}

// The element numbered n (1 for the first) of an array.
template <class Array>
constexpr auto& nth(Array& array, int n) {
    return array[static_cast<std::size_t>(n - 1)];
}

// The N values of an enum whose values run 0 to N - 1, in that order.
template <class E, std::size_t N>
constexpr std::array<E, N> every() {
    std::array<E, N> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = static_cast<E>(i);
    return all;
}

// Row i of `rows` is the row of value i, as `key` reads it from the row.
template <class Row, std::size_t N, class Key>
constexpr bool rows_in_order(const Row (&rows)[N], Key key) {
    for (std::size_t i = 0; i < N; ++i)
        if (index(key(rows[i])) != i) return false;
    return true;
}

// No value appears twice in `order`, and each lies below `count`. Orders are declared with their
// size deduced (`constexpr std::array order = {...}`): a fixed size would fill a missing entry
// with value 0 and still compile.
template <class E, std::size_t N>
constexpr bool distinct_below(const std::array<E, N>& order, std::size_t count) {
    for (std::size_t i = 0; i < N; ++i) {
        if (index(order[i]) >= count) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (order[j] == order[i]) return false;
    }
    return true;
}

// `order` visits each of the Count values of its enum once.
template <std::size_t Count, class E, std::size_t N>
constexpr bool visits_each_once(const std::array<E, N>& order) {
    return N == Count && distinct_below(order, Count);
}

template <class E, std::size_t N>
constexpr bool visits(const std::array<E, N>& order, E value) {
    for (E e : order)
        if (e == value) return true;
    return false;
}

}  // namespace game
