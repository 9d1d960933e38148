#pragma once

namespace merlonia {

class RandomPort {
public:
    virtual ~RandomPort() = default;
    virtual void seedFromClock() = 0;
    // A uniform fraction in [0, 1).
    virtual double fraction() = 0;
};

// Whole part of fraction() * n: a uniform draw from 0 to n - 1 (0 when n <= 0).
int randomIndex(RandomPort& random, int n);

} // namespace merlonia
