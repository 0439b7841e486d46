#pragma once

#include <functional>
#include <memory>

namespace orvi {

/// A function that runs on a stack of its own, on the same thread, taking turns with its owner.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    ~Fiber();

    /// From outside: runs the body until it suspends itself or returns.
    void resume();
    /// From inside.
    void suspend();

    bool isRunning() const { return m_running; }
    bool hasFinished() const { return m_finished; }

private:
    struct Stacks;
    static void enter(unsigned high, unsigned low);

    std::function<void()> m_body;
    std::unique_ptr<Stacks> m_stacks;
    bool m_running = false;
    bool m_finished = false;
};

} // namespace orvi
