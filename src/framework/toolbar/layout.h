#pragma once

#include "framework/toolbar/elements.h"

#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

namespace orvi {

inline constexpr int Otsikkopalkin_korkeus = 40;
inline constexpr int Infopalkin_korkeus = 41;
inline constexpr int Painikerivin_korkeus = 53;
inline constexpr int Palkin_korkeus = Infopalkin_korkeus + Painikerivin_korkeus;
inline constexpr int Painikkeen_leveys = 57;
inline constexpr int Päädyn_leveys = 15;
inline constexpr int Kentän_reuna = 11;

/// The three bands of a window's frame. The info bar and the button row together are the bottom bar.
enum class Palkkialue { Painikerivi, Infopalkki, Otsikkopalkki };

/// Where one part lies on its band; `Oikea` is exclusive.
struct Palkkipaikka {
    Palkkiosa Osa;
    Palkkialue Alue;
    int Vasen;
    int Oikea;

    int Leveys() const { return Oikea - Vasen; }
};

/// The places of all parts of the bars in a window of a given width.
class Palkkiasettelu {
public:
    Palkkiasettelu(const Palkkisäännöt& säännöt, int leveys);

    int Leveys() const { return m_leveys; }
    const std::vector<Palkkipaikka>& Paikat() const { return m_paikat; }
    std::optional<Palkkipaikka> Paikka(Palkkiosa osa) const;

    /// The usable part under a point of the caption bar or of the bottom bar. Edges belong to no part, and where a
    /// narrow window makes buttons overlap, the one on top is hit.
    std::optional<Palkkiosa> Osuma(bool otsikkopalkki, QPoint piste,
                                   const std::function<bool(Palkkiosa)>& käytössä) const;

private:
    void Sijoita_painikerivi(const Palkkisäännöt& säännöt);
    void Sijoita_infopalkki(bool suppea);
    void Sijoita_otsikkopalkki();

    int m_leveys;
    std::vector<Palkkipaikka> m_paikat;
};

} // namespace orvi
