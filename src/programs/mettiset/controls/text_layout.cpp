/*
 * Places words in a box by measuring them in a font, and finds the word at a point.
 * `Asettele_teksti` picks the font size by print mode, remeasuring after each step down, and
 * returns positions together with the size they hold for. `Sana_kohdassa` measures again in that
 * size, so it needs the same font name and measurer as the layout.
 */
#include "programs/mettiset/controls/text_layout.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QPointF>
#include <QStringList>

namespace orvi {

std::vector<QString> Tekstin_sanat(const QString& teksti)
{
    // Splitting an empty text would give one empty word instead of none.
    if (teksti.isEmpty())
        return {};
    const QStringList osat = teksti.split(u' ');
    return {osat.begin(), osat.end()};
}

QFont Tekstin_fontti(const QString& nimi, double koko)
{
    QFont fontti(nimi);
    // Qt wants a point size above zero, and a layout not yet made has size 0.
    fontti.setPointSizeF(std::max(1.0, koko));
    return fontti;
}

namespace {

// Keeps references to the font name and measurer, so it must not outlive them. Changing `koko`
// affects the next measurement, which is what the shrinking loops rely on.
class Mittari {
public:
    Mittari(const QString& nimi, const TextMeasurer& mittaa) : m_nimi(nimi), m_mittaa(mittaa) {}

    double koko = 0;

    QSizeF Mitta(const QString& teksti) const
    {
        return QSizeF(m_mittaa(teksti, Tekstin_fontti(m_nimi, koko), 0)) * twipsPerPixel;
    }
    double Leveys(const QString& teksti) const { return Mitta(teksti).width(); }
    double Korkeus(const QString& teksti) const { return Mitta(teksti).height(); }

private:
    const QString& m_nimi;
    const TextMeasurer& m_mittaa;
};

std::vector<Sanan_paikka> Rivitä(const std::vector<QString>& sanat, const Tekstin_asetukset& a, double W,
                                 const Mittari& mittari)
{
    std::vector<Sanan_paikka> paikat;
    int x = a.LeftMargin, y = a.TopMargin;
    const double rivi = mittari.Korkeus(QStringLiteral("ÄyjÅ"));
    for (const QString& sana : sanat) {
        // Also the first word of a line: one wider than the line starts a line of its own.
        if (W - a.RightMargin < mittari.Leveys(sana) + x) {
            y = roundToEven(y + rivi);
            x = a.LeftMargin;
        }
        paikat.push_back({sana, x, y});
        // The step includes a space, but the fit test above doesn't. With a left margin of 100,
        // words 400 wide, spaces of 50 and a line of 1000, the second word starts at 550 and fits
        // by ending at 950; the third would start at 1000 and wraps.
        x = roundToEven(x + mittari.Leveys(sana + u' '));
    }
    return paikat;
}

// Longest by characters, not by measured width; the first wins a tie. The static empty string
// keeps the returned reference valid for an empty list.
const QString& Pisin(const std::vector<QString>& sanat)
{
    static const QString& tyhjä = *new QString;
    const QString* pisin = &tyhjä;
    for (const QString& sana : sanat)
        if (sana.size() > pisin->size())
            pisin = &sana;
    return *pisin;
}

} // namespace

Tekstin_asettelu Asettele_teksti(const std::vector<QString>& sanat, const Tekstin_asetukset& a, QSizeF koko,
                                 const TextMeasurer& mittaa)
{
    Mittari mittari(a.FontName, mittaa);
    Tekstin_asettelu tulos;
    const double W = koko.width();
    const double pienin = std::max(1.0, a.MinFontSize);
    const auto pienennä = [&](double askel) {
        // The last step is cut short at the minimum: from 6.5 with a minimum of 6 it lands on 6,
        // which ends the loops.
        mittari.koko = std::max(pienin, mittari.koko - askel);
        tulos.uusi_FontSize = mittari.koko;
    };
    switch (a.PrintMode) {
    case 1:
        mittari.koko = a.MaxFontSize;
        // First shrinks until the longest word fits the line; the loop below then wraps and
        // shrinks until the last row ends above the bottom margin. Each pass wraps anew, so the
        // positions match the final size.
        while (mittari.koko > pienin && W - a.LeftMargin - a.RightMargin < mittari.Leveys(Pisin(sanat)))
            pienennä(1);
        for (;;) {
            tulos.sanat = Rivitä(sanat, a, W, mittari);
            const double loppu = tulos.sanat.empty() ? a.TopMargin : tulos.sanat.back().y;
            if (mittari.koko <= pienin ||
                koko.height() - a.BottomMargin > mittari.Korkeus(QStringLiteral("Åyj")) + loppu)
                break;
            pienennä(1);
        }
        break;
    case 2: {
        const int A = roundToEven(W - a.LeftMargin - a.RightMargin);
        mittari.koko = a.MaxFontSize;
        for (;;) {
            tulos.sanat.clear();
            int x = a.LeftMargin, B = 0;
            for (std::size_t i = 0; i < sanat.size(); ++i) {
                tulos.sanat.push_back({sanat[i], x, a.TopMargin});
                x = roundToEven(x + mittari.Leveys(sanat[i] + u' '));
                // The last word counts without a space, so a trailing gap can't force a smaller
                // size.
                B = roundToEven(B + mittari.Leveys(i + 1 < sanat.size() ? sanat[i] + u' ' : sanat[i]));
            }
            if (A >= B || mittari.koko <= pienin)
                break;
            pienennä(2);
        }
        break;
    }
    default:
        mittari.koko = a.FontSize;
        tulos.sanat = Rivitä(sanat, a, W, mittari);
    }
    tulos.koko = mittari.koko;
    return tulos;
}

QString Sana_kohdassa(const Tekstin_asettelu& asettelu, const QString& fontti, QPointF kohta,
                      const TextMeasurer& mittaa)
{
    Mittari mittari(fontti, mittaa);
    mittari.koko = asettelu.koko;
    for (const Sanan_paikka& paikka : asettelu.sanat) {
        const QSizeF koko = mittari.Mitta(paikka.sana);
        // The right and bottom edges are left out, and the space after a word belongs to no word.
        if (kohta.x() >= paikka.x && kohta.x() < paikka.x + koko.width() && kohta.y() >= paikka.y &&
            kohta.y() < paikka.y + koko.height())
            return paikka.sana;
    }
    return {};
}

} // namespace orvi
