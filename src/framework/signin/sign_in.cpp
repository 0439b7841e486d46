/*
 * Keeps the state behind a sign-in form: whether the typed name is known, new or being changed,
 * and whether its password matches. A changed name normally runs through Hae_käyttäjä, which reads
 * the user file and picks the state; the password is then checked against the profile read there.
 * OK acts on that state, and a new password is typed twice before the user file is written under
 * the lock. Titles, focus moves and failures reach the form through m_otsikko and the signals.
 */
#include "framework/signin/sign_in.h"

#include "framework/signin/user_name.h"
#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QFileInfo>

namespace orvi {
namespace {

const QString perusotsikko = "Käyttäjätiedot";
// This text and the next double as state: Otsikko_ilmoittaa_onnistumisen compares the title with
// them.
const QString luotu = "Uusi käyttäjätunnus luotu.";
const QString muutettu = "Tiedot muutettu.";
const QString lukukelvoton = "Käyttäjätietoja ei voi lukea!";

/// The message with the file and the system's reason, so that whoever sets the class folder up can act on it.
Failure Käyttäjätiedoston_virhe(const QString& otsikko, const QString& teksti, const QString& yhteys,
                                const FileError& virhe)
{
    return {.title = otsikko,
            .text = teksti + "\n\nTiedosto: " + virhe.path() + "\nSyy: " + virhe.detail(),
            .doing = yhteys,
            .reason = QString::fromUtf8(virhe.what())};
}

} // namespace

using enum Kirjautuminen::Kirjautumistila;

Kirjautuminen::Kirjautuminen(const Käyttäjärekisteri& rekisteri) : m_rekisteri(rekisteri), m_otsikko(perusotsikko) {}

void Kirjautuminen::Aseta_nimi(const QString& teksti)
{
    // Names are compared after tidying, so an edit that tidies to the same name keeps the password
    // and the profile.
    const QString nimi = Siisti_nimi(teksti);
    if (nimi == m_nimi)
        return;
    m_nimi = nimi;
    // While the user data is being changed, a new name must not load another profile. Emptying
    // both fields leaves the change: the lookup of an empty name ends in Uusi.
    if (m_tila != Muutos || (m_nimi.isEmpty() && m_salasana.isEmpty()))
        Hae_käyttäjä();
}

/// Forgets everything of the earlier name first, so that nothing of one pupil's can reach another's file.
void Kirjautuminen::Hae_käyttäjä()
{
    m_otsikko = perusotsikko;
    m_salasana.clear();
    m_ensimmäinen_salasana.reset();
    m_profiili.reset();
    m_lukukelvoton_tiedosto.clear();
    m_lukukelvottoman_omistaja.clear();
    try {
        if (!m_nimi.isEmpty())
            m_profiili = m_rekisteri.Lue_käyttäjätiedosto(m_nimi);
        // An empty name has no profile and so counts as Uusi, which OK_käytössä relies on to let
        // the pupil go on without a user.
        m_tila = m_profiili ? Tunnettu : Uusi;
    } catch (const FileError& virhe) {
        // The name is taken even though its file cannot be read. Tunnettu keeps Uusi käyttäjä from
        // being offered for it, and with no profile no password can match.
        m_tila = Tunnettu;
        m_otsikko = lukukelvoton;
        m_lukukelvoton_tiedosto = virhe.path();
        m_lukukelvottoman_omistaja = virhe.owner;
        // The name is looked up at every key, so a file is logged once however often its name is typed.
        if (!m_kerrotut.contains(virhe.path())) {
            m_kerrotut << virhe.path();
            Lukematon(virhe);
        }
    }
    Tarkista_salasana();
}

QString Kirjautuminen::Lukuvirhe() const
{
    if (m_lukukelvoton_tiedosto.isEmpty())
        return {};
    const QString nimi = QFileInfo(m_lukukelvoton_tiedosto).fileName();
    const QString syy = m_lukukelvottoman_omistaja.isEmpty()
                            ? "Tämän nimen käyttäjätiedostoa " + nimi + " ei voi lukea"
                            : "Tämän nimen käyttäjätiedosto " + nimi + " kuuluu käyttäjälle " +
                                  m_lukukelvottoman_omistaja + " eikä sinulle";
    return syy + ", joten nimellä ei voi nyt kirjautua. Kerro asiasta opettajalle.";
}

void Kirjautuminen::Aseta_salasana(const QString& teksti)
{
    // Kept in upper case, so "abc" and "ABC" are the same password. Without a name nothing is
    // kept.
    m_salasana = m_nimi.isEmpty() ? QString() : upper(teksti.left(Salasanan_enimmäispituus));
    if (m_tila != Tunnettu)
        return;
    // A title such as "Väärä salasana!" stays while the pupil types and gives way once the
    // password matches.
    Tarkista_salasana();
    if (m_täsmää)
        m_otsikko = perusotsikko;
}

void Kirjautuminen::Tarkista_salasana()
{
    m_täsmää = m_profiili && m_profiili->Tunnukset_täsmäävät(m_nimi, m_salasana);
}

Kirjautuminen::Tulos Kirjautuminen::Enter(Kenttä kenttä)
{
    // With a name but no password, Enter in the name field moves on to the password. An empty name
    // goes through to OK, which continues without a user. From the password field OK is called
    // even while its button is disabled, and that is how a wrong password gets its title.
    const bool salasana_puuttuu = !m_nimi.isEmpty() && m_salasana.isEmpty();
    if (kenttä == Kenttä::Nimi && (salasana_puuttuu || !(OK_käytössä() || Uusi_käytössä())))
        Kohdistus_siirtyy(Kenttä::Salasana);
    else if (Uusi_käytössä())
        Uusi_käyttäjä();
    else
        return OK();
    return Tulos::Kesken;
}

Kirjautuminen::Tulos Kirjautuminen::OK()
{
    // Tested before the empty name, which during a change must ask for a name and not continue
    // without a user.
    if (m_tila == Muutos) {
        Vahvista_muutos();
    } else if (m_nimi.isEmpty()) {
        return Tulos::Ilman_käyttäjää;
    } else if (m_tila == Uusi) {
        // Toisto_täsmää uses up the first password, so it is called only while a repeat is under
        // way.
        if (Toistetaan_salasanaa() && Toisto_täsmää())
            Luo_käyttäjä();
    } else if (m_täsmää) {
        return Tulos::Kirjautui;
    } else {
        m_otsikko = m_profiili ? "Väärä salasana!" : lukukelvoton;
        Kohdistus_siirtyy(Kenttä::Salasana);
    }
    return Tulos::Kesken;
}

void Kirjautuminen::Uusi_käyttäjä()
{
    if (!Uusi_käytössä())
        return;
    if (trimBlanks(m_salasana).isEmpty())
        Pyydä_salasana("Anna salasana!");
    else
        Pyydä_toisto();
}

void Kirjautuminen::Muuta_käyttäjätiedot()
{
    if (!Muuta_käytössä())
        return;
    m_tila = Muutos;
    // Kept because the fields are about to be edited: the old name finds the lock and the file,
    // the old password tells whether a repeat is needed, and Peruuta restores both.
    m_vanha_nimi = m_nimi;
    m_vanha_salasana = m_salasana;
    m_otsikko = "Muuta käyttäjätietoja";
    Kohdistus_siirtyy(Kenttä::Nimi);
}

void Kirjautuminen::Peruuta()
{
    // Read before Hae_käyttäjä, which overwrites the state and clears the password. The old
    // password is therefore set last, and is checked against the profile just read.
    const bool muutos = m_tila == Muutos;
    m_nimi = muutos ? m_vanha_nimi : QString();
    Hae_käyttäjä();
    if (muutos)
        Aseta_salasana(m_vanha_salasana);
    else
        Kohdistus_siirtyy(Kenttä::Nimi);
}

void Kirjautuminen::Pyydä_salasana(const QString& otsikko)
{
    m_otsikko = otsikko;
    m_salasana.clear();
    Kohdistus_siirtyy(Kenttä::Salasana);
}

void Kirjautuminen::Pyydä_toisto()
{
    // Copied before Pyydä_salasana clears the field. From here Toistetaan_salasanaa is true, which
    // enables OK and disables Uusi käyttäjä.
    m_ensimmäinen_salasana = m_salasana;
    Pyydä_salasana("Anna salasana uudestaan");
}

bool Kirjautuminen::Toisto_täsmää()
{
    // The first password is taken out whatever the outcome. After "KISSA" and then "KOIRA" both
    // are dropped, and the pupil starts again from the first entry.
    if (std::exchange(m_ensimmäinen_salasana, std::nullopt) == m_salasana)
        return true;
    Pyydä_salasana("Salasanat eivät täsmää!");
    return false;
}

void Kirjautuminen::Luo_käyttäjä()
{
    try {
        Profiilitietue profiili = Alusta_käyttäjätiedot(m_nimi, m_salasana);
        // Under the lock, as every write of the user file: a reader started for the new pupil may be making it too.
        const HeldLock lukko = m_rekisteri.Pidä_lukko(m_nimi);
        // Thrown so that a lock held elsewhere is reported in the same way as a failed write.
        if (!lukko.held())
            throw FileError(FileError::Kind::Unwritable, m_rekisteri.Polku(m_nimi), "another sign-in holds the lock");
        if (m_rekisteri.Luo_käyttäjä(m_nimi, profiili))
            return Valmis(std::move(profiili), luotu);
        Ilmoitus("TUNNUS OLEMASSA", "Antamasi tunnus on jo olemassa.");
    } catch (const FileError& virhe) {
        Virhe(Käyttäjätiedoston_virhe("VIRHE!", "Indeksitiedoston luominen epäonnistui!", "Käyttäjän luonti", virhe));
    }
    // Reached when nothing was created. The name is looked up again, since another program may
    // have made its file meanwhile.
    Hae_käyttäjä();
    Kohdistus_siirtyy(Kenttä::Salasana);
}

void Kirjautuminen::Vahvista_muutos()
{
    if (m_nimi.isEmpty()) {
        m_otsikko = "Anna nimi!";
        Kohdistus_siirtyy(Kenttä::Nimi);
    } else if (Toistetaan_salasanaa()) {
        if (Toisto_täsmää())
            Tallenna_muutos();
    } else if (m_salasana == m_vanha_salasana) {
        // An unchanged password, as when just the name changes, needs no repeat.
        Tallenna_muutos();
    } else if (trimBlanks(m_salasana).isEmpty()) {
        Pyydä_salasana("Anna salasana!");
    } else {
        Pyydä_toisto();
    }
}

void Kirjautuminen::Tallenna_muutos()
{
    try {
        // Under the lock of the sign-in, read again: another program may be adding its file names to the profile.
        const HeldLock lukko = m_rekisteri.Pidä_lukko(m_vanha_nimi);
        if (!lukko.held())
            throw FileError(FileError::Kind::Unwritable, m_rekisteri.Polku(m_vanha_nimi),
                            "another sign-in holds the lock");
        // Falls back on the profile read at sign-in if the file is gone, and then on an empty one.
        Profiilitietue profiili =
            m_rekisteri.Lue_käyttäjätiedosto(m_vanha_nimi).value_or(m_profiili.value_or(Profiilitietue()));
        profiili.Aseta_tunnukset(m_nimi, m_salasana);
        // A taken name or a failed write leaves the state at Muutos, so the pupil can correct the
        // fields or cancel. A new password must then be repeated once more.
        if (m_rekisteri.Muuta_käyttäjä(m_vanha_nimi, m_nimi, profiili))
            Valmis(std::move(profiili), muutettu);
        else
            Ilmoitus("TUNNUS OLEMASSA", "Antamasi tunnus on jo olemassa, muutosta ei voida tehdä.");
    } catch (const FileError& virhe) {
        Virhe(Käyttäjätiedoston_virhe("Virhe!", "Käyttäjätietojen muuttaminen ei onnistunut!",
                                      "Käyttäjätietojen muutos", virhe));
    }
}

void Kirjautuminen::Valmis(Profiilitietue profiili, const QString& otsikko)
{
    m_profiili = std::move(profiili);
    m_tila = Tunnettu;
    // Set without a check, as the name and password in the fields are the ones just stored.
    m_täsmää = true;
    m_otsikko = otsikko;
}

void Kirjautuminen::Palauta_otsikko()
{
    if (Otsikko_ilmoittaa_onnistumisen())
        m_otsikko = perusotsikko;
}

bool Kirjautuminen::Otsikko_ilmoittaa_onnistumisen() const
{
    return m_otsikko == luotu || m_otsikko == muutettu;
}

bool Kirjautuminen::Otsikko_ilmoittaa_virheen() const
{
    // The closing exclamation mark is what makes a title an error, so a neutral title must not end
    // in one: "Anna salasana!" is an error, "Anna salasana uudestaan" is not.
    return m_otsikko.endsWith(u'!');
}

bool Kirjautuminen::OK_käytössä() const
{
    if (m_tila == Uusi)
        return m_nimi.isEmpty() || Toistetaan_salasanaa();
    // A change leaves OK enabled because Vahvista_muutos checks the fields itself.
    return m_tila == Muutos || m_täsmää;
}

bool Kirjautuminen::Uusi_käytössä() const
{
    // Off during a repeat, so that the second entry cannot replace the first one.
    return m_tila == Uusi && !m_nimi.isEmpty() && !Toistetaan_salasanaa();
}

const Profiilitietue* Kirjautuminen::Tunnistettu() const
{
    // The state is tested too, as the match and the profile survive into Muutos. The pointer leads
    // into m_profiili, so it must not be kept over a call that looks the name up again or stores a
    // new profile.
    return m_tila == Tunnettu && m_täsmää && m_profiili ? &*m_profiili : nullptr;
}

} // namespace orvi
