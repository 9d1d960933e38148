/*
 * A random source seeded from the device at construction, so fraction() can be used before
 * seedFromClock().
 */
#pragma once
#include "ports/random_port.h"

#include <random>

namespace merlonia {

class MersenneRandom final : public RandomPort {
public:
    void seedFromClock() override;
    double fraction() override;

private:
    std::mt19937 m_engine{std::random_device{}()};
};

} // namespace merlonia
