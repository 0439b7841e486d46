#pragma once

#include "reader/services/notes.h"

#include <QImage>
#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

namespace orvi {

class Lukijan_ilmoitukset;
class Muistilappu_ikkuna;
class TextView;
class mKielen_tila;

/// The notes of the section a text shows, as widgets on its viewport, so that they scroll with the text. Their
/// places and sizes are kept at zoom 100 % from the text's top; every change goes into the pupil's record, which is
/// written when a note is left, moved, toggled or deleted, and before another section is shown.
class Muistilappukerros {
public:
    Muistilappukerros(TextView& teksti, mKielen_tila& tila, Lukijan_ilmoitukset& ilmoitukset);
    ~Muistilappukerros();

    /// Shows the notes of section `pykälä` (from 1), storing the ones shown so far; none for any other number.
    void Näytä(int pykälä);
    /// Shows the same section's notes again, as the record now has them: after they were deleted from the list.
    void Näytä_uudelleen();
    /// A note of a kind made where a pad is let go, in the viewport's pixels; an eleventh is refused.
    void Lisää(int tyyppi, QPoint kohta);
    /// Hides the notes for a while, as the pen does, or shows them again: a note's open state stays as it was.
    void Piilota(bool piilossa);
    /// Writes the record when a note has changed since the last write.
    void Tallenna();
    /// Puts the widgets where the notes lie in the text now: after a scroll, a zoom or a new size.
    void Asettele();

    /// The picture of a kind's pad at the pad's size, for its notes' icons; none gives them the kind's sign.
    std::function<QImage(int tyyppi)> Kuvakkeen_kuva;
    /// The notes of the section shown changed: the navigation panel's list follows.
    std::function<void()> Muuttui;

private:
    void Luo_ikkunat();
    /// Deletes a note after the pupil has confirmed it; the rest are numbered again from 1.
    void Poista(int paikka);
    QRect Ruutu(int paikka) const;
    QPoint Tekstin_alku() const;

    TextView& m_teksti;
    mKielen_tila& m_tila;
    Lukijan_ilmoitukset& m_ilmoitukset;
    std::optional<Pykälän_muistilaput> m_laput;
    std::vector<Muistilappu_ikkuna*> m_ikkunat;
    bool m_piilossa = false;
};

} // namespace orvi
