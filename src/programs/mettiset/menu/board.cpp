/*
 * Computes where the exercise buttons and the track between them lie on a section's board, and
 * builds the hover texts of exercises and sections. Nothing here keeps state: the layout follows
 * from the area's size alone, so a board has to ask for a new one after each resize.
 */
#include "programs/mettiset/menu/board.h"

#include "framework/toolbar/info_text.h"
#include "platform/base/numbers.h"

namespace orvi {

// The buttons are stored from index 0, so segment k joins indexes k - 2 and k - 1. The access is
// checked: k = 1 or k = 21 throws std::out_of_range.
QLine Jaksovalikon_asettelu::Polun_osa(int k) const
{
    const auto keski = [](const QRect& r) {
        return QPoint(roundToEven(r.left() + r.width() / 2.0), roundToEven(r.top() + r.height() / 2.0));
    };
    return {keski(napit.at(k - 2)), keski(napit.at(k - 1))};
}

Jaksovalikon_asettelu Asettele_jaksovalikko(QSize alue)
{
    Jaksovalikon_asettelu asettelu;
    const int W = roundToEven(alue.width() / 8.0), H = roundToEven(alue.height() / 8.0);
    asettelu.nappi = {W, H};
    asettelu.viivan_leveys = std::max(1, roundToEven(W * 0.05));
    // Neighbours lie 1.3 button sizes apart, corner to corner. An area of 1024 x 640 gives W 128,
    // H 80, U 166, V 104, x0 -128 and y0 -26, which puts button 1 at (38, 26), button 6 at (868,
    // 26) and button 16 at (38, 546).
    const int U = roundToEven(W * 1.3), V = roundToEven(H * 1.3);
    const int x0 = roundToEven(-U / 1.3), y0 = roundToEven(-V / 4.0);
    for (int k = 1; k <= Kohtia_jaksossa; ++k) {
        double x, y;
        if (k <= 6) {
            x = x0 + k * U;
            y = y0 + 0.5 * V;
        } else if (k <= 10) {
            x = x0 + 6 * U;
            y = y0 + (k - 5.5) * V;
        } else if (k <= 16) {
            x = x0 + (17 - k) * U;
            y = y0 + 5.5 * V;
        } else {
            // The left column counts upwards: 17 shares its row with 10, and 20 shares its row
            // with 7.
            x = x0 + U;
            y = y0 + (21.5 - k) * V;
        }
        asettelu.napit[k - 1] = QRect(roundToEven(x), roundToEven(y), W, H);
    }
    return asettelu;
}

QString Harjoituksen_infoteksti(const Luokkaharjoitus& harjoitus, std::optional<int> tulos,
                                const Arvosteluasteikko& asteikko)
{
    const QString arvosana = Näytettävä_arvosana(asteikko, tulos);
    QString tyyppi = harjoitus.Tyyppinimi;
    tyyppi.replace(QStringLiteral("L/K y"), QStringLiteral("Y"));
    const QString tavallinen = Muodosta_koodietuliite(u'n', 0);
    return tavallinen + "Harjoitus: " + Muodosta_koodietuliite(u'K', 4) + u'¤' + harjoitus.Nimi + u'¤' + tavallinen +
           "   Tyyppi: " + Muodosta_koodietuliite(u'o', 4) + tyyppi + tavallinen +
           "   Arvosana: " + Muodosta_koodietuliite(u'v', 4) + arvosana;
}

QString Jakson_infoteksti(int jakso, int tehdyt, const QString& arvosana)
{
    const QString tavallinen = Muodosta_koodietuliite(u'n', 0);
    QString teksti =
        tavallinen + "Valikko: " + Muodosta_koodietuliite(u'o', 4) + u'¤' + "Jakso " + QString::number(jakso) + u'¤';
    // Returns before the grade and the count, so tehdyt and arvosana have no effect for this
    // section.
    if (jakso == 8)
        return teksti + "   Siirry sanakokeisiin";
    // An untried section has no grade, as an undone exercise on its board has none: "0" would read as a failure.
    const QString osa = tehdyt <= 0 ? QStringLiteral("-") : arvosana;
    return teksti + tavallinen + "   Arvosana: " + Muodosta_koodietuliite(u'v', 4) + osa + tavallinen +
           "   Tehty: " + Muodosta_koodietuliite(u'v', 4) + QString::number(tehdyt) + tavallinen + " / 20 harjoitusta.";
}

} // namespace orvi
