#include "framework/signin/error_log.h"

#include "platform/base/files.h"
#include "platform/base/text.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

/// The name beside `tiedosto` that a pupil's programs take where another login's file stands at it, with `merkit` for
/// its six letters: "virheet-maija.log" gives "virheet-maija-<letters>.log".
QString Oma_nimi(const QString& tiedosto, const QString& merkit)
{
    const qsizetype piste = tiedosto.lastIndexOf(u'.');
    return QString(tiedosto).insert(piste < 0 ? tiedosto.size() : piste, u'-' + merkit);
}

/// Six letters that nobody can guess so as to make the file first.
QString Arvaamaton()
{
    static constexpr QStringView kirjaimet = u"abcdefghijklmnopqrstuvwxyz0123456789";
    QString merkit;
    for (int i = 0; i < 6; ++i)
        merkit += kirjaimet[QRandomGenerator::system()->bounded(int(kirjaimet.size()))];
    return merkit;
}

} // namespace

QString Virheloki::Lisää_omaan(const QString& tiedosto, const QByteArray& rivit) const
{
    const QString& kansio = m_asetukset.Käyttäjäkansio;
    QStringList nimet;
    // The log goes on in the one that an earlier session took; a report is new each time.
    if (tiedosto == Lokin_nimi())
        for (const QString& oma : listFiles(kansio, Oma_nimi(tiedosto, "??????")))
            nimet << QFileInfo(oma).fileName();
    for (int i = 0; i < 3; ++i)
        nimet << Oma_nimi(tiedosto, Arvaamaton());
    for (const QString& nimi : nimet) {
        try {
            SharedFolder(kansio).append(pathIn(kansio, nimi), rivit, Lokin_enimmäiskoko);
            if (tiedosto == Lokin_nimi())
                m_oma_loki = nimi;
            return pathIn(kansio, nimi);
        } catch (const FileError& virhe) {
            // Another's there too is passed by; what else fails goes to the spare folder.
            if (virhe.owner.isEmpty())
                return {};
        }
    }
    return {};
}

void Virheloki::Lisää(const QString& tiedosto, const QString& teksti) const
{
    QString rivit = teksti + Rivinvaihto;
    std::optional<FileError> toisen;
    QString paikka;
    for (const QString& kansio : {m_asetukset.Käyttäjäkansio, m_varakansio}) {
        if (kansio.isEmpty())
            continue;
        const bool käyttäjäkansio = kansio == m_asetukset.Käyttäjäkansio;
        // A log that stood at another's name is this session's own from its first line on.
        const QString nimi =
            käyttäjäkansio && tiedosto == Lokin_nimi() && !m_oma_loki.isEmpty() ? m_oma_loki : tiedosto;
        try {
            SharedFolder(kansio).append(pathIn(kansio, nimi), rivit.toUtf8(), Lokin_enimmäiskoko);
            paikka = pathIn(kansio, nimi);
            break;
        } catch (const FileError& virhe) {
            // Told where the lines go, so that the teacher reads whose file took their place.
            rivit.prepend(virhe.what() + Rivinvaihto);
            if (virhe.owner.isEmpty())
                continue;
            if (!toisen)
                toisen = virhe;
            if (käyttäjäkansio && !(paikka = Lisää_omaan(tiedosto, rivit.toUtf8())).isEmpty())
                break;
        }
    }
    if (paikka.isEmpty())
        qWarning().noquote() << rivit;
    // Told once the line is kept, so that what the pupil is told is in the log too.
    if (toisen && !std::exchange(m_toisen_loki_kerrottu, true))
        Toisen_loki(*toisen, paikka);
}

} // namespace orvi
