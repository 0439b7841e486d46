#pragma once

#include "platform/base/signal.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace orvi {

/// The listen button of a program's own look, which the dictation places and listens to.
class Kuuntelupainike {
public:
    virtual ~Kuuntelupainike() = default;

    virtual QWidget& Ohjain() = 0;
    /// Places the button and fits its caption "Kuuntele" to it.
    virtual void Sijoita(const QRect& alue) = 0;
    virtual void Aseta_vihje(const QString& vihje) = 0;

    Signal<> Vapautettu;
    Signal<> Osoitettu;
};

using Kuuntelupainikkeen_tekijä = std::function<std::unique_ptr<Kuuntelupainike>(QWidget* vanhempi)>;

} // namespace orvi
