/*
 * Turns the numbered fields of the exercise text into gaps and gives each its first content.
 * `Muodosta_aukkotaulukko` must run first: it records the gaps, returns other fields to plain text
 * and fixes the gap order. `Täytä_aukot` then walks that order and writes numbers, alternatives or
 * blank filler, changing the text's length as it goes. Each gap record keeps the field's original
 * format, from which `Aukon_muotoilu` derives the look of an open gap. The remaining functions
 * also serve later, when answers are checked and hints shown.
 */
#include "exercises/gapfill/engine/gap_setup.h"

#include "exercises/gapfill/engine/options.h"
#include "exercises/gapfill/engine/words.h"
#include "platform/base/numbers.h"
#include "platform/richtext/document.h"
#include "platform/richtext/fields.h"

#include <QFontMetricsF>
#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvi {

namespace {

using enum Aukkotyyppi;

/// Line spacing, in per cent, that leaves room for hint boxes.
constexpr int Vihjerivin_väli = 190;

// Mixed and production exercises take every item that is not skipped. Elsewhere the item must
// serve the exercise's type, extra items count only in picking, and a model answer of "_" makes a
// gap only for `Valinta1`.
bool Aukoksi(const Tehtäväkohta& kohta, const Aukkoajo& ajo)
{
    const Aukkotyyppi tyyppi = ajo.Tyyppi();
    if (kohta.Ohita)
        return false;
    if (tyyppi == Sekalainen || tyyppi == Tuottaminen)
        return true;
    const bool piilossa = kohta.Lisäkohta_1 && !ajo.Kuvaus.Poiminta();
    return kohta.Palvelee(tyyppi) && !piilossa && (kohta.Mallivastaus() != "_" || tyyppi == Valinta1);
}

/// The format of the text round a field, in the field's own font.
QTextCharFormat Tavallinen_muotoilu(const Aukkoteksti& teksti, Tekstiväli väli)
{
    const bool tilaa_perässä = väli.Loppu < teksti.Tekstin_pituus();
    // The character after the field sets the example, or the one before it when the field ends the
    // text.
    const QTextCharFormat ympäristö = teksti.Muotoilu_kohdassa(tilaa_perässä ? väli.Loppu : väli.Alku - 1);
    QTextCharFormat muotoilu = teksti.Muotoilu_kohdassa(väli.Alku);
    muotoilu.clearForeground();
    muotoilu.setFontWeight(QFont::Normal);
    muotoilu.setFontItalic(ympäristö.fontItalic());
    // A neighbour that is itself a field may be underlined just for that, so its underline is not
    // taken over.
    muotoilu.setFontUnderline(ympäristö.fontUnderline() && !fieldOfFormat(ympäristö));
    muotoilu.setBackground(ympäristö.background());
    return muotoilu;
}

// The record is replaced whole, so members not named here fall back to their defaults. The
// original format and the text on either side are stored now, before colours, fillers and labels
// change them.
void Tee_aukko(Aukkoteksti& teksti, int numero, Tekstiväli väli, const Aukkoajo& ajo)
{
    const Tehtäväkohta& kohta = ajo.Tehtävä.Kohta(numero);
    Aukkotietue& aukko = teksti.Aukko(numero);
    aukko = {.Ei_aukko = false,
             .Kohta = numero,
             .Tyyppi = Hae_aukon_vastaustyyppi(ajo.Tyyppi(), kohta),
             .Aukon_alku = väli.Alku,
             .Aukon_loppu = väli.Loppu,
             .Lähdejakso = Hae_segmentti_kohdasta(teksti.Lähdejaksot(), väli.Alku),
             .Muotoilu = teksti.Muotoilu_kohdassa(väli.Alku),
             .Teksti_ennen = teksti.Teksti({std::max(0, väli.Alku - kohta.Konteksti_ennen), väli.Alku}),
             .Teksti_jälkeen = teksti.Teksti({väli.Loppu, väli.Loppu + std::max(0, kohta.Konteksti_jälkeen)})};

    QTextCharFormat muotoilu = Aukon_muotoilu(aukko, ajo);
    // The dots replace the plain underline that `Aukon_muotoilu` sets. Hidden gaps are left out,
    // as the line would give them away.
    if (!ajo.Kuvaus.Piilotetut_aukot())
        muotoilu.setUnderlineStyle(aukko.Tyyppi == Valinta1 ? QTextCharFormat::NoUnderline : QTextCharFormat::DotLine);
    teksti.Valitse(väli).setCharFormat(muotoilu);
}

QTextCharFormat Numeron_muotoilu(const Aukkotietue& aukko)
{
    QTextCharFormat muotoilu = aukko.Muotoilu;
    muotoilu.clearForeground();
    muotoilu.setFontWeight(QFont::Normal);
    muotoilu.setFontItalic(false);
    muotoilu.setFontUnderline(false);
    return muotoilu;
}

void Numeroi(Aukkoteksti& teksti, int aukko, int numero)
{
    const QString lappu = QString(" (%1)").arg(numero) + NBSP_merkki + NBSP_merkki;
    teksti.Lisää(teksti.Aukko(aukko).Aukon_alku, lappu, Numeron_muotoilu(teksti.Aukko(aukko)));
    // `Siirrä_numero` later finds the label by this length, counted back from the gap's start.
    // Number 3 gives 6 characters: space, brackets, digit and two no-break spaces.
    teksti.Aukko(aukko).Numeron_pituus = sizeOf(lappu);
}

/// An alternative padded with no-break spaces on both sides to `leveys` widths of an "m" of its font.
QString Levennetty(const QString& vaihtoehto, const QFont& fontti, double leveys)
{
    const QFontMetricsF mitat(fontti);
    const double puuttuu = leveys * mitat.horizontalAdvance(u'm') - mitat.horizontalAdvance(vaihtoehto);
    // Rounded up, so the width is reached at least. If 30 units are missing and a no-break space
    // takes 4, 8 are added, 4 on each side; of an odd number the right side gets one more. An
    // alternative that is already wide enough stays as it is.
    const int tilat = puuttuu > 0 ? int(std::ceil(puuttuu / mitat.horizontalAdvance(NBSP_merkki))) : 0;
    return QString(tilat / 2, NBSP_merkki) + vaihtoehto + QString(tilat - tilat / 2, NBSP_merkki);
}

/// Writes the wrong options round the gap: lettered lines in the literature workbook, else "(x / y)".
void Kirjoita_vaihtoehdot_tekstiin(Aukkoteksti& teksti, int aukko, const Aukkoajo& ajo, Random& random)
{
    const bool riveinä = ajo.Säännöt.Kirjallisuus;
    const auto järjestys = Järjestä_tekstiin(ajo.Tehtävä.Kohta(aukko), !riveinä, random);
    // With no wrong option to show, the gap keeps its field's text and no brackets are written.
    if (järjestys.size() < 2)
        return;

    const int lohkon_alku = teksti.Aukko(aukko).Aukon_alku;
    const QTextCharFormat muotoilu = teksti.Muotoilu_kohdassa(lohkon_alku);
    // Measured as the layout will: in the field's font over the text's own.
    const QFont fontti = muotoilu.font().resolve(teksti.Asiakirja().defaultFont());
    // A block whose width stays behind its answer is kept on one line, where that width stays whole.
    const QString erotin = riveinä                            ? QString("\n")
                           : ajo.Säännöt.Valinnan_tila_säilyy ? NBSP_merkki + QString("/") + NBSP_merkki
                                                              : QString(" / ");
    // The block is first put together as one string, with each alternative's span counted from its
    // start. Blue before a right answer red, unpadded, gives blue at 2–6, red at 9–12 and a length
    // of 15, so 9 characters go before the gap and 3 after it.
    QString lohko = riveinä ? QString() : NBSP_merkki + QString("(");
    std::vector<Tekstiväli> välit;
    Tekstiväli oikea;
    for (int paikka = 0; paikka < sizeOf(järjestys); ++paikka) {
        if (paikka > 0)
            lohko += erotin;
        if (riveinä)
            lohko += Vaihtoehdon_kirjain(paikka);
        const int alku = sizeOf(lohko);
        // `Numero` 0 marks the right alternative, whose wording comes from the text itself and not
        // from the option list.
        const QString vaihtoehto =
            järjestys[paikka].Numero == 0 ? teksti.Nykyinen_teksti(aukko) : järjestys[paikka].Teksti;
        lohko += riveinä ? vaihtoehto : Levennetty(vaihtoehto, fontti, ajo.Säännöt.Valinnan_leveys);
        välit.push_back({alku, sizeOf(lohko)});
        if (järjestys[paikka].Numero == 0)
            oikea = välit.back();
    }
    if (!riveinä)
        lohko += QString(") ") + NBSP_merkki;

    // The gap is the right alternative's field, padded as the others are; the answer taken writes its own text.
    if (const QString leveä = lohko.mid(oikea.Alku, oikea.Pituus()); leveä != teksti.Nykyinen_teksti(aukko))
        teksti.Kirjoita_aukkoon(aukko, leveä, muotoilu);
    // The part after the gap goes in before the part in front of it. `lohkon_alku` then remains
    // the start of the whole block, and the spans below can be added to it.
    teksti.Lisää(teksti.Aukko(aukko).Aukon_loppu, lohko.mid(oikea.Loppu), muotoilu);
    teksti.Lisää(lohkon_alku, lohko.left(oikea.Alku), muotoilu);
    teksti.Aukko(aukko).Vaihtoehdot_ennen = oikea.Alku;
    teksti.Aukko(aukko).Vaihtoehdot_jälkeen = sizeOf(lohko) - oikea.Loppu;
    // Only the wrong options are added as entries of their own; the right one is the gap. With the
    // block at 40, the span 2–6 becomes 42–46.
    for (size_t i = 0; i < järjestys.size(); ++i)
        if (järjestys[i].Numero != 0)
            teksti.Lisää_aukko(aukko, järjestys[i].Numero, {lohkon_alku + välit[i].Alku, lohkon_alku + välit[i].Loppu});
}

QString Alkusisältö(const Aukkotietue& aukko, const Aukkoajo& ajo, const Sanamitta& mitta)
{
    if (ajo.Kuvaus.Sijoittelu())
        return {};
    if (Vapaamuotoinen(aukko.Tyyppi)) {
        // An answer is framed by its first and last character, which the pupil cannot delete.
        const QString tallennettu = ajo.Tulkintavastaukset.value(aukko.Kohdan_numero - 1);
        // A saved answer must bring both framing characters, so one shorter than 2 is replaced by
        // blank filler, as is one that is missing from the list. Free types other than `Vapaa`
        // start blank.
        const bool kelpaa = aukko.Tyyppi == Vapaa && tallennettu.size() >= 2;
        return kelpaa ? tallennettu : QString(Vapaan_aukon_pituus, NBSP_merkki);
    }
    const QString täyte = Muodosta_aukon_täyte(ajo.Tehtävä, aukko.Tyyppi, mitta);
    // The no-break space at each end is the frame that the caret stays within;
    // `Käsittele_väärä_vastaus` writes the same frame round a marked answer. `Valinta2` goes
    // without it.
    return aukko.Tyyppi == Valinta2 ? täyte : NBSP_merkki + täyte + NBSP_merkki;
}

void Tee_tilaa_vihjeille(Aukkoteksti& teksti, const Aukkoajo& ajo)
{
    QTextBlockFormat väljä;
    väljä.setLineHeight(Vihjerivin_väli, QTextBlockFormat::ProportionalHeight);
    for (const int numero : teksti.Aukkojärjestys()) {
        Aukkotietue aukko = teksti.Aukko(numero);
        // Changes a copy, not the stored gap. In the box forms an open gap has no hint, so the
        // question is put as if it were solved: room is kept now for a hint that appears only
        // then.
        aukko.Ratkaistu = ajo.Kuvaus.Laatikot();
        // Spacing by paragraph would show where the hidden gaps are.
        const Tekstiväli väli =
            ajo.Kuvaus.Piilotetut_aukot() ? Tekstiväli{teksti.Rungon_alku(), teksti.Tekstin_pituus()} : aukko.Väli();
        if (!Vihjelaatikon_teksti(aukko, ajo).isEmpty())
            teksti.Valitse(väli).mergeBlockFormat(väljä);
    }
}

} // namespace

void Muodosta_aukkotaulukko(Aukkoteksti& teksti, const Aukkoajo& ajo)
{
    std::vector<Tekstiväli> paikkamerkit;
    // The list of fields is taken before the loop removes them. A field whose number matches no
    // item is left untouched.
    for (const Field& kenttä : fields(teksti.Asiakirja())) {
        if (kenttä.number < 1 || kenttä.number > ajo.Tehtävä.Kohtien_määrä())
            continue;
        const Tekstiväli väli{kenttä.start, kenttä.end};
        removeField(teksti.Asiakirja(), kenttä.number);
        if (Aukoksi(ajo.Tehtävä.Kohta(kenttä.number), ajo))
            Tee_aukko(teksti, kenttä.number, väli, ajo);
        else if (const QString sisältö = teksti.Teksti(väli); sisältö == "_" || sisältö == "/")
            paikkamerkit.push_back(väli);
        else
            teksti.Valitse(väli).setCharFormat(Tavallinen_muotoilu(teksti, väli));
    }
    teksti.Muodosta_aukkojärjestys();
    // Deleted only now and from the last to the first, so that the spans still waiting stay valid.
    // With signs at 10 and 30, deleting the one at 10 first would move the other to 29.
    std::for_each(paikkamerkit.rbegin(), paikkamerkit.rend(), [&](Tekstiväli väli) { teksti.Poista(väli); });
}

void Täytä_aukot(Aukkoteksti& teksti, const Aukkoajo& ajo, const Sanamitta& mitta, Random& random)
{
    Tee_tilaa_vihjeille(teksti, ajo);
    // In the box forms the gaps keep the text of their fields; only the line spacing has been set.
    if (ajo.Kuvaus.Laatikot())
        return;

    // Each gap's filler is worked out from the same answers, so each text is measured once.
    std::map<QString, double> mitatut;
    const Sanamitta kerran = [&](const QString& sana) {
        const auto [mitattu, uusi] = mitatut.try_emplace(sana);
        if (uusi)
            mitattu->second = mitta(sana);
        return mitattu->second;
    };
    int numero = 0;
    for (const int aukko : teksti.Aukkojärjestys()) {
        const Aukkotyyppi tyyppi = teksti.Aukko(aukko).Tyyppi;
        // The counter goes up only for gaps that get a label, so the numbers shown run without
        // holes even when other types lie between.
        if (ajo.Numeroidaan(tyyppi) && tyyppi != Muunnos && !ajo.Kuvaus.Sijoittelu())
            Numeroi(teksti, aukko, ++numero);
        if (tyyppi == Valinta1) {
            Kirjoita_vaihtoehdot_tekstiin(teksti, aukko, ajo, random);
            continue;
        }
        Aukkotietue& tietue = teksti.Aukko(aukko);
        // Kept in the record as well as written, because `Tarkista_vastaus` puts it back when the
        // pupil leaves the gap empty. It is worked out before writing, from the type and the saved
        // answers.
        tietue.Palautusteksti = Alkusisältö(tietue, ajo, kerran);
        teksti.Kirjoita_aukkoon(aukko, tietue.Palautusteksti, Aukon_muotoilu(tietue, ajo));
        if (ajo.Kuvaus.Sijoittelu())
            Korjaa_iso_alkukirjain(teksti, aukko, ajo.Tehtävä.Kohta(aukko), true);
    }
}

// The filler depends on the type, not on the single gap, so its width does not tell how long that
// gap's answer is. With no answer to measure the average stays 0 and the filler is empty.
QString Muodosta_aukon_täyte(const Aukkotehtävätietue& tehtävä, Aukkotyyppi tyyppi, const Sanamitta& mitta)
{
    int keskiarvo = 0;
    int mitattuja = 0;
    for (const Tehtäväkohta& kohta : tehtävä.Tehtäväkohdat) {
        if (kohta.Lisäkohta_1 || !kohta.Palvelee(tyyppi) || kohta.Mallivastaus().isEmpty())
            continue;
        // A running average, rounded at each step, so the order of the items can change the
        // result. Widths 30, 41 and 50 give 30, then 36, then 41, although their plain average is
        // nearer 40.
        keskiarvo = roundToEven((mitta(kohta.Mallivastaus().trimmed()) + keskiarvo * mitattuja) / (mitattuja + 1));
        ++mitattuja;
    }
    // At least 1, since the average is divided by it. An average of 41 with a no-break space of 4
    // gives 10.75 after the added half, and so 11 characters.
    const double täytemerkki = std::max(1, roundToEven(mitta(NBSP_merkki)));
    return {roundToEven(keskiarvo / täytemerkki + 0.5), NBSP_merkki};
}

// Starts from the stored original on each call, so repeated use does not pile up changes. A hidden
// gap loses underline and colour but keeps its weight; any other gets the colour of an open gap
// and normal weight.
QTextCharFormat Aukon_muotoilu(const Aukkotietue& aukko, const Aukkoajo& ajo)
{
    QTextCharFormat muotoilu = aukko.Muotoilu;
    const bool piilossa = ajo.Kuvaus.Piilotetut_aukot();
    muotoilu.setFontUnderline(!piilossa);
    if (piilossa) {
        muotoilu.clearForeground();
    } else {
        muotoilu.setForeground(ajo.Värit.Valinnan_väri);
        muotoilu.setFontWeight(QFont::Normal);
    }
    return muotoilu;
}

void Korjaa_iso_alkukirjain(Aukkoteksti& teksti, int aukko, const Tehtäväkohta& kohta, bool piiloon)
{
    Aukkotietue& tietue = teksti.Aukko(aukko);
    // The flag is cleared before the early returns, so a capital is given back at most once for
    // each time it was hidden.
    const bool oli_piilossa = std::exchange(tietue.Korjaa_alkukirjain, false);
    if (kohta.Laatikkoavaimet.isEmpty() || kohta.Laatikkoavain() == "*" || !Päättää_virkkeen(kohta.Mallivastaus()))
        return;
    const QString koko = teksti.Teksti();
    // Searched for afresh on each call, because the text may have shifted since the letter was
    // lowered.
    const std::optional<int> kirjain = Seuraava_alkukirjain(koko, tietue.Aukon_alku);
    if (!kirjain)
        return;
    // A capital after the gap would show that a sentence ends there. A "T" becomes "t" and the
    // flag remembers it; a letter that was small already leaves the flag unset, so the later call
    // does not raise it.
    if (piiloon && koko[*kirjain].isUpper()) {
        teksti.Vaihda_merkki(*kirjain, koko[*kirjain].toLower());
        tietue.Korjaa_alkukirjain = true;
    } else if (!piiloon && oli_piilossa) {
        teksti.Vaihda_merkki(*kirjain, koko[*kirjain].toUpper());
    }
}

QString Vihjelaatikon_teksti(const Aukkotietue& aukko, const Aukkoajo& ajo)
{
    // Once a gap is solved, the pupil's setting decides; while it is open, the hint is held back
    // only in the box forms. An empty result means that no hint box is due.
    const bool piilossa = aukko.Ratkaistu ? ajo.Asetukset.Vihjeen_piilotus : ajo.Kuvaus.Laatikot();
    if (aukko.Ei_aukko || piilossa || aukko.Tyyppi == Aukko2)
        return {};
    return ajo.Tehtävä.Kohta(aukko.Kohta).Tyypin_vihje(aukko.Tyyppi);
}

} // namespace orvi
