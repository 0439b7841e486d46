/*
 * Steps a ring of pictures rightwards, sends the front one behind the hindmost once it is past the
 * right edge, and turns a slider's share into a speed.
 */
#include "programs/kielivo/hit/motion.h"

#include "platform/base/numbers.h"

namespace orvi {

void Nopeuden_valitsin::Aseta_osuus(double osuus)
{
    // Aseta trims the top: 0 gives 1, 0.5 gives 101, and 1 gives 201, cut to 200.
    Aseta(roundToEven(Suurin * osuus) + 1);
}

Osumarata::Osumarata(int kuvia, int kuvan_koko, int leveys)
    : m_koko(kuvan_koko), m_leveys(leveys), Etumainen_kuva(kuvia - 1)
{
    for (int kuva = 0; kuva < kuvia; ++kuva)
        m_vasemmat.push_back((kuva - 1) * (kuvan_koko + Väli));
}

std::optional<int> Osumarata::Siirrä(int askel)
{
    for (int& vasen : m_vasemmat)
        vasen += askel;
    if (m_vasemmat.empty() || m_vasemmat[Etumainen_kuva] <= m_leveys)
        return std::nullopt;

    const int kuvia = sizeOf(m_vasemmat);
    const int kiertävä = std::exchange(Etumainen_kuva, (Etumainen_kuva + kuvia - 1) % kuvia);
    // The next index round the ring is the picture that was hindmost until now.
    m_vasemmat[kiertävä] = m_vasemmat[(kiertävä + 1) % kuvia] - m_koko - Väli;
    // A ring shorter than the band must still come in from the edge.
    if (m_vasemmat[kiertävä] > 0)
        m_vasemmat[kiertävä] = -m_koko;
    return kiertävä;
}

} // namespace orvi
