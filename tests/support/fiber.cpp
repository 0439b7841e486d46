/*
 * Gives a function its own stack and switches between it and its owner with ucontext, all on one
 * thread. The first resume() enters the body through enter(); later ones return from the suspend()
 * where it stopped. A finished fiber must not be resumed.
 */
#include "support/fiber.h"

#include <cstdint>
#include <ucontext.h>

// The address sanitizer has to be told of every change of stack. Without it these are null.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* bottom, std::size_t size);
extern "C" [[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** bottom, std::size_t* size);
// NOLINTEND(bugprone-reserved-identifier)

namespace orvi {

struct Fiber::Stacks {
    static constexpr std::size_t size = std::size_t{8} << 20;
    // Left uninitialized, which spares writing 8 MiB for each fiber.
    std::unique_ptr<char[]> memory = std::make_unique_for_overwrite<char[]>(size);
    ucontext_t inside{};
    ucontext_t outside{};
    const void* outsideBottom = nullptr;
    std::size_t outsideSize = 0;
};

Fiber::Fiber(std::function<void()> body) : m_body(std::move(body)), m_stacks(std::make_unique<Stacks>())
{
    getcontext(&m_stacks->inside);
    m_stacks->inside.uc_stack = {.ss_sp = m_stacks->memory.get(), .ss_size = Stacks::size};
    // makecontext() passes on ints only, so the pointer travels in halves: 0x7f1234567890 as
    // 0x7f12 and 0x34567890.
    const auto self = reinterpret_cast<std::uint64_t>(this);
    makecontext(&m_stacks->inside, reinterpret_cast<void (*)()>(&enter), 2, static_cast<unsigned>(self >> 32),
                static_cast<unsigned>(self));
}

// Frees the stack without unwinding it: locals of a body still suspended are never destroyed.
Fiber::~Fiber() = default;

void Fiber::enter(unsigned high, unsigned low)
{
    auto* self = reinterpret_cast<Fiber*>(std::uint64_t{high} << 32 | low); // NOLINT(performance-no-int-to-ptr)
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(nullptr, &self->m_stacks->outsideBottom, &self->m_stacks->outsideSize);
    self->m_body();
    self->m_finished = true;
    // Returning from here would end the thread, since the context has no uc_link to continue with.
    self->suspend();
}

void Fiber::resume()
{
    void* saved = nullptr;
    m_running = true;
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(&saved, m_stacks->memory.get(), Stacks::size);
    swapcontext(&m_stacks->outside, &m_stacks->inside);
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
    m_running = false;
}

void Fiber::suspend()
{
    void* saved = nullptr;
    // Null tells the sanitizer that this stack is being left for good.
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(m_finished ? nullptr : &saved, m_stacks->outsideBottom, m_stacks->outsideSize);
    swapcontext(&m_stacks->inside, &m_stacks->outside);
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

} // namespace orvi
