#include "framework/start/workbook.h"

#include "framework/content/program_file.h"
#include "framework/menu/launch.h"
#include "framework/menu/menu_window.h"
#include "framework/signin/sign_in_form.h"
#include "framework/signin/workbook_account.h"
#include "framework/start/splash.h"
#include "platform/audio/sound_module.h"
#include "platform/richtext/document.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"

#include <QDir>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace orvi {
namespace {

/// After the menu's first frame and the window manager's steps that follow it.
constexpr int Valmistelun_viive_ms = 300;

std::vector<Harjoitusryhmä> Päävalikon_ryhmät(const Valikkotiedot& valikko)
{
    std::vector<Harjoitusryhmä> ryhmät;
    for (int rivi = 1; rivi <= valikko.Rakenne.Rivimäärä(0); ++rivi)
        ryhmät.push_back({valikko.Rakenne.Rivi(0, rivi).Nimi, valikko.Tasotiedot.Aihe(rivi)});
    return ryhmät;
}

/// What a failed save of the results tells the pupil. What is safe must be true also for a pupil who has nothing
/// saved yet; at the end it says what is lost if the program ends.
QString Tallennusvirheen_teksti(const mOppilastiedot& oppilas, bool lopussa)
{
    const bool tallessa = oppilas.Tallessa();
    QString teksti = "Oppilastietoja ei voitu tallentaa kolmen yrityskerran jälkeen.\n\n";
    teksti += tallessa ? "Aiemmat tuloksesi ovat tallessa." : "Tuloksiasi ei ole tallennettu vielä kertaakaan.";
    if (lopussa)
        teksti += tallessa ? " Jos ohjelma lopetetaan nyt, uusimmat tuloksesi jäävät tallentamatta."
                           : " Jos ohjelma lopetetaan nyt, tuloksesi jäävät tallentamatta.";
    teksti += " Kerro asiasta opettajalle.\n\nTiedosto: " + QDir::toNativeSeparators(oppilas.Käyttäjä().Tulostiedosto);
    if (lopussa)
        teksti += "\n\nYritetäänkö uudestaan?";
    return teksti;
}

/// The lock beside the results file that cannot be used, as where a classmate's file lies at its name: told once, as
/// the sign-in tells its own.
QString Ohitetun_lukon_teksti(const mOppilastiedot& oppilas, const QString& syy)
{
    return "Tulostiedostosi lukkoa ei voitu käyttää. Tuloksesi tallennetaan silti niin, ettei toisella koneella "
           "tallentamaasi kirjoiteta yli, mutta kerro asiasta opettajalle.\n\nTiedosto: " +
           QDir::toNativeSeparators(oppilas.Käyttäjä().Tulostiedosto) + "\n" + syy;
}

/// Another program of the pupil's that held the results' lock for the whole wait: the save went on without it.
QString Jumittuneen_lukon_teksti(const mOppilastiedot& oppilas, const QString& ohjelma)
{
    return "Toinen " + ohjelma +
           "-ohjelmasi, tällä tai toisella koneella, piti tulostiedostoasi varattuna niin kauan, että se on ehkä "
           "jumissa. Tuloksesi tallennettiin silti, eikä sen tallentamia tuloksia kirjoitettu yli. Sulje se "
           "ohjelma, tai kerro asiasta opettajalle, jos et löydä sitä.\n\nTiedosto: " +
           QDir::toNativeSeparators(oppilas.Käyttäjä().Tulostiedosto);
}

/// A log that a classmate made at the pupil's log's name: told once, as the lines go elsewhere for the rest of the run.
QString Toisen_lokin_teksti(const FileError& virhe, const QString& paikka)
{
    return "Lokitiedosto " + QDir::toNativeSeparators(virhe.path()) + " kuuluu käyttäjälle " + virhe.owner +
           " eikä sinulle, joten ohjelma ei kirjoita siihen. " +
           (paikka.isEmpty()
                ? QString("Ohjelman ilmoituksia ei voitu kirjata minnekään.")
                : "Ohjelman ilmoitukset kirjataan nyt tiedostoon " + QDir::toNativeSeparators(paikka) + ".") +
           " Kerro asiasta opettajalle.";
}

} // namespace

Työkirja::Työkirja(const Ympäristö& ympäristö, mAsetukset& asetukset)
    : m_ympäristö(ympäristö), m_asetukset(asetukset), m_kuvat(asetukset, ympäristö.random),
      m_äänet(asetukset, m_harjoitus, ympäristö.kaiuttimet, ympäristö.mikrofoni, ympäristö.clock),
      m_loki(asetukset, ympäristö.clock, ympäristö.Omat_tiedot), m_oppilas(asetukset, m_loki, ympäristö.clock),
      m_oppikirja(asetukset, m_oppilas, ympäristö.clock, ympäristö.Ajokansio),
      m_lopetus{.Vaihda_käyttäjää = [this] { Päätä_istunto(Vaihda_käyttäjää); },
                .Lopeta_ohjelma = [this] { Päätä_istunto(Lopeta); },
                .Lopeta_virheeseen = [this](const FileError& virhe) { Lopeta_virheeseen(virhe); }},
      m_palkki({.asetukset = asetukset,
                .viestit = m_viestit,
                .harjoitus = m_harjoitus,
                .kuvat = m_kuvat,
                .äänet = m_äänet,
                .odotus = m_odotus}),
      m_arviointi({.clock = ympäristö.clock,
                   .random = ympäristö.random,
                   .asetukset = asetukset,
                   .viestit = m_viestit,
                   .aiheindeksi = m_aiheindeksi,
                   .tietokanta = m_tietokanta,
                   .harjoitus = m_harjoitus,
                   .kuvat = m_kuvat,
                   .äänet = m_äänet,
                   .oppilas = m_oppilas,
                   .odotus = m_odotus,
                   .oppikirja = m_oppikirja,
                   .loki = m_loki},
                  m_palkki),
      m_harjoitukset{.palvelut = {m_arviointi.ikkunat.palvelut, m_istunto_päättyy, m_lopetus},
                     .palkki = m_palkki,
                     .pisteytys = m_arviointi.pisteytys,
                     .palaute = m_arviointi.palaute,
                     .apu = m_arviointi.apu,
                     .tyypit = m_harjoitustyypit},
      m_valikko({.asetukset = asetukset,
                 .tietokanta = m_tietokanta,
                 .levyluettelo = m_levyluettelo,
                 .harjoitus = m_harjoitus,
                 .äänet = m_äänet,
                 .oppilas = m_oppilas,
                 .loki = m_loki},
                m_palkki, m_harjoitustyypit)
{
    QObject::connect(&m_valmistelu, &QTimer::timeout, [this] { Valmistele_seuraava(); });
    m_yhteydet.push_back(m_oppilas.Tallennus_epäonnistui.connect([this] {
        // The end's save asks for itself, and a logout has nobody to tell.
        if (!m_lopussa && !m_uloskirjautuminen)
            showError("Virhe", Tallennusvirheen_teksti(m_oppilas, false));
    }));
    m_yhteydet.push_back(m_oppilas.Lukko_ohitettu.connect([this](const QString& syy) {
        if (!m_uloskirjautuminen)
            showWarning("Varoitus", Ohitetun_lukon_teksti(m_oppilas, syy));
    }));
    m_yhteydet.push_back(m_oppilas.Lukko_jumissa.connect([this] {
        if (!m_uloskirjautuminen)
            showWarning("Varoitus", Jumittuneen_lukon_teksti(m_oppilas, m_asetukset.tuote.Ohjelman_otsikko));
    }));
    m_yhteydet.push_back(m_loki.Toisen_loki.connect([this](const FileError& virhe, const QString& paikka) {
        if (!m_uloskirjautuminen)
            showWarning("Varoitus", Toisen_lokin_teksti(virhe, paikka));
    }));
    m_yhteydet.push_back(m_äänet.Ohjelmatiedosto_puuttuu.connect(m_lopetus.Lopeta_virheeseen));
    const auto ilmoita = [this](const Failure& virhe) { m_harjoitukset.palvelut.Ilmoita_virhe(virhe); };
    m_yhteydet.push_back(m_äänet.Virhe.connect(ilmoita));
    m_yhteydet.push_back(m_kuvat.Virhe.connect(ilmoita));
    m_palkki.Toiminnot().Asetukset = [this] { Näytä_asetukset(); };
    m_palkki.Toiminnot().Ilmoita_virhe = ilmoita;
    m_arviointi.Harjoitusryhmät = [this] { return Päävalikon_ryhmät(m_valikko.Tiedot()); };
    m_oppilas.Laske_yhdistetyt = [this](Oppilastiedosto& tiedot) {
        Laske_ryhmätulokset(tiedot, m_valikko.Tiedot(), m_tietokanta);
    };
    m_arviointi.palaute.Nollaa_harjoitus = [this] { m_valikko.Nollaa_harjoitus(); };
}

Työkirja::~Työkirja() = default;

void Työkirja::Lataa(frmKäynnistys& käynnistys)
{
    m_arviointi.Aloita_pisteytystaulukon_luku();
    if (m_kuori.Lataa)
        return m_kuori.Lataa(käynnistys);
    const Tuote& tuote = m_asetukset.tuote;
    const QString& koodi = tuote.Tuotekoodi;

    käynnistys.Lisää_tilarivi("Ladataan harjoitustietokanta...");
    m_tietokanta = Lataa_harjoitustietokanta(m_asetukset.Datapolku(koodi + ".KT"));
    m_levyluettelo = Lue_pak_tiedosto(m_asetukset.Datapolku(koodi + QString::number(tuote.Tasojen_määrä) + ".Pak"));

    käynnistys.Lisää_tilarivi("Haetaan ääniviestit...");
    Lataa_viestit();

    käynnistys.Lisää_tilarivi("Haetaan kielioppiasiat...");
    m_aiheindeksi = Lue_aiheindeksi(m_asetukset.Datapolku("index." + koodi));

    käynnistys.Lisää_tilarivi("Ladataan pisteytystiedot...");
    Lataa_pisteytys();

    käynnistys.Lisää_tilarivi("Ladataan palautetiedot...");
    Lataa_palaute();

    käynnistys.Lisää_tilarivi("Alustetaan kirjautuminen...");
}

void Työkirja::Lataa_viestit()
{
    m_viestit = orvi::Lataa_viestit(m_asetukset.Datapolku(m_asetukset.tuote.Tuotekoodi + Viestitiedosto));
}

void Työkirja::Lataa_pisteytys()
{
    m_arviointi.Lue_pisteytystaulukko();
}

void Työkirja::Lataa_palaute()
{
    m_arviointi.palaute.Lue_palautetekstit();
}

int Työkirja::Suorita()
{
    while (Avaa_kirjautuminen()) {
        m_jatko.reset();
        try {
            Siirry_päävalikkoon();
        } catch (const FileError& virhe) {
            Lopeta_virheeseen(virhe);
        }
        if (!m_jatko)
            m_istunto.exec();
        Poistu_päävalikosta();
        if (m_jatko != Vaihda_käyttäjää)
            return m_jatko.value_or(Lopeta);
    }
    return Lopeta;
}

bool Työkirja::Avaa_kirjautuminen()
{
    const bool kysytään = m_asetukset.Kirjautuminen_päällä;
    m_asetukset.Rekisteri = kysytään && m_asetukset.Rekisteri && Tarkista_käyttäjäkansio(m_asetukset);
    if (!kysytään) {
        m_oppilas.Avaa({});
        return true;
    }
    frmKirjautuminen lomake(m_asetukset, m_oppilas, m_loki, m_kuvat, m_ympäristö.clock, m_ympäristö.random);
    // The first exercise's sound would otherwise load the sound libraries as the exercise opens.
    if (!m_äänimoduuli.valid())
        m_äänimoduuli = loadSoundModuleBeside();
    return lomake.exec() == QDialog::Accepted;
}

void Työkirja::Näytä_asetukset()
{
    frmAsetukset(m_asetukset, m_oppilas, Sanaston_kielet, frontWindow()).exec();
}

void Työkirja::Siirry_päävalikkoon()
{
    m_odotus.Avaa("Avataan päävalikko...", "Odota hetki...");
    m_oppikirja.Käynnistä_oppikirja();
    Oppilas_kirjautui();

    if (!m_kuori.Päävalikko) {
        m_odotus.Lisää(10, "Ladataan tasotiedot");
        m_valikko.Lue_tasotiedot();
    }
    m_odotus.Lisää(10, "Ladataan painikepalkki");
    m_palkki.Alusta_palkki();
    m_odotus.Lisää(10, "Ladataan harjoitustyyppitiedot");
    m_valikko.Lue_harjoitustyypit();
    m_odotus.Lisää(10, "Näytetään päävalikko");
    if (m_kuori.Päävalikko)
        m_päävalikko = m_kuori.Päävalikko();
    else
        m_päävalikko = std::make_unique<frmPäävalikko>(Päävalikon_palvelut{.clock = m_ympäristö.clock,
                                                                           .asetukset = m_asetukset,
                                                                           .tietokanta = m_tietokanta,
                                                                           .harjoitus = m_harjoitus,
                                                                           .odotus = m_odotus,
                                                                           .oppikirja = m_oppikirja,
                                                                           .lopetus = m_lopetus},
                                                       m_palkki, m_valikko);
    m_päävalikko->show();
    m_odotus.Sulje();
    Valmistele_harjoituksiin();
}

/// What the first exercise would otherwise wait for, done while the pupil looks at the menu: a step at each idle
/// moment, so that a key pressed meanwhile waits for one step at most.
void Työkirja::Valmistele_harjoituksiin()
{
    m_valmistelut.clear();
    if (m_asetukset.Ääni && m_asetukset.Valinnat().Äänet_käytössä) {
        m_valmistelut.emplace_back([this] {
            m_äänet.Onko_toistolaitetta();
            m_äänet.Onko_äänityslaitetta();
        });
    }
    for (auto* askeleet : {&documentFontSteps, &sansFontSteps})
        std::ranges::move(askeleet(), std::back_inserter(m_valmistelut));
    std::ranges::reverse(m_valmistelut);
    QTimer::singleShot(Valmistelun_viive_ms, m_päävalikko.get(), [this] { m_valmistelu.start(0); });
}

void Työkirja::Valmistele_seuraava()
{
    // An exercise that has opened finds for itself what it needs.
    if (m_valmistelut.empty() || m_harjoitus.Harjoitus_käynnissä) {
        m_valmistelut.clear();
        m_valmistelu.stop();
        return;
    }
    const auto askel = std::move(m_valmistelut.back());
    m_valmistelut.pop_back();
    askel();
}

void Työkirja::Poistu_päävalikosta()
{
    m_valmistelu.stop();
    m_valmistelut.clear();
    m_äänet.Pysäytä_äänet();
    m_äänet.Lopeta_äänitys();
    Tallenna_lopuksi();
    m_oppikirja.Sulje_oppikirja();
    m_päävalikko.reset();
    m_oppilas.Sulje();
}

/// No later save makes up for the end's: rather than lose the sitting, the pupil may try again, once the teacher has
/// made room for instance. A logout asks nothing, as nobody is there to answer.
void Työkirja::Tallenna_lopuksi()
{
    m_lopussa = true;
    while (!m_oppilas.Tallenna_oppilastiedot(mOppilastiedot::Odotus::Ei_odoteta) && !m_uloskirjautuminen &&
           askYesNo("Virhe", Tallennusvirheen_teksti(m_oppilas, true))) {
    }
    m_lopussa = false;
}

void Työkirja::Lopeta_pyynnöstä()
{
    m_uloskirjautuminen = true;
    m_istunto_päättyy();
    Päätä_istunto(Lopeta);
}

void Työkirja::Tallenna_katkettaessa()
{
    m_uloskirjautuminen = true;
    m_istunto_päättyy();
    // No window can close now, so a run under way keeps its score so far here, as leaving its window keeps it.
    if (m_arviointi.pisteytys.Tulos_odottaa())
        m_arviointi.pisteytys.Tallenna_tulos(m_tietokanta);
    Tallenna_lopuksi();
}

void Työkirja::Päätä_istunto(Jatko jatko)
{
    if (!m_jatko)
        m_jatko = jatko;
    closeModalWindows();
    m_istunto.quit();
}

void Työkirja::Lopeta_virheeseen(const FileError& virhe)
{
    m_odotus.Sulje();
    m_harjoitukset.palvelut.Ilmoita_virhe(
        Tiedoston_virhe("Virhe", Ohjelmatiedoston_virheteksti(virhe), "Ohjelmatiedoston luku", virhe));
    Päätä_istunto(Virhe);
}

} // namespace orvi
