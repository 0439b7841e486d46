#pragma once

#include <QString>

#include <array>

namespace orvi {

class Kirja;
class Olemusnappi;
struct Kielen_tilatietue;
struct Välilehdet;

/// The window's three tabs as the pupil sees and chooses them: the tab buttons ("Pic_Tab1" to "Pic_Tab3"), the
/// active one shown chosen and each telling in its tip what its tab shows, and the choice of another tab.
class Välilehtinapit {
public:
    Välilehtinapit(Välilehdet& välilehdet, const Kirja& kirja, const Kielen_tilatietue& tila);

    /// Tab n's button (1-3), once the window has made it.
    void Aseta_nappi(int n, Olemusnappi* nappi) { m_napit[n - 1] = nappi; }
    /// The tip of tab n's button: the reader's tip for it, then the picture, the contents or the section it shows,
    /// the section with its number and paragraph while the pupil shows the numbering.
    QString Vihje(int n) const;
    /// The buttons follow the tabs: the active one chosen, each with its tip.
    void Päivitä();
    /// Makes tab n (1-3) the active one; false, with nothing changed, for another number or the tab already active.
    bool Valitse(int n);

private:
    Välilehdet& m_välilehdet;
    const Kirja& m_kirja;
    const Kielen_tilatietue& m_tila;
    std::array<Olemusnappi*, 3> m_napit{};
};

} // namespace orvi
