/*
 * Judges a typed answer against a row's model and its accepted alternatives, keeping no state
 * between calls. Tarkista_kohta cleans the text and sends it down one of two paths. A word must
 * match exactly, or it is marked against the model; a sentence may differ in punctuation, and a
 * failing one is scored against the nearest accepted sentence. The verdict carries the text to
 * show and, for a wrong answer, its colours.
 */
#include "exercises/dictation/judge.h"

#include "framework/exercise/comparison.h"
#include "platform/base/text.h"

#include <algorithm>

namespace orvi {

namespace {

using namespace mLausetarkastus;
using Tulos = Sanelutuomio::Tulos;

// Only the alternatives are normalised here; the caller has already done so with the answer. Case
// counts.
bool Sana_Kelpaa_Muuten(const Sanelurivi& rivi, const QString& vastaus)
{
    return std::ranges::any_of(rivi.Vaihtoehdot, [&](const Hyväksytty_vaihtoehto& vaihtoehto) {
        return Korjaa_heittomerkit(vaihtoehto.Teksti) == vastaus;
    });
}

/// An apostrophe counts as one whichever key typed it, as in a sentence: ´ is the dead key of a Finnish keyboard.
Sanelutuomio Tarkista_sana(const Sanelurivi& rivi, QString vastaus)
{
    const QString malli = Korjaa_heittomerkit(rivi.Malli);
    vastaus = Korjaa_heittomerkit(vastaus);
    // The hyphen after the first part of a compound cannot be heard.
    if (malli.endsWith(u'-') && !vastaus.endsWith(u'-'))
        vastaus += u'-';
    // The pupil's own word is returned, not the model, so an accepted alternative stays as typed;
    // for the model "kuva-" the answer "kuva" comes back as "kuva-".
    if (vastaus == malli || Sana_Kelpaa_Muuten(rivi, vastaus))
        return {Tulos::Oikein, vastaus};
    Merkitty_vastaus merkitty = Merkitse_sana(malli, vastaus);
    return {Tulos::Väärin, std::move(merkitty.Teksti), std::move(merkitty.Värit)};
}

/// The model, then its alternatives.
QStringList Hyväksytyt_lauseet(const Sanelurivi& rivi)
{
    // The model must stay first: Lähin_lause and Tarkista_lause find it by its position.
    QStringList lauseet{Korjaa_heittomerkit(rivi.Malli)};
    for (const Hyväksytty_vaihtoehto& vaihtoehto : rivi.Vaihtoehdot)
        lauseet.append(Korjaa_heittomerkit(vaihtoehto.Teksti));
    return lauseet;
}

Lausevertailu Vertaa_välimerkeittä(const QString& malli, const QString& vastaus)
{
    return Vertaa_lauseet(poista_välimerkit(malli), poista_välimerkit(vastaus));
}

/// Of equally near sentences the first alternative wins, and the model comes last.
QString Lähin_lause(QStringList lauseet, const QString& vastaus)
{
    // Turns model, A, B into A, B, model; max_element keeps the first of equals. The list is a
    // copy, so the caller's order stands.
    std::rotate(lauseet.begin(), lauseet.begin() + 1, lauseet.end());
    const auto pisteet = [&](const QString& lause) { return Vertaa_välimerkeittä(lause, vastaus).pisteet; };
    return *std::max_element(lauseet.begin(), lauseet.end(),
                             [&](const QString& a, const QString& b) { return pisteet(a) < pisteet(b); });
}

/// A character without a class, such as a blank, continues the colour before it.
std::vector<QColor> Lauseen_värit(const Lausevertailu& vertailu)
{
    std::vector<QColor> värit;
    QColor väri = Qt::black;
    for (qsizetype i = 0; i < vertailu.merkitty.size(); ++i) {
        if (i < vertailu.luokat.size() && QStringView(u"VKP").contains(vertailu.luokat[i]))
            väri = Väri(Merkkiluokka(vertailu.luokat[i].toLatin1()));
        värit.push_back(väri);
    }
    return värit;
}

double Virheprosentti(int täydet, int saadut)
{
    // Nothing to score means wholly wrong, and it avoids a division by zero. Otherwise 15 points
    // of 20 give 25 percent before the price is worked out.
    if (täydet <= 0)
        return 100;
    return Läheisen_vastauksen_hinta(float(100.0 * (täydet - saadut) / täydet));
}

Sanelutuomio Vertaa_lähimpään(const QStringList& lauseet, const QString& vastaus)
{
    const QString lähin = Lähin_lause(lauseet, vastaus);
    // A sentence compared with itself yields the full points.
    const int täydet = Vertaa_välimerkeittä(lähin, lähin).pisteet;
    const Lausevertailu vertailu = Vertaa_välimerkeittä(lähin, vastaus);
    // Without the first test a sentence worth no points would match any answer, 0 being equal to
    // 0.
    if (täydet > 0 && vertailu.pisteet == täydet)
        return {Tulos::Oikein_vertailussa, lauseet.front()};
    std::vector<QColor> värit = Lauseen_värit(vertailu);
    const QString näytettävä = vertailu.Näytettävä();
    // The answer box reads a colour for each character shown, so the two lengths must agree.
    värit.resize(näytettävä.size());
    return {Tulos::Väärin, näytettävä, std::move(värit), Virheprosentti(täydet, vertailu.pisteet)};
}

Sanelutuomio Tarkista_lause(const Sanelurivi& rivi, QString vastaus)
{
    vastaus = Korjaa_heittomerkit(Korjaa_tuplavälit(vastaus));
    const QStringList lauseet = Hyväksytyt_lauseet(rivi);
    const QString sanat = poista_välimerkit(trimBlanks(Poista_merkkijono(vastaus, u',')));
    const auto samat_sanat = [&sanat](const QString& lause) { return poista_välimerkit(lause) == sanat; };
    // An alternative with other punctuation is not accepted here, but can still earn full points
    // in Vertaa_lähimpään.
    if (!lauseet.contains(vastaus) && !samat_sanat(lauseet.front()))
        return Vertaa_lähimpään(lauseet, vastaus);

    // The sentence is shown with the punctuation that the exercise gives it.
    const auto näytettävä = std::find_if(lauseet.rbegin(), lauseet.rend(), samat_sanat);
    // The search runs backwards, so the model is shown only if no alternative has the same words:
    // "Hei sinä" becomes "Hei, sinä!". An exact match that fails the word test is shown as typed.
    return {Tulos::Oikein, näytettävä == lauseet.rend() ? vastaus : *näytettävä};
}

} // namespace

QString Korjaa_tuplavälit(QString teksti)
{
    // One pass only halves a run: four blanks become two, then one.
    while (teksti.contains("  "))
        teksti.replace("  ", " ");
    return teksti;
}

QString poista_välimerkit(QString teksti)
{
    // Blanks stay, so "a , b" keeps two of them.
    return teksti.removeIf([](QChar merkki) { return QStringView(u".!?,:;").contains(merkki); });
}

QString Kirjoitettu_vastaus(QString teksti)
{
    // An answer box leaves marked text editable, so marks of missing letters from the last verdict
    // may still be in it.
    return trimBlanks(Ilman_puuttuvan_merkkiä(std::move(teksti)));
}

Sanelutuomio Tarkista_kohta(Sanelun_laji laji, const Sanelurivi& rivi, const QString& teksti,
                            Alkukirjaimen_sääntö alkukirjain)
{
    QString vastaus = Kirjoitettu_vastaus(teksti);
    // With the model "talo", "Talo" is judged as "talo". The model must not be empty.
    if (alkukirjain.Iso_kelpaa && rivi.Malli.front().isLower() && !vastaus.isEmpty())
        vastaus[0] = vastaus[0].toLower();
    if (laji == Sanelun_laji::Sanat)
        return Tarkista_sana(rivi, vastaus);
    Sanelutuomio tuomio = Tarkista_lause(rivi, vastaus);
    // A missing capital raises the percentage of a wrong sentence only; words have returned
    // already.
    if (!tuomio.Oikein() && alkukirjain.Iso_vaaditaan && Iso_alkukirjain_puuttuu(rivi.Malli, vastaus))
        tuomio.Prosentti = 100;
    return tuomio;
}

} // namespace orvi
