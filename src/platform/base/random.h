#pragma once

#include <QRandomGenerator>

#include <utility>

namespace orvi {

/// The only source of chance. A seed gives the same draws everywhere.
class Random {
public:
    explicit Random(quint32 seed) : m_generator(seed) {}
    virtual ~Random() = default;

    /// Uniform in [0, 1). Every other draw comes from this one, so a test can script them all.
    virtual double next() { return m_generator.generateDouble(); }

    /// Uniform in 0 .. count - 1.
    int below(int count) { return static_cast<int>(next() * count); }
    int between(int first, int last) { return first + below(last - first + 1); }

    template <typename List>
    void shuffle(List& list)
    {
        for (int left = static_cast<int>(list.size()); left > 1; --left)
            std::swap(list[left - 1], list[below(left)]);
    }

private:
    QRandomGenerator m_generator;
};

} // namespace orvi
