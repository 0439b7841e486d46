#include "framework/signin/workbook_account.h"

#include "framework/content/edition.h"
#include "framework/signin/user_name.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

#include <QDebug>
#include <QDir>

namespace orvi {
QString Tulostiedoston_polku(const Profiilitietue& profiili, const mAsetukset& asetukset)
{
    const Kielipaikka& paikka = profiili.Ainetiedostot[0][asetukset.tuote.Profiilin_osa];
    if (paikka.Tilatiedosto.isEmpty())
        return {};
    if (!paikka.Tavallinen()) {
        FileError virhe(
            FileError::Kind::Unreadable, asetukset.Käyttäjäkansio + u'/' + paikka.Kansio() + u'/' + paikka.Tilatiedosto,
            "Profiilisi mukaan tuloksesi olisivat tiedostossa \"" + paikka.Kielikansio + paikka.Tilatiedosto +
                "\", mutta se ei ole käyttäjäkansion tavallinen tiedostonimi, joten sitä ei käytetä. Kerro "
                "asiasta opettajalle.");
        virhe.ownMessage = virhe.detail();
        throw virhe;
    }
    return pathIn(asetukset.Käyttäjäkansio, paikka.Kielikansio + paikka.Tilatiedosto);
}

Kirjautunut Avaa_tili(const Käyttäjärekisteri& rekisteri, const mAsetukset& asetukset, const QString& nimi,
                      const QString& salasana)
{
    // The password is checked before the lock is taken: the check is slow on purpose, and a whole class may be
    // waiting for the lock. Under the lock the profile need only still hold the same hash.
    const auto tarkistettu = rekisteri.Lue_käyttäjätiedosto(nimi);
    if (!tarkistettu || !tarkistettu->Tunnukset_täsmäävät(nimi, salasana))
        throw FileError(FileError::Kind::Unreadable, rekisteri.Polku(nimi), "the user has just been changed");

    // Several machines may sign one new pupil in at once: each must find the names that the others drew. A lock is
    // one that another sign-in holds, which ends with it, so a file that a classmate left at its name stops nobody.
    const HeldLock lukko = rekisteri.Pidä_lukko(nimi);
    if (!lukko.held())
        throw FileError(FileError::Kind::Unwritable, rekisteri.Polku(nimi), "another sign-in holds the lock");

    auto profiili = rekisteri.Lue_käyttäjätiedosto(nimi);
    if (!profiili || profiili->Nimi != tarkistettu->Nimi || profiili->Salasana != tarkistettu->Salasana)
        throw FileError(FileError::Kind::Unreadable, rekisteri.Polku(nimi), "the user has just been changed");

    // Every workbook's names at once, so that two of them never have to write the profile at the same time.
    bool täydennetty = false;
    for (const Ohjelma ohjelma : {Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
        const Tuote tuote = Aseta_tuotetiedot(ohjelma);
        täydennetty |= rekisteri.Täydennä(profiili->Ainetiedostot[0][tuote.Profiilin_osa], tuote.Ohjelman_otsikko);
    }
    if (täydennetty)
        rekisteri.Tallenna_käyttäjätiedosto(nimi, *profiili);

    return {.Nimi = nimi.trimmed(),
            .Salasana = salasana,
            .Tulostiedosto = Tulostiedoston_polku(*profiili, asetukset),
            .Tiedostotunnus = QString(profiili->Ainetiedostot[0][0].Tilatiedosto).remove(u'.'),
            .Ohitettu_lukko = lukko.refused()};
}

Lukijan_tili Avaa_lukijan_tili(const Käyttäjärekisteri& rekisteri, const Painos& painos, const QString& nimi,
                               const QString& salasana, bool uusi_sallittu, Profiilitietue& profiili)
{
    // A name that the form would not let through may share its file with another pupil's name.
    const QString siisti = nimi.trimmed();
    if (siisti.isEmpty() || siisti.size() > Nimen_enimmäispituus || lower(Siisti_nimi(siisti)) != lower(siisti))
        return Lukijan_tili::Ilman_käyttäjää;
    std::optional<Profiilitietue> luettu;
    try {
        luettu = rekisteri.Lue_käyttäjätiedosto(siisti);
    } catch (const FileError&) {
        return Lukijan_tili::Ilman_käyttäjää;
    }
    const bool uusi = !luettu;
    if (uusi && !uusi_sallittu)
        return Lukijan_tili::Ilman_käyttäjää;
    if (uusi)
        luettu = Alusta_käyttäjätiedot(siisti, salasana);
    else if (!luettu->Tunnukset_täsmäävät(siisti, salasana))
        return Lukijan_tili::Ilman_käyttäjää;

    QString kansio = painos.Kielikansio;
    if (kansio.endsWith(u'\\'))
        kansio.chop(1);
    try {
        // Under the lock of the workbooks' sign-in: a workbook or another reader of the pupil's may be making the user
        // or filling in its names this moment, and the names that it draws must be the ones that this one keeps.
        const HeldLock lukko = rekisteri.Pidä_lukko(siisti);
        if (!lukko.held())
            return Lukijan_tili::Tallennus_epäonnistui;
        if (!lukko.refused().isEmpty())
            qWarning().noquote() << lukko.refused();
        std::optional<Profiilitietue> nyt = rekisteri.Lue_käyttäjätiedosto(siisti);
        if (!nyt && !uusi)
            return Lukijan_tili::Ilman_käyttäjää; // removed meanwhile
        // Made or changed meanwhile: the password must fit the file as it is now.
        if (nyt && (uusi || nyt->Nimi != luettu->Nimi || nyt->Salasana != luettu->Salasana) &&
            !nyt->Tunnukset_täsmäävät(siisti, salasana))
            return Lukijan_tili::Ilman_käyttäjää;
        const bool tehtävä = !nyt;
        if (nyt)
            luettu = std::move(nyt);
        const bool täydennetty = rekisteri.Täydennä(luettu->Kielipaikat[painos.Paikka], kansio);
        if (tehtävä && !rekisteri.Luo_käyttäjä(siisti, *luettu))
            return Lukijan_tili::Tallennus_epäonnistui;
        if (!tehtävä && täydennetty)
            rekisteri.Tallenna_käyttäjätiedosto(siisti, *luettu);
    } catch (const FileError&) {
        return Lukijan_tili::Tallennus_epäonnistui;
    }
    profiili = *std::move(luettu);
    return Lukijan_tili::Avattu;
}

bool Tarkista_käyttäjäkansio(const mAsetukset& asetukset)
{
    // Each retry tries the probe that the last one left, so that a folder that keeps its files gets one alone.
    QString jätetty;
    for (QString syy; !(syy = whyUnwritable(asetukset.Käyttäjäkansio, &jätetty)).isEmpty();)
        if (!askYesNo("Varoitus", "Ohjelmaan ei voida kirjautua nimellä.\n\nKansiota " +
                                      QDir::toNativeSeparators(asetukset.Käyttäjäkansio) +
                                      " ei ole, tai siihen ei voi kirjoittaa.\nSyy: " + syy +
                                      "\n\nYritetäänkö uudestaan?"))
            return false;
    return true;
}

} // namespace orvi
