/*
 * Turns a search text into tabs of headed translation lists, without any state of its own. The
 * text is split at blanks, each word is looked up in the word list, and the base forms found
 * become Hakusana entries. Depending on the function, languages form the tabs and base forms the
 * headings, or the other way round. Both need the word book to have been opened first, as an empty
 * word list gives no base forms.
 */
#include "programs/kielivo/wordbook/pages.h"

#include <set>

namespace orvi {
namespace {

/// A base form with the classes that a word has in it.
struct Hakusana {
    QString Perusmuoto;
    QStringList Luokat;

    QString Otsikko() const { return Perusmuoto + " [" + Luokat.join(", ") + u']'; }
    void Lisää_luokka(const QString& luokka)
    {
        if (!Luokat.contains(luokka, Qt::CaseInsensitive))
            Luokat.append(luokka);
    }
};

/// For each word in turn, its base forms in the order of the word list.
std::vector<Hakusana> Otsikoiden_hakusanat(const basMamukirja& sanasto, const QString& haku)
{
    std::vector<Hakusana> hakusanat;
    for (const QString& sana : haku.split(u' ')) {
        // Kept as an index, since push_back can move the elements. Matches are sought only from
        // here on, so a word that occurs twice in the text gets its headings twice.
        const auto sanan_alku = std::ssize(hakusanat);
        for (const int osuma : sanasto.Etsi_sana(sana)) {
            const Sanatietue& tietue = sanasto.Sanalista()[osuma];
            const auto sama = std::ranges::find(hakusanat.begin() + sanan_alku, hakusanat.end(), tietue.Perusmuoto,
                                                &Hakusana::Perusmuoto);
            if (sama == hakusanat.end())
                hakusanat.push_back({tietue.Perusmuoto, {tietue.Sanaluokka}});
            else
                sama->Lisää_luokka(tietue.Sanaluokka);
        }
    }
    return hakusanat;
}

/// Unlike among the headings, a repeated word comes once, and only entries of different classes are joined.
std::vector<Hakusana> Välilehtien_hakusanat(const basMamukirja& sanasto, const QString& haku)
{
    std::vector<Hakusana> hakusanat;
    std::set<int> käsitellyt;
    for (const QString& sana : haku.split(u' ')) {
        const auto sanan_alku = std::ssize(hakusanat);
        for (const int osuma : sanasto.Etsi_sana(sana)) {
            // An entry index is taken once for the whole text, so in "a b a" the second "a" adds
            // nothing.
            if (!käsitellyt.insert(osuma).second)
                continue;
            const Sanatietue& tietue = sanasto.Sanalista()[osuma];
            const auto sama = std::find_if(hakusanat.begin() + sanan_alku, hakusanat.end(), [&](const Hakusana& muu) {
                // Two entries of one base form with the same class give two tabs, while a noun and
                // a numeral share one that ends in "[noun, numeral]".
                return equalsIgnoringCase(muu.Perusmuoto, tietue.Perusmuoto) &&
                       muu.Luokat.join(u',').compare(tietue.Sanaluokka, Qt::CaseInsensitive) != 0;
            });
            if (sama == hakusanat.end())
                hakusanat.push_back({tietue.Perusmuoto, {tietue.Sanaluokka}});
            else
                sama->Lisää_luokka(tietue.Sanaluokka);
        }
    }
    return hakusanat;
}

} // namespace

std::vector<Sanaston_välilehti> Kielten_välilehdet(const basMamukirja& sanasto, const QString& haku,
                                                   const QString& kielivalinta)
{
    const std::vector<Hakusana> hakusanat = Otsikoiden_hakusanat(sanasto, haku);
    std::vector<Sanaston_välilehti> välilehdet;
    // Oletuskielen_välilehti counts in this same order of languages, so the place it gives is the
    // index of the tab.
    for (const int kieli : sanasto.Käytetyt_kielet(kielivalinta)) {
        Sanaston_välilehti välilehti{sanasto.Kielitietueet().at(kieli).Nimi, {}};
        // A base form without a translation keeps its heading here, with an empty list under it.
        for (const Hakusana& hakusana : hakusanat)
            välilehti.Kappaleet.push_back({hakusana.Otsikko(), sanasto.Muodosta_hakusana(hakusana.Perusmuoto, kieli)});
        välilehdet.push_back(std::move(välilehti));
    }
    return välilehdet;
}

std::vector<Sanaston_välilehti> Perusmuotojen_välilehdet(const basMamukirja& sanasto, const QString& haku,
                                                         const QString& kielivalinta)
{
    std::vector<Sanaston_välilehti> välilehdet;
    for (const Hakusana& hakusana : Välilehtien_hakusanat(sanasto, haku)) {
        Sanaston_välilehti välilehti{hakusana.Otsikko(), {}};
        // Here a language without a translation gets no heading, yet the tab itself stays even if
        // it ends up empty.
        for (const int kieli : sanasto.Käytetyt_kielet(kielivalinta))
            if (const QStringList käännökset = sanasto.Muodosta_hakusana(hakusana.Perusmuoto, kieli);
                !käännökset.isEmpty())
                välilehti.Kappaleet.push_back({sanasto.Kielitietueet().at(kieli).Nimi, käännökset});
        välilehdet.push_back(std::move(välilehti));
    }
    return välilehdet;
}

} // namespace orvi
