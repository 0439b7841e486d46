#include "exercises/matching/items.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <algorithm>

namespace orvi {

namespace {

/// "(1) ": a marker found within the sentence's first four characters opens it.
constexpr qsizetype Avaavan_merkin_tila = 4;
/// "_____ (2)": a marker whose third character before it is a blank's follows that blank, and joins it.
constexpr qsizetype Aukon_etäisyys = 3;

QString Merkki(int osa)
{
    return Osan_merkki(osa + 1);
}

/// A marker that opens the sentence, or is missing from it, starts the text afresh.
QString Muodosta_vastausteksti(const QString& merkitty_lause, const std::vector<Yhdistelyvastaus>& vastaukset)
{
    if (vastaukset.size() == 1)
        return vastaukset.front().Sana;
    QString teksti;
    qsizetype paikka = 0;
    for (int osa = 0; osa < sizeOf(vastaukset); ++osa) {
        paikka = merkitty_lause.indexOf(Merkki(osa), std::max<qsizetype>(paikka, 0));
        teksti = paikka >= Avaavan_merkin_tila ? teksti + u' ' + vastaukset[osa].Sana : vastaukset[osa].Sana;
    }
    return teksti;
}

/// Adjacent markers show as one blank.
QString Muodosta_aukkolause(QString lause, int vastausten_määrä, const QString& aukko)
{
    for (int osa = 0; osa < vastausten_määrä; ++osa) {
        const QString merkki = Merkki(osa);
        const qsizetype paikka = lause.indexOf(merkki);
        const bool seuraa_aukkoa = paikka > merkki.size() && lause[paikka - Aukon_etäisyys] == u'_';
        lause.replace(merkki, seuraa_aukkoa ? QString() : aukko);
        while (lause.contains("  "))
            lause.replace("  ", " ");
    }
    return lause;
}

bool Kuuluu(const Harjoituskohde& kohde, Kohdejoukko joukko)
{
    // Nothing could ever solve an item without parts.
    return !kohde.Osat.empty() && !(joukko == Kohdejoukko::Testi ? kohde.Vain_harjoittelussa : kohde.Vain_testissä);
}

} // namespace

std::optional<std::vector<Yhdistelykohde>> Lataa_yhdistelytehtävä(const Harjoitustietue& tietue, Kohdejoukko joukko,
                                                                  const Yhdistelysäännöt& säännöt)
{
    if (!equalsIgnoringCase(tietue.Tyyppi, u"yhdistely"))
        return std::nullopt;

    std::vector<Yhdistelykohde> kohteet;
    bool lyhyitä_tähän_asti = säännöt.Lyhyet_aukot;
    for (const Harjoituskohde& kohde : tietue.Harjoituskohteet) {
        if (!Kuuluu(kohde, joukko))
            continue;
        const QString vastaus = Muodosta_vastausteksti(kohde.Aukkolause, kohde.Osat);
        lyhyitä_tähän_asti = lyhyitä_tähän_asti && vastaus.size() == 2;
        const QString aukko = lyhyitä_tähän_asti && kohde.Osat.size() == 1 ? "__" : "_____";
        kohteet.push_back({
            .Kielioppiaiheet = säännöt.Kielioppiaiheet ? kohde.Kielioppiaiheet : std::vector<Kielioppiaihe>(),
            .Aiheavain = tietue.Aiheavain(kohde),
            .Kuvanumero = kohde.Kuvanumero,
            .Vastausteksti = vastaus,
            .Aukkolause = Muodosta_aukkolause(kohde.Aukkolause, sizeOf(kohde.Osat), aukko),
            .Vastaukset = kohde.Osat,
            .Kokonainen_lause = kohde.Lause,
            .Suomennos = kohde.Käännös,
            .Lauseen_ääni = kohde.Ääninumero,
            .Vihje = kohde.Vihje,
        });
    }
    return kohteet;
}

} // namespace orvi
