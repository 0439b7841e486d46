#include "framework/signin/user_register.h"

#include "framework/signin/user_name.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"

#include <QFile>
#include <QFileInfo>

namespace orvi {

Käyttäjärekisteri::Käyttäjärekisteri(QString kansio, QString pääte, Random& random)
    : m_kansio(std::move(kansio)), m_pääte(std::move(pääte)), m_random(random)
{
}

QString Käyttäjärekisteri::Polku(const QString& nimi) const
{
    return pathIn(m_kansio, Laske_Tunnusluku(nimi) + m_pääte);
}

HeldLock Käyttäjärekisteri::Pidä_lukko(const QString& nimi) const
{
    // The profile is changed in milliseconds, so a program that holds the lock longer than this is stuck.
    constexpr int odotus_ms = 6'000;
    return SharedFolder(m_kansio).hold(Polku(nimi) + ".lock", odotus_ms, Polku(nimi));
}

std::optional<Profiilitietue> Käyttäjärekisteri::Lue_käyttäjätiedosto(const QString& nimi) const
{
    const QString polku = Polku(nimi);
    const SharedFolder kansio(m_kansio);
    if (!kansio.contains(polku))
        return std::nullopt;
    return Pura_profiili(kansio.read(polku, Käyttäjätiedoston_enimmäiskoko), polku);
}

void Käyttäjärekisteri::Tallenna_käyttäjätiedosto(const QString& nimi, const Profiilitietue& profiili) const
{
    // The file holds the password's hash: with logins of their own, other pupils' programs cannot read it.
    SharedFolder(m_kansio).save(Polku(nimi), Koodaa_profiili(profiili), Käyttäjätiedoston_enimmäiskoko, Readers::Owner);
}

bool Käyttäjärekisteri::Luo_käyttäjä(const QString& nimi, const Profiilitietue& profiili) const
{
    return createFile(Polku(nimi), Koodaa_profiili(profiili), m_kansio, Readers::Owner);
}

bool Käyttäjärekisteri::Muuta_käyttäjä(const QString& vanha_nimi, const QString& nimi,
                                       const Profiilitietue& profiili) const
{
    if (Polku(nimi) == Polku(vanha_nimi)) {
        Tallenna_käyttäjätiedosto(nimi, profiili);
        return true;
    }
    if (!Luo_käyttäjä(nimi, profiili))
        return false;
    const SharedFolder kansio(m_kansio);
    try {
        // Gone already means that another machine renamed the pupil meanwhile: this name must go again.
        if (!kansio.remove(Polku(vanha_nimi)))
            throw FileError(FileError::Kind::Unwritable, Polku(vanha_nimi), "cannot be removed: it is gone");
    } catch (const FileError&) {
        kansio.remove(Polku(nimi)); // two names must not share one set of results
        throw;
    }
    return true;
}

bool Käyttäjärekisteri::Täydennä(Kielipaikka& paikka, const QString& kansio) const
{
    const Kielipaikka ennen = paikka;
    if (paikka.Kielikansio.isEmpty())
        paikka.Kielikansio = kansio + u'\\';
    if (paikka.Tilatiedosto.isEmpty())
        paikka.Tilatiedosto = Arvo_käyttäjätiedoston_nimi(paikka.Kansio());
    if (paikka.Tilatiedosto.isEmpty())
        throw FileError(FileError::Kind::Unwritable, m_kansio, "no free file name");
    return paikka != ennen;
}

QString Käyttäjärekisteri::Arvo_käyttäjätiedoston_nimi(const QString& kansio, int kirjaimia, int päätteessä,
                                                       int uusintoja) const
{
    const auto kirjaimet = [this](int määrä) {
        QString teksti;
        while (teksti.size() < määrä)
            teksti += QChar(u'A' + std::max(roundToEven(m_random.next() * 26), 1) - 1);
        return teksti;
    };
    // The file lies in the slot's own folder, so that is where the name must be free.
    const auto vapaa = [this, &kansio](const QString& nimi) {
        const QString polku = pathIn(pathIn(m_kansio, kansio), nimi);
        try {
            return !SharedFolder(m_kansio).contains(polku, FileError::Kind::Unwritable);
        } catch (const FileError&) {
            // A link or a pipe takes the name as well as a file. A folder on the way that is refused is told where
            // the results are read and saved.
            const QFileInfo nimen_paikka(polku);
            return !nimen_paikka.exists() && !nimen_paikka.isSymLink();
        }
    };
    for (int yritys = 0; yritys <= uusintoja; ++yritys) {
        QString nimi = kirjaimet(kirjaimia) + u'.';
        nimi += kirjaimet(päätteessä);
        if (vapaa(nimi))
            return nimi;
    }
    return {};
}

} // namespace orvi
