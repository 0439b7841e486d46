/*
 * Holds the menu's data and carries an exercise from the pupil's choice to its window and back.
 * The Lue_ methods fill the shared m_tiedot, which painting, paths and opening then read.
 * Avaa_harjoitus prepares the values, loads the content and runs the exercise, and each way out
 * that follows a started opening ends in Palaa_valikkoon. The running flag in the shared current
 * exercise keeps a second one from opening meanwhile. A running exercise can switch to another
 * record through the callback that the constructor gives to the registry.
 */
#include "framework/menu/menu.h"

#include "framework/content/program_file.h"
#include "framework/exercise/registry.h"
#include "framework/menu/geometry.h"
#include "framework/toolbar/bar_window.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace orvi {

namespace {

/// The share of the menu area that a full menu may fill.
double Sovitusosuus(Fonttisovitus tapa)
{
    switch (tapa) {
    case Fonttisovitus::Pieni:
        return 0.4;
    case Fonttisovitus::Normaali:
        return 0.7;
    case Fonttisovitus::Suuri:
        return 1.0;
    }
    // Reached only by a value outside the enumeration; a share of 0 leads to the smallest font.
    return 0;
}

QString Ikkunattoman_tyypin_teksti(const Avattava_harjoitus& avattava)
{
    // Both texts go into one arg() call, so a percent sign and digit inside the exercise's name
    // are not taken for a place to fill.
    return QString("Harjoitusta \"%1\" ei voi avata, koska tässä ohjelmassa ei ole ikkunaa harjoitustyypille "
                   "\"%2\".\n\nValitse toinen harjoitus ja kerro asiasta opettajalle.")
        .arg(avattava.Arvot.Harjoituksen_nimi, avattava.Tyyppinimi);
}

} // namespace

mValikkoMain::mValikkoMain(Valikon_palvelut palvelut, mRamoPalkkiKoodi& palkki, Harjoitustyypit& rekisteri)
    : m_palvelut(palvelut), m_palkki(palkki),
      m_rekisteri(rekisteri), m_tiedot{.Säännöt = Valitse_valikkosäännöt(palvelut.asetukset.tuote.ohjelma)}
{
    // Parsing no lines gives a style to work with before a style file has been read. The rules
    // must be chosen already, as the parsing depends on them.
    m_tiedot.Tyyli = Jäsennä_valikkotyyli({}, !m_tiedot.Säännöt.Alakoulu);
    // The callback holds `this`, so the registry must not call it after the menu is gone.
    rekisteri.Aseta_nykyinen = [this](Harjoitustietue tietue) { Vaihda_harjoitusta(std::move(tietue)); };
}

void mValikkoMain::Lue_tasotiedot()
{
    const auto& asetukset = m_palvelut.asetukset;
    // The file depends on the chosen level letters, so a new choice takes effect only when this is
    // read again. The same goes for the menu structure below.
    const QString nimi = Tasotiedot::Tiedosto(asetukset.tuote, asetukset.Valinnat().Tasokirjaimet);
    m_tiedot.Tasotiedot = Tasotiedot::Jäsennä(Lue_ohjelmatiedosto(asetukset.Datapolku(nimi)));
}

void mValikkoMain::Lue_valikkorakenne()
{
    const auto& asetukset = m_palvelut.asetukset;
    const QString polku =
        asetukset.Datapolku(Valikkorakenne::Tiedosto(asetukset.tuote, asetukset.Valinnat().Tasokirjaimet));
    m_tiedot.Rakenne = Valikkorakenne::Jäsennä(Lue_ohjelmatiedosto(polku), polku);
}

void mValikkoMain::Lue_harjoitustyypit()
{
    const QString polku = m_palvelut.asetukset.Datapolku(Tyyppivastaavuudet::Tiedosto(m_palvelut.asetukset.tuote));
    m_tiedot.Tyypit = Tyyppivastaavuudet::Jäsennä(Lue_ohjelmatiedosto(polku), polku);
}

void mValikkoMain::Lue_arvosteluasteikko(const QString& polku)
{
    m_tiedot.Asteikko = orvi::Lue_arvosteluasteikko(polku);
}

void mValikkoMain::Lue_valikkotyyli(const QString& polku)
{
    // The reading stands outside the try, so an error thrown by it goes to the caller; only errors
    // in parsing are reported here.
    const QStringList rivit = Lue_ohjelmatiedosto(polku);
    try {
        // The assignment happens only after the parsing has succeeded, so a faulty file leaves the
        // earlier style in use.
        m_tiedot.Tyyli = Jäsennä_valikkotyyli(rivit, !m_tiedot.Säännöt.Alakoulu, polku);
    } catch (const FileError& virhe) {
        m_palvelut.Ilmoita_virhe(Tiedoston_virhe(
            "Virhe", QString("Valikkotyyliä %1 ei voi käyttää.\n\n%2").arg(QFileInfo(polku).fileName(), virhe.detail()),
            "Valikkotyylin luku", virhe));
    }
}

void mValikkoMain::Sovita_valikkofontti(int valikkoalueen_korkeus)
{
    // Call this after Lue_valikkotyyli, which replaces the whole style and its sizes with it. An
    // area of 600 pixels at the normal setting leaves 420 for the rows.
    const double osuus = Sovitusosuus(m_palvelut.asetukset.Valinnat().Fontin_sovitustapa);
    orvi::Sovita_valikkofontti(m_tiedot.Tyyli, m_tiedot.Säännöt, roundToEven(osuus * valikkoalueen_korkeus),
                               measureText);
}

mValikkoPiirto mValikkoMain::Piirto() const
{
    return {m_tiedot, m_palvelut.tietokanta, m_palvelut.oppilas.Tiedot(), m_palvelut.asetukset.Valinnat()};
}

QString mValikkoMain::Harjoituspolku(int numero) const
{
    // An exercise that is missing from the database or outside the current level filter gives an
    // empty path, even when the menu structure lists it.
    const auto* harjoitus = m_palvelut.tietokanta.Etsi(numero);
    const bool tasolla =
        harjoitus && Onko_sana_listassa(harjoitus->Tasokoodi, m_palvelut.asetukset.Valinnat().Tasosuodatin());
    return tasolla ? m_tiedot.Rakenne.Polku(numero) : QString();
}

std::optional<Avattava_harjoitus> mValikkoMain::Valmistele(const Avauspyyntö& pyyntö) const
{
    // The level of the exercise opened last goes along, to stand in when the new one's code names
    // no level.
    return Valmistele_harjoitus(pyyntö, m_palvelut.asetukset.tuote, m_tiedot, m_palvelut.tietokanta,
                                m_palvelut.levyluettelo, m_palvelut.harjoitus.Harjoituksen_taso);
}

bool mValikkoMain::Avaa_harjoitus(const Avauspyyntö& pyyntö)
{
    // False means only that an exercise is already running. A choice that fails to open still
    // returns true, after the return to the menu.
    if (m_palvelut.harjoitus.Harjoitus_käynnissä)
        return false;
    auto avattava = Valmistele(pyyntö);
    if (!avattava) {
        Palaa_valikkoon();
        return true;
    }
    // The content is loaded into the prepared values, not into the shared exercise, so a failed
    // load leaves the shared record and number untouched.
    if (const auto virhe = Lataa_sisältö(avattava->Arvot, pyyntö.Luokka)) {
        m_palvelut.Ilmoita_virhe(Tiedoston_virhe(m_palkki.Ohjelman_otsikko(), Harjoitustiedoston_virheteksti(*virhe),
                                                 "Harjoituksen avaus", *virhe));
        Palaa_valikkoon();
        return true;
    }
    Aja_harjoitus(std::move(*avattava));
    return true;
}

// Returns nothing on success, and also when the exercise does not take its content from an
// exercise file.
std::optional<FileError> mValikkoMain::Lataa_sisältö(Nykyinen_harjoitus& arvot, int luokka) const
{
    if (arvot.Sisällön_lähde != Sisältölähde::Harjoitustiedosto)
        return std::nullopt;
    // Lasts until this method returns, so it is gone before the caller shows an error.
    const WaitCursor tiimalasi;
    const auto& asetukset = m_palvelut.asetukset;
    const QStringList päätteet = m_tiedot.Säännöt.Alakoulu ? Kirjasarjan_päätteet(asetukset.Valittu_kirjasarja, luokka)
                                                           : QStringList{Harjoitustiedoston_pääte};
    // The pupil hears of the first damaged file, or of the last missing one when none is damaged.
    std::optional<FileError> ensimmäinen;
    for (const QString& pääte : päätteet) {
        try {
            arvot.Tietue = Lue_harjoitus(asetukset.Harjoituksen_polku(arvot.Harjoituksen_numero, pääte));
        } catch (const FileError& virhe) {
            // A damaged file does not end the search: if _2.EAT is damaged and .eat can be read,
            // the exercise opens and the error is dropped.
            if (!ensimmäinen || ensimmäinen->kind() == FileError::Kind::Missing)
                ensimmäinen = virhe;
            continue;
        }
        // A series' file may have been made for another entry of the menu.
        arvot.Kirjasarjasta_ladattu = pääte != Harjoitustiedoston_pääte;
        if (arvot.Kirjasarjasta_ladattu) {
            arvot.Tietue.Numero = arvot.Harjoituksen_numero;
            // The lookup finds a record because Valmistele has already found this number in the
            // same database.
            arvot.Tietue.Otsikko = m_palvelut.tietokanta.Etsi(arvot.Harjoituksen_numero)->Otsikko;
            arvot.Tietue.Tietoluvut = {};
        }
        return std::nullopt;
    }
    if (!ensimmäinen)
        ensimmäinen.emplace(FileError::Kind::Missing,
                            asetukset.Harjoituksen_polku(arvot.Harjoituksen_numero, Harjoitustiedoston_pääte), "none");
    return ensimmäinen;
}

void mValikkoMain::Aja_harjoitus(Avattava_harjoitus avattava)
{
    // Runs on each way out, also after an exception. It clears the running flag as soon as the
    // opener returns, so an opener must not return before its exercise is over.
    const auto lopuksi = qScopeGuard([this] { Palaa_valikkoon(); });
    // Looked up before the shared exercise is replaced, so a type without a window does not
    // overwrite the earlier values.
    const auto* avaaja = m_rekisteri.Hae(avattava.Tyyppinimi);
    if (!avaaja) {
        // A course may name a type that this program has no window for; the pupil must not be left guessing.
        m_palvelut.Ilmoita_virhe({.title = m_palkki.Ohjelman_otsikko(),
                                  .text = Ikkunattoman_tyypin_teksti(avattava),
                                  .doing = "Harjoituksen avaus",
                                  .reason = "no window for exercise type " + avattava.Tyyppinimi + " of exercise " +
                                            QString::number(avattava.Arvot.Harjoituksen_numero)});
        return;
    }
    auto& harjoitus = m_palvelut.harjoitus;
    harjoitus = std::move(avattava.Arvot);
    // Must follow the assignment above, which replaces the whole exercise and this flag with it.
    harjoitus.Harjoitus_käynnissä = true;
    m_palvelut.äänet.Pysäytä_äänet();

    // Keeps the exercise number that the box shows and resets its other fields to their defaults.
    m_palkki.Aseta_numerolaatikko({.Harjoitusnumero = m_palkki.Numero().Harjoitusnumero});
    m_palkki.Aseta_alaotsikko(harjoitus.Harjoituksen_nimi);
    m_palkki.Tyhjennä_infoteksti();
    m_palkki.Tila().Tyhjä();
    m_palkki.Tila().Harjoitus();
    (*avaaja)(m_palkki.Anna_aktiivinen_lomake());
}

void mValikkoMain::Vaihda_harjoitusta(Harjoitustietue tietue)
{
    auto& harjoitus = m_palvelut.harjoitus;
    const int numero = tietue.Numero;
    // The current topic goes along as the section index, because the young pupils' programs take
    // the topic from the request. The others look it up anew.
    const auto uusi = Valmistele({.Numero = numero, .Jakson_indeksi = harjoitus.Harjoituksen_aihe});
    // The new content is taken even when the number is unknown; the name, topic and level then
    // stay those of the earlier exercise.
    harjoitus.Tietue = std::move(tietue);
    if (!uusi)
        return;
    // Only what identifies the exercise changes. The type, sub-type, disc and content source stay,
    // since the same window goes on showing it.
    harjoitus.Harjoituksen_numero = numero;
    harjoitus.Harjoituksen_nimi = uusi->Arvot.Harjoituksen_nimi;
    harjoitus.Harjoituksen_aihe = uusi->Arvot.Harjoituksen_aihe;
    harjoitus.Harjoituksen_taso = uusi->Arvot.Harjoituksen_taso;
    m_palkki.Aseta_alaotsikko(harjoitus.Harjoituksen_nimi);
}

void mValikkoMain::Nollaa_harjoitus()
{
    auto& harjoitus = m_palvelut.harjoitus;
    harjoitus.Harjoitustyyppi = 0;
    // 1 is the sub-type that an exercise without one of its own gets when it is prepared.
    harjoitus.Harjoituksen_alatyyppi = 1;
    harjoitus.Triplan_rivi = 0;
}

void mValikkoMain::Palaa_valikkoon()
{
    // Also called when an opening failed before anything ran, so it must work without a running
    // exercise. The level is left alone, as the next opening may need it as the previous level.
    auto& harjoitus = m_palvelut.harjoitus;
    harjoitus.Harjoitus_käynnissä = false;
    harjoitus.Harjoitustyyppi = 0;
    // Set back together with the type, so that the kind of the last gap exercise does not linger
    // in the menu.
    harjoitus.Aukkoharjoituksen_laji = Aukkolaji::Tavallinen;
    m_palkki.Tyhjennä_infoteksti();
    m_palkki.Aseta_alaotsikko(m_palvelut.asetukset.tuote.Tilateksti);
    m_palkki.Tila().Päävalikko();
}

} // namespace orvi
