#pragma once

#include <optional>
#include <vector>

namespace orvi {

/// What a `Näppäin` tells its host.
enum class Napin_tapahtuma { MouseMove, MouseEnter, MouseLeave, MouseDown, MouseUp, Click };

/// How the frame looks: at rest, under the pointer (the turned shading or `FrameMouseEfectColor`), or held (flat
/// `frameColor`).
enum class Kehyksen_ilme { Lepo, Kohdistettu, Painettu };

/// The pointer over one button: outside, hover or pressed. The view says where a move, press or release landed;
/// this says what follows.
class Napin_osoitin {
public:
    struct Tulos {
        std::vector<Napin_tapahtuma> tapahtumat;
        std::optional<Kehyksen_ilme> kehys;
        bool käännä_kulma = false;             ///< turn the gradient's angle by 180 degrees
        std::optional<bool> painettu_asettelu; ///< true: show held, false: show released
    };

    /// A move that one of the inner areas received; `sisällä` is its hit test.
    Tulos Liike(bool sisällä);
    /// A mouse button went down on an inner area.
    Tulos Painallus();
    /// A mouse button came up on an inner area.
    Tulos Vapautus();
    /// Loading the stored properties clears the press.
    void Nollaa_painallus() { m_painettu = false; }

    bool Painettu() const { return m_painettu; }
    bool Sisällä() const { return m_sisällä; }

private:
    bool m_edellinen = false;
    bool m_sisällä = false;
    bool m_painettu = false;
    bool m_painallus = false;   // a press since the last release: the release is a click
    bool m_kohdistettu = false; // the angle is turned for the hover look
    Kehyksen_ilme m_ilme = Kehyksen_ilme::Lepo;
};

} // namespace orvi
