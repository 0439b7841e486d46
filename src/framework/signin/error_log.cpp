#include "framework/signin/error_log.h"

#include "platform/base/files.h"
#include "platform/base/text.h"

#include <QDebug>
#include <QFile>
#include <QSysInfo>

#include <optional>
#include <utility>

namespace orvi {

QString Lokin_nimi()
{
    return "virheet-" + ownLoginName() + ".log";
}

Virheloki::Virheloki(const mAsetukset& asetukset, const Clock& clock, QString varakansio)
    : m_asetukset(asetukset), m_clock(clock), m_varakansio(std::move(varakansio))
{
}

void Virheloki::Kirjaa(const QString& käyttäjä, const QString& yhteys, const QString& viesti) const
{
    if (!m_asetukset.VirheLogi)
        return;
    const QDateTime nyt = m_clock.now();
    const QStringList kentät{nyt.toString("dd.MM.yyyy"), nyt.toString("HH:mm:ss"), käyttäjä, yhteys,
                             viesti.simplified()};
    Lisää(Lokin_nimi(), kentät.join(u'\t'));
}

void Virheloki::Kirjoita_raportti(const QString& käyttäjä, const FileError& virhe) const
{
    const QDateTime nyt = m_clock.now();
    const QStringList rivit{"[Istunto]",
                            "Aika=" + nyt.toString("dd.MM.yyyy HH:mm:ss"),
                            "Käyttäjä=" + käyttäjä,
                            "[Virhe]",
                            "Tiedosto=" + virhe.path(),
                            "Kuvaus=" + virhe.detail(),
                            "[Ympäristö]",
                            "Järjestelmä=" + QSysInfo::prettyProductName(),
                            "Kone=" + QSysInfo::machineHostName(),
                            "[Ohjelma]",
                            "Nimi=" + m_asetukset.tuote.Ohjelman_otsikko,
                            "Kansio=" + m_asetukset.Ohjelmakansio,
                            "[Ini]",
                            "Tiedosto=" + m_asetukset.Ini_polku,
                            "Data=" + m_asetukset.Datakansio,
                            "Users=" + m_asetukset.Käyttäjäkansio};
    Lisää(nyt.toString("yyyy-MM-dd_HH-mm-ss") + u'_' + ownLoginName() + ".ul", rivit.join(Rivinvaihto));
}

namespace {

/// A log that a class fills in a school year stays far below this; one larger is not added to, nor a larger report.
constexpr qint64 Lokin_enimmäiskoko = 64 * 1024 * 1024;

} // namespace

void Virheloki::Lisää(const QString& tiedosto, const QString& teksti) const
{
    QString rivit = teksti + Rivinvaihto;
    std::optional<FileError> toisen;
    bool kirjattu = false;
    for (const QString& kansio : {m_asetukset.Käyttäjäkansio, m_varakansio}) {
        if (kansio.isEmpty())
            continue;
        try {
            SharedFolder(kansio).append(pathIn(kansio, tiedosto), rivit.toUtf8(), Lokin_enimmäiskoko);
            kirjattu = true;
            break;
        } catch (const FileError& virhe) {
            rivit.prepend(virhe.what() + Rivinvaihto); // told in the spare folder
            if (!virhe.owner.isEmpty() && !toisen)
                toisen = virhe;
        }
    }
    if (!kirjattu)
        qWarning().noquote() << rivit;
    // Told once the line is kept, so that what the pupil is told is in the spare folder's log too.
    if (toisen && !std::exchange(m_toisen_loki_kerrottu, true))
        Toisen_loki(*toisen);
}

} // namespace orvi
