#pragma once

#include "platform/base/random.h"

#include <vector>

namespace orvi {

/// A source whose draws are given in advance; running out of them fails the test.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<double> draws) : Random(0), m_draws(std::move(draws)) {}
    double next() override { return m_draws.at(m_next++); }

private:
    std::vector<double> m_draws;
    std::size_t m_next = 0;
};

} // namespace orvi
