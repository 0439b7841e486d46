/*
 * Paints the toolbar from one Palkkinäkymä, which brings the pictures, the state, the layout and
 * the texts together. Piirrä_palkki draws the button row and then the info bar above it, while
 * Piirrä_otsikkopalkki draws the caption bar from an origin of its own. Places come from the
 * layout, cells from Palkkikuvat, and a button that the state has out of use is left out. Texts
 * are drawn by Piirrä_jakso and measured by Jakson_leveys with the same font, so that centring and
 * the cursor agree with what is seen.
 */
#include "framework/toolbar/painter.h"

#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace orvi {

namespace {

QFont Palkin_fontti(const Infojakso& ulkoasu = {})
{
    QFont fontti = sansFont(10.5, ulkoasu.Lihavoitu);
    fontti.setItalic(ulkoasu.Kursivoitu);
    fontti.setUnderline(ulkoasu.Alleviivattu);
    return fontti;
}

int Jakson_leveys(const Infojakso& jakso)
{
    return QFontMetrics(Palkin_fontti(jakso)).horizontalAdvance(jakso.Teksti);
}

void Piirrä_jakso(QPainter& painter, int x, int yläreuna, const Infojakso& jakso)
{
    painter.setFont(Palkin_fontti(jakso));
    // The fields are dark, and the darkest colours of the markup would vanish on them.
    painter.setPen(qGray(jakso.Väri.rgb()) < 100 ? Vaalenna(jakso.Väri, 0.35) : jakso.Väri);
    // drawText wants the baseline, so the ascent of the font set above is added to the top edge.
    painter.drawText(x, yläreuna + painter.fontMetrics().ascent(), jakso.Teksti);
}

void Piirrä_kenttä(QPainter& painter, const Palkkikuvat& kuvat, int vasen, int oikea)
{
    kuvat.Piirrä(painter, Solu::Kentän_vasen_reuna, vasen, 0);
    // The end pieces keep their width and the fill takes what lies between them. The right edge is
    // the first pixel after the field.
    kuvat.Venytä(painter, Solu::Kentän_täyte, vasen + Kentän_reuna, 0, oikea - vasen - 2 * Kentän_reuna);
    kuvat.Piirrä(painter, Solu::Kentän_oikea_reuna, oikea - Kentän_reuna, 0);
}

/// Draws a small button unless it is out of use or not on this program's bar.
void Piirrä_pikkupainike(QPainter& painter, const Palkkinäkymä& näkymä, Palkkiosa osa, Solu ylhäällä, Solu alhaalla)
{
    // Käytössä is false for an absent part too, so the place is looked up and dereferenced just
    // for a part that the state knows.
    if (näkymä.Tila.Käytössä(osa))
        näkymä.Kuvat.Piirrä(painter, näkymä.Alhaalla == osa ? alhaalla : ylhäällä, näkymä.Asettelu.Paikka(osa)->Vasen,
                            0);
}

void Piirrä_painikerivi(QPainter& painter, const Palkkinäkymä& näkymä)
{
    näkymä.Kuvat.Piirrä_rivin_pohja(painter, Infopalkin_korkeus, näkymä.Asettelu.Leveys());
    for (const auto& paikka : näkymä.Asettelu.Paikat()) {
        if (paikka.Alue == Palkkialue::Painikerivi && näkymä.Tila.Käytössä(paikka.Osa)) {
            näkymä.Kuvat.Piirrä_painike(painter, {paikka.Vasen, Infopalkin_korkeus},
                                        näkymä.Tila.Elementti(paikka.Osa).Kuvake, näkymä.Alhaalla == paikka.Osa);
        }
    }
}

void Piirrä_infoteksti(QPainter& painter, const Palkkinäkymä& näkymä)
{
    const auto kenttä = *näkymä.Asettelu.Paikka(Palkkiosa::Infoteksti);
    const QRect tila(kenttä.Vasen + Kentän_reuna, 0, kenttä.Leveys() - 2 * Kentän_reuna, Infopalkin_korkeus);
    const bool valo = Jäsennä_infoteksti(näkymä.Infoteksti).Merkkivalo;
    näkymä.Kuvat.Piirrä(painter, valo ? Solu::Valo_palaa : Solu::Valo_sammuksissa,
                        näkymä.Asettelu.Paikka(Palkkiosa::Merkkivalo)->Vasen, 0);
    Piirrä_kenttä(painter, näkymä.Kuvat, kenttä.Vasen, kenttä.Oikea);

    painter.save();
    // The clip leaves two pixels over on both sides, so a glyph that hangs a little outside its
    // advance is not cut. The restore below lifts it again before the other parts are drawn.
    painter.setClipRect(tila.adjusted(-2, 0, 2, 0));
    int x = tila.left();
    // The fitting has measured nearly every stretch that is drawn, and each measuring shapes the text anew.
    std::vector<std::pair<Infojakso, int>> mitatut;
    // Stretches with the same text and the same three font marks are equally wide, so the colour
    // is left out of the comparison.
    const auto mittaa = [&mitatut](const Infojakso& jakso) {
        const auto sama = std::ranges::find_if(mitatut, [&](const auto& mitattu) {
            const Infojakso& j = mitattu.first;
            return j.Teksti == jakso.Teksti && j.Lihavoitu == jakso.Lihavoitu && j.Kursivoitu == jakso.Kursivoitu &&
                   j.Alleviivattu == jakso.Alleviivattu;
        });
        return sama != mitatut.end() ? sama->second : mitatut.emplace_back(jakso, Jakson_leveys(jakso)).second;
    };
    const auto sovitettu = Jäsennä_infoteksti(Sovita_infoteksti(näkymä.Infoteksti, tila.width(), mittaa));
    for (const auto& jakso : sovitettu.Jaksot) {
        Piirrä_jakso(painter, x, 19, jakso);
        x += mittaa(jakso);
    }
    painter.restore();
}

void Piirrä_numerolaatikko(QPainter& painter, const Palkkinäkymä& näkymä)
{
    Piirrä_kenttä(painter, näkymä.Kuvat, näkymä.Asettelu.Paikka(Palkkiosa::Edellinen)->Vasen - Kentän_reuna,
                  näkymä.Asettelu.Paikka(Palkkiosa::Seuraava)->Oikea + Kentän_reuna);
    Piirrä_pikkupainike(painter, näkymä, Palkkiosa::Edellinen, Solu::Edellinen, Solu::Edellinen_alhaalla);
    Piirrä_pikkupainike(painter, näkymä, Palkkiosa::Seuraava, Solu::Seuraava, Solu::Seuraava_alhaalla);

    const auto laatikko = *näkymä.Asettelu.Paikka(Palkkiosa::Harjoitusnumero);
    const auto& numero = näkymä.Numero;
    // Centres the number: in a box 40 wide that starts at 300, a number 24 wide starts at 308. An
    // empty number has no width, which puts the cursor in the middle.
    const int x = laatikko.Vasen + (laatikko.Leveys() - Jakson_leveys({numero.Harjoitusnumero})) / 2;
    Piirrä_jakso(painter, x, 20, {numero.Harjoitusnumero});
    if (numero.Kohdistin_näkyvissä && numero.Kohdistimen_paikka) {
        // The cursor stands after the text to its left. A position past the end gives the whole
        // number, so the cursor then stays at its end.
        const int kohdistin = x + Jakson_leveys({numero.Harjoitusnumero.left(*numero.Kohdistimen_paikka)});
        // The height is that of the font which Piirrä_jakso has just left in the painter.
        painter.fillRect(kohdistin, 21, 1, painter.fontMetrics().height() - 2, Qt::white);
    }
}

void Piirrä_edistyminen(QPainter& painter, const Palkkinäkymä& näkymä)
{
    const auto kenttä = *näkymä.Asettelu.Paikka(Palkkiosa::Edistyminen);
    Piirrä_kenttä(painter, näkymä.Kuvat, kenttä.Vasen, kenttä.Oikea);
    // One line for every second step, growing upwards from 34: step 5 draws at 34, 32 and 30, and
    // step 15 draws eight lines. Step 0 draws none, not even the lowest.
    for (int askel = 0; näkymä.Edistymisaskel > 0 && askel <= näkymä.Edistymisaskel; askel += 2)
        painter.fillRect(kenttä.Vasen + Kentän_reuna - 1, 34 - askel, 17, 1, Qt::green);
}

void Piirrä_infopalkki(QPainter& painter, const Palkkinäkymä& näkymä)
{
    const auto& kuvat = näkymä.Kuvat;
    const int leveys = näkymä.Asettelu.Leveys();
    kuvat.Venytä(painter, Solu::Erotin, 0, 0, leveys);
    kuvat.Piirrä(painter, Solu::Infon_vasen_pää, 0, 0);
    kuvat.Piirrä(painter, Solu::Infon_oikea_pää, leveys - Päädyn_leveys, 0);
    Piirrä_infoteksti(painter, näkymä);
    if (näkymä.Tila.Käytössä(Palkkiosa::Edistyminen))
        Piirrä_edistyminen(painter, näkymä);
    // The state makes elements for the parts below just when Alakoulu is off, and
    // Piirrä_numerolaatikko takes their places without asking, so the young pupils' bar must end
    // here.
    if (näkymä.Tila.Säännöt().Alakoulu)
        return;

    kuvat.Piirrä(painter, Solu::Välike, näkymä.Asettelu.Paikka(Palkkiosa::Infoteksti)->Oikea + 3, 0);
    Piirrä_pikkupainike(painter, näkymä, Palkkiosa::Erikoismerkit, Solu::Erikoismerkit, Solu::Erikoismerkit_alhaalla);
    if (näkymä.Testitila)
        Piirrä_pikkupainike(painter, näkymä, Palkkiosa::Tilakytkin, Solu::Testitila, Solu::Testitila_alhaalla);
    else
        Piirrä_pikkupainike(painter, näkymä, Palkkiosa::Tilakytkin, Solu::Harjoitustila, Solu::Harjoitustila_alhaalla);
    Piirrä_numerolaatikko(painter, näkymä);
}

} // namespace

void Piirrä_palkki(QPainter& painter, const Palkkinäkymä& näkymä)
{
    // Venytä reads this hint and keeps smooth and plain copies apart, so it is set before anything
    // is drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Piirrä_painikerivi(painter, näkymä);
    Piirrä_infopalkki(painter, näkymä);
}

void Piirrä_otsikkopalkki(QPainter& painter, const Palkkinäkymä& näkymä)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    näkymä.Kuvat.Venytä(painter, Solu::Otsikon_tausta, 0, 0, näkymä.Asettelu.Leveys());
    painter.drawPixmap(0, 6, näkymä.Kuvat.Logo());

    // The logical width counts, so a double-size logo takes no more room than a plain one. Without
    // a logo the title starts at 6.
    const int x = qRound(näkymä.Kuvat.Logo().deviceIndependentSize().width()) + 6;
    // With a logo 100 wide and the Tietoja button at 600, the title starts at 106 and has 488
    // pixels before it is elided.
    const int tila = näkymä.Asettelu.Paikka(Palkkiosa::Tietoja)->Vasen - x - 6;
    const QString otsikko = QFontMetrics(Palkin_fontti()).elidedText(näkymä.Otsikko, Qt::ElideRight, tila);
    // The shadow goes first, two pixels to the right and down, so that the title lies over it.
    if (näkymä.Tila.Säännöt().Otsikon_varjo)
        Piirrä_jakso(painter, x + 2, 14, {otsikko, QColor(0, 0, 0, 70)});
    Piirrä_jakso(painter, x, 12, {otsikko});

    Piirrä_pikkupainike(painter, näkymä, Palkkiosa::Tietoja, Solu::Tietoja, Solu::Tietoja_alhaalla);
    Piirrä_pikkupainike(painter, näkymä, Palkkiosa::Pienennä, Solu::Pienennä, Solu::Pienennä_alhaalla);
    Piirrä_pikkupainike(painter, näkymä, Palkkiosa::Sulje, Solu::Sulje, Solu::Sulje_alhaalla);
}

} // namespace orvi
