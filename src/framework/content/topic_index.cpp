/*
 * Builds the numbered topic list from the text of an index and finds topics by key, with entry 0
 * as the empty topic that failed lookups fall back on.
 */
#include "framework/content/topic_index.h"

#include "platform/base/cipher.h"
#include "platform/base/text.h"

namespace orvi {

Aiheindeksi::Aiheindeksi(const QString& teksti)
{
    for (const QString& raaka : teksti.split(u'\n')) {
        const QString rivi = raaka.trimmed();
        const auto väli = rivi.indexOf(u' ');
        if (väli < 0 || rivi.startsWith(u';'))
            continue;
        Aihe aihe{rivi.first(väli), rivi.sliced(väli).trimmed()};
        // A subtopic, whose key has a dot, is dropped until a main topic has been stored: "1.1
        // Verbit" as the first line is skipped, but after "1 Kielioppi" it is kept.
        if (aihe.Pääaihe() || Määrä() > 0)
            m_aiheet.push_back(std::move(aihe));
    }
}

const Aiheindeksi::Aihe& Aiheindeksi::operator[](int numero) const
{
    return m_aiheet[numero >= 0 && numero <= Määrä() ? numero : 0];
}

int Aiheindeksi::Jäsennä_vihjeavain(const QString& viite) const
{
    // From "key 1.2#Verbit" the split leaves "key 1.2", cutting three characters leaves " 1.2",
    // and the search trims the blank. Its -1 for an unknown key becomes 0, the empty topic.
    const QString avain = Erota_risuaidalla(viite).Viite.remove(QChar::Null).trimmed();
    return std::max(Etsi_listasta(avain.startsWith(u"key") ? avain.sliced(3) : avain), 0);
}

QString Aiheindeksi::Otsikko(const QString& viite) const
{
    return m_aiheet[Jäsennä_vihjeavain(viite)].Otsikko;
}

int Aiheindeksi::Etsi_listasta(const QString& avain) const
{
    const auto aihe = std::ranges::find(m_aiheet, avain.trimmed(), &Aihe::Avain);
    return aihe == m_aiheet.end() ? -1 : static_cast<int>(aihe - m_aiheet.begin());
}

Aiheindeksi Lue_aiheindeksi(const QString& polku)
{
    return Aiheindeksi(decode(PuraTekstinSalaus(polku)));
}

Kielioppiaihe Erota_risuaidalla(const QString& viite)
{
    const auto risuaita = viite.indexOf(u'#');
    if (risuaita < 0)
        return {viite, {}};
    return {viite.first(risuaita).trimmed(), viite.sliced(risuaita).trimmed()};
}

} // namespace orvi
