#pragma once

#include <iterator>

#include "platform/core/Random.h"

namespace test {

// A simulation's own source of chance. It is apart from the game's, whose draws it leaves alone.
class Dice {
public:
    explicit Dice(uint64_t seed) : random(seed) {}

    bool chance(double share) { return random.next() < share; }
    double between(double low, double high) { return low + random.next() * (high - low); }
    // From 0 to count - 1.
    size_t below(size_t count) { return static_cast<size_t>(random.next() * static_cast<double>(count)); }

    template <class List>
    const auto& oneOf(const List& list) {
        return list[below(std::size(list))];
    }

    // A row of a table, each as likely as its `weight` says.
    template <class Table>
    const auto& weighted(const Table& table) {
        double total = 0;
        for (const auto& row : table) total += row.weight;
        double left = between(0, total);
        for (const auto& row : table) {
            if ((left -= row.weight) < 0) return row;
        }
        return table[0];
    }

private:
    platform::Random random;
};

}  // namespace test
