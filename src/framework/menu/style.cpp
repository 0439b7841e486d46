/*
 * Completes a menu style after `Lue_valikkotyyli` has read its lines, keeping the colours, font
 * names and sizes that are already set. Backgrounds are settled before texts, because several text
 * colours are computed from them. Within each step later defaults build on earlier ones, so the
 * order of the lines matters.
 */
#include "framework/menu/style.h"

#include "platform/ui/colours.h"

namespace orvi {

namespace {

/// A colour is light when its number (red + 256 green + 65536 blue) is above this.
constexpr int Vaaleuden_raja = 8290688;

void Täydennä(QColor& väri, QColor oletus)
{
    if (!väri.isValid())
        väri = oletus;
}

/// A colour that stands out from the given one: darker than a light one, lighter than a dark one.
QColor Erottuva(QColor väri, double osuus)
{
    // Blue weighs most in the number, so pure yellow, 65535, counts as dark. Among greys 126 is
    // dark and 127 light.
    return toBgr(väri) > Vaaleuden_raja ? Tummenna(väri, osuus) : Vaalenna(väri, osuus);
}

/// A light colour made lighter still, a dark one darker.
QColor Jyrkempi(QColor väri, double osuus)
{
    return toBgr(väri) >= Vaaleuden_raja ? Vaalenna(väri, osuus) : Tummenna(väri, osuus);
}

void Täydennä_tasosävyt(std::array<QColor, 3>& värit, double sävyero)
{
    Täydennä(värit[1], Tummenna(värit[0], sävyero));
    // Two steps compounded: a difference of 0.1 gives 0.19. Both shades start from class 0, so a
    // class 1 set in the file does not affect class 2.
    Täydennä(värit[2], Tummenna(värit[0], 1 - (1 - sävyero) * (1 - sävyero)));
}

void Täydennä_taustat(Valikkotyyli& t, double sävyero)
{
    Täydennä(t.ValikkoColor, {220, 220, 220});
    Täydennä(t.PassiiviValikkoColor, {210, 210, 210});
    Täydennä(t.AktiiviValikkoColor, Erottuva(t.ValikkoColor, 0.75));
    Täydennä(t.HarjoitusColor[0], Vaalenna(t.ValikkoColor, 0.4));
    Täydennä(t.ValintaColor, t.AktiiviValikkoColor);

    // Copied only once all three are filled in, since the mixes below need valid colours.
    const QColor a = t.AktiiviValikkoColor, q = t.PassiiviValikkoColor, e = t.HarjoitusColor[0];
    // With greys of 60 and 210 this gives 135.
    const int harmaa = ((a.red() + q.red()) / 2 + (a.green() + q.green()) / 2 + (a.blue() + q.blue()) / 2) / 3;
    Täydennä(t.PassiiviAktiiviColor, {harmaa, harmaa, harmaa});
    // Four parts passive background to one part exercise colour: 210 and 235 give 215.
    Täydennä(t.PassiiviHarjoitusColor[0],
             {(4 * q.red() + e.red()) / 5, (4 * q.green() + e.green()) / 5, (4 * q.blue() + e.blue()) / 5});
    Täydennä_tasosävyt(t.HarjoitusColor, sävyero);
    Täydennä_tasosävyt(t.PassiiviHarjoitusColor, sävyero);
}

void Peri_fontti(Valikkofontti& fontti, const QString& nimi, double koko)
{
    if (fontti.FontName.isEmpty())
        fontti.FontName = nimi;
    // -1 marks a size left unset.
    if (fontti.FontSize == -1)
        fontti.FontSize = koko;
}

void Täydennä_tekstit(Valikkotyyli& t)
{
    Peri_fontti(t.ValikkoTxt, "Arial", 8);
    for (auto* fontti : {&t.PassiiviValikkoTxt, &t.AktiiviValikkoTxt}) {
        Peri_fontti(*fontti, t.ValikkoTxt.FontName, t.ValikkoTxt.FontSize);
        // Flags only add up: a bold menu font makes these two bold whatever they say themselves.
        fontti->FontBold |= t.ValikkoTxt.FontBold;
        fontti->FontItalic |= t.ValikkoTxt.FontItalic;
        fontti->FontUnderline |= t.ValikkoTxt.FontUnderline;
    }
    Peri_fontti(t.HarjoitusTxt, t.ValikkoTxt.FontName, t.ValikkoTxt.FontSize);
    // The name follows the exercise font but the size follows the menu font of the same state.
    Peri_fontti(t.AktiiviHarjoitusTxt, t.HarjoitusTxt.FontName, t.AktiiviValikkoTxt.FontSize);
    Peri_fontti(t.PassiiviHarjoitusTxt, t.HarjoitusTxt.FontName, t.PassiiviValikkoTxt.FontSize);

    Täydennä(t.PassiiviValikkoTxt.FontColor, Erottuva(t.PassiiviValikkoColor, 0.25));
    Täydennä(t.HarjoitusTxt.FontColor, Jyrkempi(t.ValikkoColor, 0.8));
    Täydennä(t.AktiiviHarjoitusTxt.FontColor, t.AktiiviValikkoTxt.FontColor);
    // Needs the exercise text colour settled two lines above.
    Täydennä(t.PassiiviHarjoitusTxt.FontColor, Jyrkempi(t.HarjoitusTxt.FontColor, 0.3));
}

} // namespace

Valikkotyyli Jäsennä_valikkotyyli(const QStringList& rivit, bool kiinteät_marginaalit, const QString& polku)
{
    auto [tyyli, sävyero] = Lue_valikkotyyli(rivit, polku);
    // Replaces any margins read from the lines.
    if (kiinteät_marginaalit)
        tyyli.Marginaali = {6, 4, 6, 4};
    Täydennä_taustat(tyyli, sävyero);
    Täydennä_tekstit(tyyli);
    return tyyli;
}

} // namespace orvi
