/*
 * Works out how one pupil's menu rows look and what the info bar says of them. `Rivien_ulkoasut`
 * walks a menu's rows from 1, looks up the exercise of each exercise row, lets
 * `Harjoituksen_ulkoasu` choose its mark and result, and colours the row last, since the colours
 * depend on selection, exercise part and level class. `Siirrä_korostus` later recolours rows of
 * that same list without reading any results again. Exercise scores pass through `Tulos`, so rows
 * and info bar agree on the rounding.
 */
#include "framework/menu/rows.h"

#include "framework/scoring/feedback_text.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace orvi {

namespace {

constexpr int Hyvän_tuloksen_raja = 90;
constexpr int Pätkän_prosentit = 20;

/// Each row of these types has a result of its own.
bool Moniosainen(const QString& tyyppinimi)
{
    return tyyppinimi == "Tripla" || tyyppinimi == "Tarina" || tyyppinimi == "Dialogi";
}

QString Ilman_numeroa(const QString& nimi)
{
    // "12 Verbit" becomes "Verbit". In a name without a space `indexOf` gives -1, so `mid(0)`
    // keeps the whole name.
    return leadingNumber(nimi) > 0 ? nimi.mid(nimi.indexOf(u' ') + 1) : nimi;
}

Tulospalkki Palkki(int tulos, bool pätkitty)
{
    // Integer division drops to a full segment: 59 becomes 40 with two pieces, 19 becomes 0, and
    // 90 becomes 80. Only 91 and above fill the bar, as 100 with five pieces.
    if (pätkitty)
        tulos = tulos > Hyvän_tuloksen_raja ? 100 : tulos / Pätkän_prosentit * Pätkän_prosentit;
    // The colour is judged after the rounding above, so a result of 90 is green in a plain bar but
    // yellow in a segmented one.
    return {.Prosentti = std::min(tulos, 100),
            .Pätkiä = pätkitty ? tulos / Pätkän_prosentit : 0,
            .Väri = tulos < Hyvän_tuloksen_raja ? Qt::yellow : Qt::green};
}

/// The result of a row, for a triple that of the row's part.
int Osa(const Tietokantarivi& harjoitus, int rivi)
{
    // Menu rows count from 1 and serve directly as part numbers; 0 stands for an exercise with a
    // single result.
    return Moniosainen(harjoitus.Tyyppinimi) ? rivi : 0;
}

} // namespace

// Only references are kept, so all four objects must outlive this one, and later changes to them
// show in the next call.
mValikkoPiirto::mValikkoPiirto(const Valikkotiedot& tiedot, const Harjoitustietokanta& tietokanta,
                               const Oppilastiedosto& tulokset, const Oppilasasetukset& valinnat)
    : m_tiedot(tiedot), m_tietokanta(tietokanta), m_tulokset(tulokset), m_valinnat(valinnat)
{
}

// Null has two causes: the row is no exercise row, or the database has no such exercise. Callers
// that must tell them apart ask `Harjoitusrivi` as well.
const Tietokantarivi* mValikkoPiirto::Harjoitus(int valikko, int rivi) const
{
    const auto& kohta = m_tiedot.Rakenne.Rivi(valikko, rivi);
    return kohta.Harjoitusrivi() ? m_tietokanta.Etsi(kohta.Kohde) : nullptr;
}

int mValikkoPiirto::Tulos(const Tietokantarivi& harjoitus, int rivi) const
{
    // A result of 99.6 becomes 99, as 100 is kept for a full score, and 0.4 becomes 0, which the
    // rows treat like an exercise not yet tried.
    return Näytettävät_pisteet(m_tulokset.Pura_tulos(harjoitus.Numero, Osa(harjoitus, rivi)));
}

bool mValikkoPiirto::Opettajan_luettava(const Tietokantarivi& harjoitus, int rivi) const
{
    return m_tulokset.Opettajan_luettava(harjoitus.Numero, Osa(harjoitus, rivi));
}

int mValikkoPiirto::Tasoluokka(const QString& tasokoodi, int edellinen) const
{
    const auto& luokat = m_tiedot.Säännöt.Tasoluokat;
    // The search runs from the last class down, so a code listed in several classes gets the
    // highest one. A code found in none keeps the class of the exercise above.
    for (int luokka = sizeOf(luokat) - 1; luokka >= 0; --luokka) {
        if (Onko_sana_listassa(tasokoodi, luokat[luokka]))
            return luokka;
    }
    return edellinen;
}

std::vector<Rivin_ulkoasu> mValikkoPiirto::Rivien_ulkoasut(int valikko, int valittu_rivi, bool aktiivinen) const
{
    std::vector<Rivin_ulkoasu> ulkoasut;
    // Carried from row to row, so headings and submenu rows also record the class of the last
    // exercise above them; before the first exercise it is 0.
    int tasoluokka = 0;
    for (int rivi = 1; rivi <= m_tiedot.Rakenne.Rivimäärä(valikko); ++rivi) {
        const auto& kohta = m_tiedot.Rakenne.Rivi(valikko, rivi);
        Rivin_ulkoasu ulkoasu{.Teksti = m_valinnat.Rivien_numerointi ? kohta.Nimi : Ilman_numeroa(kohta.Nimi),
                              .Valittu = rivi == valittu_rivi,
                              .Otsikko = kohta.Otsikkorivi() && !m_tiedot.Säännöt.Alakoulu};
        if (const auto* harjoitus = Harjoitus(valikko, rivi)) {
            tasoluokka = Tasoluokka(harjoitus->Tasokoodi, tasoluokka);
            ulkoasu.Harjoitus = Harjoituksen_ulkoasu(*harjoitus, rivi, aktiivinen);
        } else if (kohta.Harjoitusrivi()) {
            // An exercise missing from the database still gets an empty exercise part, because
            // `Väritä` picks exercise colours by its presence.
            ulkoasu.Harjoitus.emplace();
        }
        ulkoasu.Tasoluokka = tasoluokka;
        // Must follow the setting of the selection, the exercise part and the level class, which
        // it reads.
        Väritä(ulkoasu, aktiivinen);
        ulkoasut.push_back(ulkoasu);
    }
    return ulkoasut;
}

void mValikkoPiirto::Siirrä_korostus(std::vector<Rivin_ulkoasu>& ulkoasut, int entinen, int uusi, bool aktiivinen) const
{
    // Row 0, meaning none, and rows past the end are skipped. When both numbers are the same, the
    // row simply stays selected. `aktiivinen` should match the value the rows were made with:
    // result bars also depend on it and are not redone here.
    for (const int rivi : {entinen, uusi}) {
        if (rivi < 1 || rivi > sizeOf(ulkoasut))
            continue;
        auto& ulkoasu = ulkoasut[rivi - 1];
        ulkoasu.Valittu = rivi == uusi;
        Väritä(ulkoasu, aktiivinen);
    }
}

void mValikkoPiirto::Väritä(Rivin_ulkoasu& ulkoasu, bool aktiivinen) const
{
    // Always 0 to 2, as `Tasoluokka` returns an index of the three classes or the previous value,
    // so it fits the colour arrays.
    const int tasoluokka = ulkoasu.Tasoluokka;
    const auto& t = m_tiedot.Tyyli;
    const auto aseta = [&](QColor tausta, const Valikkofontti& teksti) {
        ulkoasu.Tausta = tausta;
        ulkoasu.Tekstiväri = teksti.FontColor;
    };
    // The order of the cases matters: selection beats everything else, and a selected exercise
    // looks the same in an active and a passive menu.
    if (ulkoasu.Valittu && ulkoasu.Harjoitus)
        aseta(t.ValintaColor, t.AktiiviHarjoitusTxt);
    else if (ulkoasu.Valittu)
        aseta(aktiivinen ? t.AktiiviValikkoColor : t.PassiiviAktiiviColor, t.AktiiviValikkoTxt);
    else if (ulkoasu.Harjoitus && aktiivinen)
        aseta(t.HarjoitusColor[tasoluokka], t.HarjoitusTxt);
    else if (ulkoasu.Harjoitus)
        aseta(t.PassiiviHarjoitusColor[tasoluokka], t.PassiiviHarjoitusTxt);
    else if (aktiivinen)
        aseta(t.ValikkoColor, t.ValikkoTxt);
    else
        aseta(t.PassiiviValikkoColor, t.PassiiviValikkoTxt);
    // Weight comes from the menu fonts even on exercise rows, and a heading takes that of the
    // active font without being selected.
    ulkoasu.Lihavoitu = (ulkoasu.Valittu || ulkoasu.Otsikko ? t.AktiiviValikkoTxt : t.ValikkoTxt).FontBold;
}

/// White marks an easy exercise, yellow a harder one.
QColor mValikkoPiirto::Merkin_väri(const Tietokantarivi& harjoitus, int rivi) const
{
    bool helppo = harjoitus.Taso == "A";
    // A triple is judged by its part alone, whatever its `Taso`: the first is easy, the second
    // unless its cloze subtype is 2, and any later one is hard.
    if (harjoitus.Tyyppinimi == "Tripla")
        helppo = rivi == 1 || (rivi == 2 && harjoitus.Alatyyppi_cloze != 2);
    else if (m_tiedot.Säännöt.Alakoulu && harjoitus.Tyyppinimi == "Cloze")
        helppo = harjoitus.Alatyyppi != 2;
    return helppo ? Qt::white : Qt::yellow;
}

Harjoitusrivin_ulkoasu mValikkoPiirto::Harjoituksen_ulkoasu(const Tietokantarivi& harjoitus, int rivi,
                                                            bool aktiivinen) const
{
    const auto& säännöt = m_tiedot.Säännöt;
    // Types listed in the rules get the segmented bar even if the pupil has chosen another way to
    // show results.
    const auto tapa = säännöt.Pätkityt_tyypit.contains(harjoitus.Tyyppinimi) ? Tulostapa::Jaettu_palkki
                                                                             : m_valinnat.Tuloksen_esitystapa;
    const int tulos = Tulos(harjoitus, rivi);
    Harjoitusrivin_ulkoasu ulkoasu{.Merkki = m_tiedot.Tyypit.Hae(harjoitus.Tyyppinimi).Rivimerkki.left(1),
                                   .Merkin_väri = Merkin_väri(harjoitus, rivi),
                                   .Alleviivattu = !säännöt.Alakoulu && harjoitus.Tasokoodi.contains(u'M'),
                                   .Palkkikenttä = tapa == Tulostapa::Palkki || tapa == Tulostapa::Jaettu_palkki};
    // The first match wins. The two states told in words come before the pupil's choice of
    // display, so they show even under `Ei_näytetä`. `Palkkikenttä` is already set by then and can
    // be true with no bar to fill it.
    if (Opettajan_luettava(harjoitus, rivi)) {
        // Done, and the teacher reads it: there is no score to show as a percent, a grade or a bar.
        ulkoasu.Tulosteksti = Opettajalle_teksti;
    } else if (tulos > 0 && m_tulokset.Suoritukset(harjoitus.Numero) == 0) {
        // Tried and left before its end: its result so far is no grade, percent or bar of a done exercise.
        ulkoasu.Tulosteksti = Kesken_teksti;
    } else if (tapa == Tulostapa::Arvosana) {
        // An exercise not yet tried has no grade, as it has no percent or number.
        if (tulos > 0)
            ulkoasu.Tulosteksti = m_tiedot.Asteikko.Arvosana(tulos);
    } else if (tulos > 0 && ulkoasu.Palkkikenttä) {
        // A dimmed menu replaces the bar's yellow or green but keeps its length.
        ulkoasu.Palkki = Palkki(tulos, tapa == Tulostapa::Jaettu_palkki);
        if (!aktiivinen)
            ulkoasu.Palkki->Väri = m_tiedot.Tyyli.PassiiviValikkoColor;
    } else if (tulos > 0 && tapa != Tulostapa::Ei_näytetä) {
        ulkoasu.Tulosteksti = QString::number(tulos) + (tapa == Tulostapa::Prosentti ? "%" : "");
    }
    return ulkoasu;
}

QString mValikkoPiirto::Muodosta_rivin_tietoteksti(int valikko, int rivi) const
{
    const auto& kohta = m_tiedot.Rakenne.Rivi(valikko, rivi);
    if (const auto* harjoitus = Harjoitus(valikko, rivi)) {
        const int tulos = Tulos(*harjoitus, rivi);
        // The same test as in `Harjoituksen_ulkoasu`; change both together. Runs are counted for
        // the whole exercise, not for the row's part. Here the score so far is shown too, as in
        // "45 (kesken)", and the pupil's choice of display plays no part.
        const bool kesken = tulos > 0 && m_tulokset.Suoritukset(harjoitus->Numero) == 0;
        const QString tulosteksti = Opettajan_luettava(*harjoitus, rivi) ? Opettajalle_tietoteksti.toString()
                                    : kesken ? QString::number(tulos) + " (" + Kesken_teksti + u')'
                                             : QString::number(tulos);
        // One `arg` call with all four texts fills the places in a single pass, so a "%2" inside
        // an exercise's name is left as it is.
        return QString("#n000Harjoitus: #K100¤%1¤#n000   Tyyppi: #o100%2#n000   Taso: #o100%3#n000   Tulos: #v100%4")
            .arg(kohta.Nimi, m_tiedot.Tyypit.Hae(harjoitus->Tyyppinimi).Tyyppi,
                 QString(harjoitus->Tasokoodi).remove(u'V'), tulosteksti);
    }
    const QString teksti = QString("#n000Valikko: #o100¤%1¤").arg(kohta.Nimi);
    // Only submenu rows of menu 0 stand for topics, so the totals are added to those alone.
    return valikko == 0 && kohta.Alavalikkorivi() ? teksti + Ryhmän_tiedot(rivi) : teksti;
}

QString mValikkoPiirto::Ryhmän_tiedot(int rivi) const
{
    // Results are kept by topic, which is not the row's number when the chosen levels leave a topic out.
    const int aihe = m_tiedot.Tasotiedot.Aihe(rivi);
    // The totals are indexed from 1; a topic outside the range reads as 0 everywhere.
    const auto arvo = [aihe](const auto& ryhmät) { return aihe >= 1 && aihe <= Ryhmien_määrä ? ryhmät[aihe] : 0; };
    const int vastaukset = arvo(m_tulokset.Ryhmävastaukset);
    // With no completed run the result is given as 0. For 40 answers with 10 errors the attempts
    // read "30 / 40 oikein."
    return QString("#n000   Tulos: #v100%1#n000   Yritykset: #v100%2#n000 / %3 oikein.")
        .arg(arvo(m_tulokset.Ryhmäsuoritukset) < 1 ? 0 : roundToEven(arvo(m_tulokset.Ryhmätulokset)))
        .arg(vastaukset - arvo(m_tulokset.Ryhmävirheet))
        .arg(vastaukset);
}

QString mValikkoPiirto::Rivin_vihje(int valikko, int rivi) const
{
    const auto* harjoitus = Harjoitus(valikko, rivi);
    // Empty text means no tooltip, whereas an exercise that quotes nothing says so in words.
    if (!harjoitus || !m_tiedot.Säännöt.Tekstilainaukset)
        return {};
    return harjoitus->Tekstilainaukset.isEmpty() ? QString("Harjoitus ei sisällä tekstilainauksia.")
                                                 : "Harjoituksen tekstilainaukset:\n" + harjoitus->Tekstilainaukset;
}

} // namespace orvi
