/*
 * Holds the word book in memory and answers lookups from it. Lue_kielten_nimet fills m_kielet with
 * names only, and Avaa_sanastot later replaces such records with full ones and reads the word
 * list. A lookup then takes two steps: Etsi_sana leads from a word form to entries of the word
 * list, and Muodosta_hakusana from a base form to its translations in one language. Both compare
 * trimmed text without regard to letter case.
 */
#include "programs/kielivo/wordbook/wordbook.h"

#include "platform/base/files.h"
#include "platform/base/numbers.h"

#include <QFileInfo>

namespace orvi {
namespace {

constexpr int Osumia_enintään = 100;

/// What the reader gives, or an empty value for a missing or damaged file.
template <typename Tulos>
Tulos Lue_jos_voit(Tulos (*lue)(const QString&), const QString& polku)
{
    try {
        return lue(polku);
    } catch (const FileError&) {
        return {};
    }
}

bool Sama_sana(QStringView a, QStringView b)
{
    return equalsIgnoringCase(a.trimmed(), b.trimmed());
}

} // namespace

bool Kieli_käytössä(const QString& valinta, int kieli)
{
    // With "102" languages 1 and 3 are in use and 2 is not; for 4 mid() gives an empty string,
    // which is not "0" either.
    return valinta.mid(kieli - 1, 1) != u"0";
}

QString Muodosta_edistymispalkki(int prosentti)
{
    return u'[' + QString(prosentti / 2, u':').leftJustified(50) + u']';
}

std::map<int, QString> Luettele_kielitiedostot(const QString& kansio)
{
    std::map<int, QString> tiedostot;
    for (const QString& polku : listFiles(kansio, "*.dat")) {
        const QString nimi = QFileInfo(polku).completeBaseName();
        if (const int kieli = leadingInt(nimi); nimi.size() <= 3 && kieli > 0 && kieli <= Suurin_kielinumero)
            tiedostot[kieli] = polku;
    }
    return tiedostot;
}

void basMamukirja::Lue_kielten_nimet()
{
    // try_emplace leaves a record that is there already, so words read earlier are not lost.
    for (const auto& [kieli, polku] : Luettele_kielitiedostot(m_kansio))
        if (const QString nimi = Lue_jos_voit(Lue_kielen_nimi, polku); !nimi.isEmpty())
            m_kielet.try_emplace(kieli, Kielitietue{nimi});
}

void basMamukirja::Avaa_sanastot(const QString& valinta, const std::function<void(int)>& edistyminen)
{
    const std::map<int, QString> tiedostot = Luettele_kielitiedostot(m_kansio);
    const int Suurin = tiedostot.empty() ? 0 : tiedostot.rbegin()->first;
    // With 9 as the largest number, language 3 is reported as 30 and the word list as 90; 100
    // comes only at the end.
    const auto näytä_vaihe = [&](int vaihe) { edistyminen(roundToEven(100.0 * vaihe / (Suurin + 1))); };

    for (const auto& [kieli, polku] : tiedostot) {
        // A record with a name but no words is still to be read.
        if (const auto luettu = m_kielet.find(kieli); luettu != m_kielet.end() && !luettu->second.Sanat.empty())
            continue;
        näytä_vaihe(kieli);
        if (!Kieli_käytössä(valinta, kieli))
            continue;
        // A failed read gives an empty name, and the earlier record then stays.
        if (Kielitietue tietue = Lue_jos_voit(Lue_kielitiedosto, polku); !tietue.Nimi.isEmpty())
            m_kielet[kieli] = std::move(tietue);
    }
    if (m_sanalista.empty()) {
        näytä_vaihe(Suurin);
        m_sanalista = Lue_jos_voit(Lue_sanalista, pathIn(m_kansio, Sanalistan_tiedosto));
    }
    edistyminen(100);
}

std::vector<int> basMamukirja::Käytetyt_kielet(const QString& valinta) const
{
    std::vector<int> kielet;
    for (const auto& [kieli, tietue] : m_kielet)
        if (Kieli_käytössä(valinta, kieli))
            kielet.push_back(kieli);
    return kielet;
}

int basMamukirja::Oletuskielen_välilehti(const QString& valinta) const
{
    const std::vector<int> kielet = Käytetyt_kielet(valinta);
    // With "1021" the default is language 3; if 1, 3 and 4 are in use, its tab is 1. Without a "2"
    // the sum is 0, which is no language number.
    const auto oletus = std::ranges::find(kielet, valinta.indexOf(u'2') + 1);
    return oletus == kielet.end() ? 0 : static_cast<int>(oletus - kielet.begin());
}

std::vector<int> basMamukirja::Etsi_sana(const QString& sana) const
{
    std::vector<int> osumat;
    // Two blanks in a row in the search text give an empty word, which must not match entries with
    // a blank form.
    if (sana.isEmpty())
        return osumat;
    for (int i = 0; i < sizeOf(m_sanalista) && sizeOf(osumat) < Osumia_enintään; ++i)
        if (Sama_sana(m_sanalista[i].Sanamuoto, sana))
            osumat.push_back(i);
    return osumat;
}

QStringList basMamukirja::Muodosta_hakusana(const QString& perusmuoto, int kieli) const
{
    QStringList käännökset;
    const auto tietue = m_kielet.find(kieli);
    if (tietue == m_kielet.end())
        return käännökset;
    for (const Käännöstietue& sana : tietue->second.Sanat) {
        if (!Sama_sana(sana.Perusmuoto, perusmuoto))
            continue;
        const QString huomautus = trimBlanks(sana.Huomautus).isEmpty() ? QString() : " (" + sana.Huomautus + u')';
        for (const QString& käännös : sana.Käännökset)
            if (!trimBlanks(käännös).isEmpty())
                käännökset.append(käännös + huomautus);
    }
    return käännökset;
}

} // namespace orvi
