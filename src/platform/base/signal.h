#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace orvi {

/// Keeps a listener connected for as long as it is held.
using Connection = std::shared_ptr<void>;

/// A notice to any number of listeners. A listener may connect or disconnect others, or itself, while it runs.
template <typename... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    [[nodiscard]] Connection connect(Listener listener) const
    {
        std::erase_if(m_listeners, [](const auto& weak) { return weak.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        m_listeners.push_back(held);
        return held;
    }

    void operator()(Arguments... arguments) const
    {
        const auto listeners = m_listeners;
        for (const auto& weak : listeners)
            if (const auto listener = weak.lock())
                (*listener)(arguments...);
    }

private:
    mutable std::vector<std::weak_ptr<Listener>> m_listeners;
};

} // namespace orvi
