#pragma once

#include "framework/exercise/exercise_window.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/games/which_one.h"

#include <memory>
#include <optional>

namespace orvi {

/// The number buttons of the tasks in rows under the alternatives, in twips of the task area: as large as lets
/// the rows end above the bar, two thirds of the trial size, the block centred across and down the space below the
/// alternatives, then moved down a little.
std::vector<QRectF> Numeropainikkeiden_paikat(int n, QSizeF alue, double vaihtoehtojen_ala, double palkin_korkeus);

/// The listen button and the two alternatives, in twips of the task area.
struct Kumman_kuulet_asettelu {
    QRectF kuuntele, vasen, oikea;
};
Kumman_kuulet_asettelu Asettele_kumman_kuulet(QSizeF alue);

/// The width that a number keeps to on a round number button of this width (pixels): the circle's inner part,
/// inside the frame.
constexpr double Numeron_tila(int leveys)
{
    return 0.6 * (leveys - 2 * 100 / 15.0);
}
/// The largest size at which the widest number of the row stays inside the round face.
int Numeron_fonttikoko(Näppäin& nappi, const QString& levein);

/// "Kumman kuulet": a word is heard, and the pupil picks which of two written words it was.
class frmKummankuulet : public Harjoituslomake {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmKummankuulet(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const Kumman_kuulet& Peli() const { return *m_peli; }
    Näppäin& Vaihtoehto(Kumman_kuulet::Puoli puoli) { return puoli == Kumman_kuulet::Puoli::Vasen ? m_vasen : m_oikea; }
    Näppäin& Numero(int k) { return *m_numerot.at(static_cast<size_t>(k - 1)); }
    Näppäin& Kuuntelunappi() { return m_kuuntele; }

    void ppApunäyttö() override;
    void ppKuuntelu() override;
    void ppSanakirja() override;

private:
    bool Lataa() override;
    void Asettele_näkymä() override;
    void Aloita() override;
    void Lopeta() override;
    void AsetaINFO() override;

    void Toteuta(const Kumman_kuulet::Vaikutus& vaikutus);
    void Päivitä();
    void Näytä_arvo(int tehtävä);
    void Puhu();

    std::optional<Kumman_kuulet> m_peli;
    Näppäin m_kuuntele;
    Näppäin m_vasen;
    Näppäin m_oikea;
    std::vector<std::unique_ptr<Näppäin>> m_numerot;
    std::vector<Connection> m_yhteydet;
    Timer m_sanomaan;
    Timer m_jatkamaan;
    bool m_aloitettu = false;
    int m_fonttikoko = 12;
};

} // namespace orvi
