#include "reader/navigation/search.h"

#include "platform/base/text.h"
#include "reader/navigation/search_words.h"

#include <algorithm>

namespace orvi {
namespace {

constexpr qsizetype Otsikon_sana = 25;

Qt::CaseSensitivity Kirjainkoko(const Hakuehdot& ehdot)
{
    return ehdot.Sama_kirjainkoko ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

/// Every search starts here, so that a hit at the very first character is never found.
constexpr qsizetype Haun_alku = 1;

/// The next place of the word from `alku` on that counts under the options; -1 when there is none. A place that
/// fails the whole-word test is passed by `ohitus` characters.
qsizetype Seuraava(const QString& teksti, const QString& sana, qsizetype alku, const Hakuehdot& ehdot, qsizetype ohitus)
{
    for (qsizetype p = teksti.indexOf(sana, alku, Kirjainkoko(ehdot)); p >= 0;
         p = teksti.indexOf(sana, p + ohitus, Kirjainkoko(ehdot)))
        if (!ehdot.Kokonaiset_sanat || FindKokoSana(teksti, p, sana.size()))
            return p;
    return -1;
}

bool Sama_paikka(const Hakuosuma& a, const Hakuosuma& b)
{
    return a.Kohta == b.Kohta && a.Sana == b.Sana;
}

} // namespace

QStringList Hakusanat(const QString& laatikko, bool koko_kirjasta)
{
    QStringList sanat = Pilko_merkkijono(laatikko, ";");
    if (koko_kirjasta)
        for (QString& sana : sanat)
            sana = trimBlanks(sana).remove(u'"');
    return sanat;
}

QString Ei_löytynyt(const QStringList& sanat)
{
    return sanat.size() > 1 ? "Antamiasi hakusanoja ei löytynyt." : "Antamaasi hakusanaa ei löytynyt.";
}

QString Haun_otsikko(const QString& sana)
{
    const QString otsikko = "Etsitään: " + sana;
    return otsikko.size() > Otsikon_sana ? otsikko.left(Otsikon_sana) + "..." : otsikko;
}

std::vector<Hakuosuma> Etsi_pykälästä(const QString& teksti, const QStringList& sanat, const Hakuehdot& ehdot)
{
    std::vector<Hakuosuma> osumat;
    for (const QString& sana : sanat) {
        if (sana.isEmpty())
            continue;
        for (qsizetype p = Seuraava(teksti, sana, Haun_alku, ehdot, 1); p >= 0;
             p = Seuraava(teksti, sana, p + 2, ehdot, 1)) {
            Hakuosuma osuma{{}, p, sana, Siivoa_pätkä(Anna_Pätkä(teksti, p))};
            if (std::ranges::none_of(osumat, [&](const Hakuosuma& o) { return Sama_paikka(o, osuma); }))
                osumat.push_back(std::move(osuma));
        }
    }
    return osumat;
}

Kirjahaku::Kirjahaku(const Koko_kirja& kirja, QStringList sanat, const Hakuehdot& ehdot)
    : m_kirja(kirja), m_sanat(std::move(sanat)), m_ehdot(ehdot)
{
}

QString Kirjahaku::Nykyinen_sana() const
{
    return Valmis() ? QString() : m_sanat[m_sana];
}

bool Kirjahaku::Jatka(qsizetype merkkejä, int osumia)
{
    const QString& teksti = m_kirja.Teksti;
    const int alussa = Määrä();
    while (!Valmis() && merkkejä > 0 && Määrä() - alussa < osumia) {
        const QString& sana = m_sanat[m_sana];
        if (!m_seuraava)
            m_seuraava = sana.isEmpty() ? -1 : Seuraava(teksti, sana, m_kohta, m_ehdot, 2);
        const qsizetype p = *m_seuraava;
        // A slice reaches `merkkejä` characters further; a hit beyond it waits for the next slice.
        const qsizetype loppu = std::min(teksti.size(), m_kohta + merkkejä);
        if (p < 0 || p >= loppu) {
            merkkejä -= loppu - m_kohta;
            m_kohta = loppu;
            if (p < 0 || loppu >= teksti.size()) {
                ++m_sana;
                m_kohta = Haun_alku;
                m_seuraava.reset();
            }
            continue;
        }
        merkkejä -= p + 1 - m_kohta;
        const Hakuindeksin_osa* osa = m_kirja.Osa_kohdassa(p);
        if (osa)
            Lisää(*osa, p);
        m_edistyminen = p;
        // A hit placed in a section goes on three characters further; one outside every section one further.
        m_kohta = std::min(teksti.size(), p + (osa ? 3 : 1));
        m_seuraava.reset();
    }
    return !Valmis();
}

void Kirjahaku::Lisää(const Hakuindeksin_osa& osa, qsizetype kohta)
{
    // Hits come section by section, so the section is nearly always the last one that got a hit.
    auto pykälä =
        std::ranges::find(m_pykälät.rbegin(), m_pykälät.rend(), osa.Indeksi, &std::pair<int, std::vector<int>>::first);
    if (pykälä == m_pykälät.rend())
        pykälä = std::make_reverse_iterator(m_pykälät.insert(m_pykälät.end(), {osa.Indeksi, {}}) + 1);
    Hakuosuma osuma{osa.Numero, kohta - osa.Alku, m_sanat[m_sana], Siivoa_pätkä(Anna_Pätkä(m_kirja.Teksti, kohta))};
    if (std::ranges::any_of(pykälä->second, [&](int i) { return Sama_paikka(m_löydetyt[i], osuma); }))
        return;
    pykälä->second.push_back(Määrä());
    m_löydetyt.push_back(std::move(osuma));
}

} // namespace orvi
