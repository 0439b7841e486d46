#pragma once

namespace orvi {

/// What the toolbar asks of the window that carries it. A command may open a modal window or close its own.
class Palkkikomennot {
public:
    virtual ~Palkkikomennot() = default;

    /// The back button, and the caption's close button during an exercise.
    virtual void ppPalaa() {}
    /// The back button when it shows the exit icon.
    virtual void ppPoistu() {}
    /// The caption's close button outside exercises.
    virtual void ppExit() {}
    virtual void ppOppikirja() {}
    virtual void ppTermistö() {}
    virtual void ppSanakirja() {}
    virtual void ppApunäyttö() {}
    virtual void ppKuuntelu() {}
    virtual void ppTulosta() {}
    virtual void ppEdellinenharjoitus() {}
    virtual void ppSeuraavaharjoitus() {}
};

} // namespace orvi
