#pragma once

#include "platform/base/signal.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>

namespace orvi {

class Lukijan_ilmoitukset;
class Muistilappukerros;
class TextView;
class mKielen_tila;
struct Välilehdet;

/// The sticky notes of the window's three tabs: a layer over each tab's text, which follows that text's scrolling and
/// layout. What the window does to the notes reaches the active tab's layer; all three are stored together.
class Välilehtien_muistilaput {
public:
    Välilehtien_muistilaput(const Välilehdet& välilehdet, mKielen_tila& tila, Lukijan_ilmoitukset& ilmoitukset);
    /// Stores what the layers still hold.
    ~Välilehtien_muistilaput();

    /// The picture of a kind's pad, for the notes' icons; set before the layers are made.
    std::function<QImage(int tyyppi)> Kuvakkeen_kuva;
    /// A tab's notes changed: the navigation panel's list follows.
    std::function<void()> Muuttui;

    /// The layer over tab `i`'s text (0-2).
    void Luo(int i, TextView& teksti);

    /// The active tab's notes for section `pykälä` (from 1; 0 none), hidden while the pen is on (`kynätila`).
    void Näytä(int pykälä, bool kynätila);
    /// The active tab's notes out of the way for a while, or shown again.
    void Piilota(bool piilossa);
    /// The active tab's notes put where they lie in the text now.
    void Asettele();
    /// A note of a kind where a pad is let go, in the active text's viewport's pixels.
    void Lisää(int tyyppi, QPoint kohta);
    /// Writes every layer's changed notes; none before the window is built.
    void Tallenna_muistilaput();
    /// The notes changed elsewhere (the list deleted some): stored, and the other tabs show theirs as the record now
    /// has them; the active tab's are then shown by `Näytä`.
    void Muuttuneet();
    /// The record changed under every layer (another machine's notes came in): each shows its section's notes anew.
    void Näytä_uudelleen();

private:
    Muistilappukerros& Aktiivinen();

    const Välilehdet& m_välilehdet;
    mKielen_tila& m_tila;
    Lukijan_ilmoitukset& m_ilmoitukset;
    std::array<std::unique_ptr<Muistilappukerros>, 3> m_tasot;
    std::array<Connection, 3> m_vieritykset;
    std::array<Connection, 3> m_asettelut;
};

} // namespace orvi
