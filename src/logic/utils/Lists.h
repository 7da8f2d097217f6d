#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "logic/Prelude.h"
#include "platform/core/Object.h"

namespace logic {

// The entries that pass a test, in order.
template <class T, class Test>
std::vector<T> filtered(const std::vector<T>& list, Test test) {
    std::vector<T> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), test);
    return kept;
}

// The first model that passes a test, or null.
template <class T, class Test>
Ptr<T> firstWhere(const std::vector<Ptr<T>>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : *found;
}

template <class T, class Value>
bool listed(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Summed as reals, so that counts from outside cannot overflow.
template <class List, class Measure>
double sumOf(const List& list, Measure measure) {
    double sum = 0;
    for (const auto& entry : list) sum += std::invoke(measure, entry);
    return sum;
}

}  // namespace logic
