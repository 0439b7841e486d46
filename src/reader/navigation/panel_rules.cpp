/*
 * Holds the panel's decisions apart from its widgets: which page a number means, how large a
 * dragged outline becomes, what a menu offers and how a collection node is renamed. The functions
 * work from their arguments alone and return a result; only Nimeä_kokoelman_solmu also changes
 * something, the list it is given.
 */
#include "reader/navigation/panel_rules.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "reader/content/collection.h"

#include <algorithm>
#include <cmath>

namespace orvi {

const std::array<Navigointisivu_tiedot, 5>& Navigointisivut()
{
    // Entries stand in the order of their numbers, since callers index the array with the page's
    // number minus one.
    static const std::array<Navigointisivu_tiedot, 5>& sivut = *new std::array<Navigointisivu_tiedot, 5>{{
        {1, "Sisällysluettelo", "Pic_Tab_Nappi1"},
        {2, "Etsi", "Pic_Tab_Nappi2"},
        {3, "Oma kokoelma", "Pic_Tab_Nappi3"},
        {4, "Muistilaput", "Pic_Tab_Nappi4"},
        {5, "Sivuhistoria", "Pic_Tab_Nappi5"},
    }};
    return sivut;
}

Paneelin_sivu Sivu_numerolla(int numero)
{
    return numero >= 1 && numero <= 5 ? Paneelin_sivu(numero) : Paneelin_sivu::Sisällys;
}

QSize Paneelin_koko(QSize alku, QPoint kursori, QPoint tartunta)
{
    // An empty size has no shape to keep and would mean a division by zero below.
    if (alku.width() < 1 || alku.height() < 1)
        return alku;
    const double korkeus_leveydestä = double(alku.height()) / alku.width();
    auto leveydellä = [&](double leveys) {
        return QSize(int(std::lround(leveys)), int(std::lround(leveys * korkeus_leveydestä)));
    };
    // Below the diagonal through the top left the width leads, above it the height.
    const QPoint muutos = kursori - tartunta;
    // For a 400 x 250 panel the ratio is 0.625. Dragging from (400, 250) to (440, 260) gives 440 *
    // 0.625 = 275, at least 260, so the width leads: 440 wide and 275 high.
    QSize koko = kursori.x() * korkeus_leveydestä >= kursori.y()
                     ? leveydellä(alku.width() + muutos.x())
                     : leveydellä((alku.height() + muutos.y()) / korkeus_leveydestä);
    // One side being too small is enough to set the least width, and the height follows from it:
    // 300 wide at a ratio of 0.625 becomes 320 x 200.
    if (koko.width() < Paneelin_leveys_vähintään || koko.height() < Paneelin_korkeus_vähintään)
        koko = leveydellä(Paneelin_leveys_vähintään);
    if (koko.width() > Paneelin_leveys_enintään || koko.height() > Paneelin_korkeus_enintään)
        koko = leveydellä(Paneelin_leveys_enintään);
    return koko;
}

int Puiden_fonttikoko(double pisteet)
{
    // Rounded first, then limited: 9.5 gives 10, 7.4 gives 8 and 14 gives 12.
    return std::clamp(int(std::lround(pisteet)), 8, 12);
}

Muistilappuvalikko Näytä_muistilappuvalikko(std::optional<Muistilapun_avain> valittu)
{
    if (!valittu)
        return {};
    return {
        .Poista = valittu->lappu > 0, .Poista_pykälästä = true, .Poista_kaikki = true, .Pienennä_ja_laajenna = true};
}

QString Pykälävihje(const QString& numero, const QString& otsikko, int indeksi, bool numerointi)
{
    if (!numerointi)
        return otsikko;
    const QString n = numero.contains(u'.') ? numero : numero + u'.';
    return n + u' ' + otsikko + "  § " + QString::number(indeksi);
}

Nimeäminen Nimeä_kokoelman_solmu(std::vector<Kokoelman_solmu>& lista, int solmu, const QString& nimi)
{
    const QString uusi = trimBlanks(nimi).left(Kokoelman_otsikon_pituus);
    // A blank name and an index outside the list give the same answer, and the list is left alone.
    if (uusi.isEmpty() || solmu < 0 || solmu >= sizeOf(lista))
        return Nimeäminen::Tyhjä;
    Kokoelman_solmu& kohde = lista[solmu];
    if (kohde.Alisolmu) {
        kohde.Teksti = uusi;
        return Nimeäminen::Tehty;
    }
    const QString avain = "otsikko:" + uusi;
    // The check comes before any change, so a refused name leaves the list untouched. The node
    // itself is skipped, so a heading may be given the name it already has.
    for (int i = 0; i < sizeOf(lista); ++i)
        if (i != solmu && lista[i].Avain == avain)
            return Nimeäminen::Varattu;
    const QString vanha = kohde.Avain;
    for (Kokoelman_solmu& s : lista)
        if (s.Alisolmu && s.Isän_avain == vanha) {
            // An entry's key ends in its heading's name, so both links change together. When
            // "Loma" becomes "Työ", an entry "5|Loma" becomes "5|Työ" under "otsikko:Työ".
            s.Isän_avain = avain;
            s.Avain = s.Avain.section(u'|', 0, 0) + u'|' + uusi;
        }
    kohde.Avain = avain;
    kohde.Teksti = uusi;
    return Nimeäminen::Tehty;
}

} // namespace orvi
