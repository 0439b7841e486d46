#include "reader/services/state_file.h"

#include "framework/content/edition.h"
#include "framework/signin/profile.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"

#include <QDir>

namespace orvi {

mKielen_tila::mKielen_tila(Lukijan_ilmoitukset& ilmoitukset, const Clock& kello)
    : m_ilmoitukset(ilmoitukset), m_kello(kello)
{
}

void mKielen_tila::Aseta_paikka(const QString& käyttäjäkansio, bool käytössä, const Profiilitietue& profiili,
                                const Painos& painos)
{
    Unohda_paikka();
    const Kielipaikka& paikka = profiili.Kielipaikat[painos.Paikka];
    QString kansio = paikka.Kielikansio;
    if (kansio.endsWith(u'\\'))
        kansio.chop(1);
    if (!käytössä || paikka.Tilatiedosto.isEmpty() || !isPlainName(kansio) || !isPlainName(paikka.Tilatiedosto))
        return;
    m_kansio = pathIn(käyttäjäkansio, kansio);
    m_polku = pathIn(m_kansio, paikka.Tilatiedosto);
}

void mKielen_tila::Unohda_paikka()
{
    m_kansio.clear();
    m_polku.clear();
}

bool mKielen_tila::Tallenna_kielen_tila()
{
    if (m_polku.isEmpty())
        return false;
    for (;;) {
        if (Kerää)
            Kerää(tila);
        tila.Viimeksi_käytetty = m_kello.now().date();
        tila.Salausmerkki = 1;
        if (!folderExists(m_kansio) && !Luo_kansiopolku(m_kansio)) {
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(700),
                                       Lataa_resurssiteksti(708) + u'\r' + QDir::toNativeSeparators(m_kansio),
                                       Viestikuvake::Huomio, Viestipainikkeet::OK);
            return false;
        }
        try {
            saveFile(m_polku, Koodaa_kielen_tila(tila));
            return true;
        } catch (const FileError&) {
            if (m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(700),
                                           Lataa_resurssiteksti(704) + "\n\nYritetäänkö uudestaan?",
                                           Viestikuvake::Huomio, Viestipainikkeet::Kyllä_Ei) != Viestin_vastaus::OK)
                return false;
        }
    }
}

bool mKielen_tila::Lue_kielen_tila()
{
    if (m_polku.isEmpty() || !fileExists(m_polku))
        return false;
    try {
        tila = Pura_kielen_tila(readFile(m_polku), m_polku);
        return true;
    } catch (const FileError& virhe) {
        QString syy = virhe.detail();
        if (virhe.kind() == FileError::Kind::Damaged) {
            try {
                setAside(m_polku);
            } catch (const FileError& siirto) {
                syy += "\n" + siirto.detail();
            }
        }
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(700),
                                   Lataa_resurssiteksti(706) + "\n\n" + Lataa_resurssiteksti(703) + "\n" + syy,
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
        return false;
    }
}

} // namespace orvi
