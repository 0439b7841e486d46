#include "reader/program/reader.h"

#include "framework/content/edition.h"
#include "framework/content/settings.h"
#include "framework/signin/error_log.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/beside.h"
#include "platform/base/files.h"
#include "platform/base/instance_lock.h"
#include "platform/base/termination.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/theme.h"
#include "platform/ui/tooltips.h"
#include "reader/content/book.h"
#include "reader/mainwindow/book_files.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/mainwindow/panel_skin.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/services/dialog_pictures.h"
#include "reader/start/sign_in_window.h"
#include "reader/start/splash_window.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

namespace orvi {

Oppikirja::Oppikirja(const Ympäristö& ympäristö, Lukumon_asetukset& asetukset, Kuvailmoitukset& ilmoitukset)
    : m_ympäristö(ympäristö), m_asetukset(asetukset), m_ilmoitukset(ilmoitukset),
      m_tapa(Päätä_käynnistys(ympäristö.Argumentit.join(u' '), asetukset.Kirjautuminen_pois)),
      m_navigoinnin_paketit(asetukset.Kansiot(), ilmoitukset), m_paketit(asetukset.Kansiot(), ilmoitukset),
      m_rekisteri(asetukset.Käyttäjäkansio, ".usf", ympäristö.random)
{
    if (m_tapa.Lue_salasanarivi)
        m_tapa.komentorivi.salasana = readInputLine().value_or(QString());
    Avaa_tili();
    // Only a pupil whose password opened the account holds their lock and, later, their channel: a reader started
    // with a wrong or no password would keep that pupil's own reader from starting and take their workbook's
    // commands.
    m_lukko = std::make_unique<InstanceLock>(
        Oppikirjan_lukko(m_ympäristö.Ajokansio, m_asetukset.painos->Paikka, Palveltava()));
}

Oppikirja::~Oppikirja() = default;

// A pupil named by a workbook: their own account, or none at all when name and password disagree.
void Oppikirja::Avaa_tili()
{
    if (!m_tapa.Komentorivi_annettu || m_tapa.komentorivi.käyttäjä.isEmpty() || !m_asetukset.Käyttäjäkansio_käytössä)
        return;
    // A workbook has signed its pupil in to its class already: an account that is not there is made by nobody.
    const bool uusi_sallittu = !m_tapa.komentorivi.Työkirjan_oppilas();
    const Lukijan_tili tili =
        Avaa_lukijan_tili(m_rekisteri, *m_asetukset.painos, m_tapa.komentorivi.käyttäjä,
                          m_tapa.komentorivi.salasana.value_or(QString()), uusi_sallittu, m_profiili);
    if (tili == Lukijan_tili::Tallennus_epäonnistui)
        m_ilmoitukset.Näytä_viesti("Virhe!", "Käyttäjätietoja ei voitu tallentaa. Ohjelmaa käytetään ilman käyttäjää.",
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
    m_käyttäjä = tili == Lukijan_tili::Avattu;
}

QString Oppikirja::Palveltava() const
{
    return m_käyttäjä ? m_tapa.komentorivi.käyttäjä : QString();
}

bool Oppikirja::Olemuksia_ei_ole(const Olemuslistaus& listaus)
{
    if (listaus.virhe)
        m_ilmoitukset.Näytä_viesti("Virhe!", Olemuslistauksen_virheteksti(*listaus.virhe, m_asetukset.Olemuskansio),
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
    return listaus.virhe.has_value();
}

int Oppikirja::Suorita()
{
    // Every way into the book fits its labels' fonts before its window shows; the system's font list, which the first
    // font needs, is read beside what comes first.
    m_fontit = beside([] { QFontDatabase::families(); });
    // The reader does not run without a skin.
    if (Olemuksia_ei_ole(Hae_skinit(m_asetukset.Olemuskansio)))
        return 1;

    // From here on the boxes are drawn from the common package's dialog pictures, once they have all come.
    // The source is the boxes' own, since the window's last words may come after everything else here has gone.
    m_ilmoitukset.Aseta_kuvalähde([paketit = std::make_shared<Lukijan_paketit>(m_asetukset.Kansiot(), m_ilmoitukset)] {
        return Lataa_dialogikuvat(*paketit);
    });
    // The workbook's commands: kept while the splash runs, then held by the window until its first view is up.
    Kuuntele(Palveltava());

    if (!m_tapa.Alkukuva) {
        Avaa_kirja();
    } else {
        const QImage kuva = m_paketit.Pura_kuva(Paketin_tyyppi::Kirjautuminen, "starttausta.jpg");
        if (kuva.isNull() && m_paketit.Paketin_polku(Paketin_tyyppi::Kirjautuminen).isEmpty()) {
            m_ilmoitukset.Näytä_viesti("Virhe!",
                                       "Ohjelmaa ei voida käynnistää, koska kuvien lataus ei onnistunut.\r\n\r\n"
                                       "Tarkista, että OrviLM.ini -tiedostossa olevat polkumääritykset ovat oikein ja "
                                       "että kansioihin on riittävät oikeudet.",
                                       Viestikuvake::Huomio, Viestipainikkeet::OK);
            return 1;
        }
        m_alku = std::make_unique<fKäynnistys>(kuva, m_tapa.Ensimmäinen_tilateksti, m_ympäristö.clock,
                                               m_ympäristö.random, [this] {
                                                   m_alku->hide();
                                                   if (m_tapa.Ohjattu_tila)
                                                       Avaa_kirja();
                                                   else
                                                       Kirjaudu();
                                               });
        m_alku->Käynnistä();
    }
    return m_loppukoodi ? *m_loppukoodi : m_istunto.exec();
}

// A workbook's reader listens for that workbook's pupil alone, and one started by hand for whoever signs in on it.
void Oppikirja::Kuuntele(const QString& käyttäjä)
{
    m_komennot = {};
    m_kuuntelija = std::make_unique<Komentokuuntelija>(
        Oppikirjan_kanava(m_ympäristö.Ajokansio, m_asetukset.painos->Kieli, käyttäjä));
    m_komennot = m_kuuntelija->Komento_saapui.connect([this](const QString& komento) { Vastaanota_komento(komento); });
}

void Oppikirja::Vastaanota_komento(const QString& komento)
{
    if (m_ikkuna)
        m_ikkuna->Vastaanota_komento(komento);
    else if (komento.trimmed() == u"quit")
        Päätä(0);
    else
        m_odottavat.push_back(komento);
}

void Oppikirja::Päätä(int koodi)
{
    m_loppukoodi = koodi;
    m_istunto.exit(koodi);
}

void Oppikirja::Lopeta_pyynnöstä()
{
    closeModalWindows();
    if (m_ikkuna)
        m_ikkuna->Lopeta();
    Päätä(m_ikkuna && m_ikkuna->Epäonnistui() ? 1 : 0);
}

namespace {

/// How long after the book's start its panel is built: after the first frame, before a pupil's first click.
constexpr int Paneelin_rakennusviive_ms = 150;

/// Calls `näytetään` once, as the window is first shown.
class Näyttövahti : public QObject {
public:
    Näyttövahti(QWidget& ikkuna, std::function<void()> näytetään) : m_näytetään(std::move(näytetään))
    {
        ikkuna.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::Show && m_näytetään) {
            kohde->removeEventFilter(this);
            std::exchange(m_näytetään, {})();
        }
        return QObject::eventFilter(kohde, tapahtuma);
    }

private:
    std::function<void()> m_näytetään;
};

} // namespace

void Oppikirja::Avaa_kirja()
{
    m_paneelin_rakennus.reset();
    m_näyttövahti.reset();
    m_paneelin_olemus.reset();
    m_navigointi.reset(); // a panel lives inside its window
    m_navigoinnin_paikka.reset();
    std::optional<Kirja> kirja = Lue_koppi(m_asetukset, m_ilmoitukset);
    if (!kirja) {
        Päätä(1);
        return;
    }
    // Whether there is an output to play to is asked when the sound switch is first needed: asking loads the sound
    // system, which neither the sign-in nor the book's first view needs.
    m_asetukset.Äänet_käytössä.reset();
    m_ikkuna = std::make_unique<FrmMain>(m_asetukset, std::move(*kirja), m_ilmoitukset, m_ympäristö.kaiuttimet,
                                         &m_ympäristö.clock);
    m_ikkuna->Aseta_mikrofoni(m_ympäristö.mikrofoni);
    // Before anything can end the window: a skin that cannot be applied ends it while it loads.
    m_lopetus = m_ikkuna->Lopetettu.connect([this] { Päätä(m_ikkuna->Epäonnistui() ? 1 : 0); });
    m_ikkuna->Kirjaudu(m_käyttäjä ? &m_profiili : nullptr, m_olemus);
    // The panel is built just after the book is up, or at its first need if that comes sooner: the book's start
    // does not wait for its trees, its search page and its skin. Built, it chooses the section opened before it, so
    // that the contents tree in the pupil's state follows the sections as it always has.
    m_navigoinnin_paikka = std::make_unique<Navigointi_tarvittaessa>(
        [this](bool koko_kirja) -> frmNavigointi& { return Rakenna_paneeli(koko_kirja); });
    m_ikkuna->Aseta_navigointi(m_navigoinnin_paikka.get());
    m_avattu_ennen_paneelia = false;
    m_avattu = m_ikkuna->Pykälä_avattu.connect([this] { m_avattu_ennen_paneelia = true; });
    m_paneelin_rakennus.emplace(m_ympäristö.clock, [this] { m_navigoinnin_paikka->Rakenna(); });
    Ikkunan_aloitus aloitus{.Ohjattu_tila = m_tapa.Ohjattu_tila,
                            .Suora_käynnistys = m_tapa.Suora_käynnistys,
                            .Näkyvä = !m_tapa.Komentorivi_annettu || m_tapa.komentorivi.visible};
    // A workbook's reader waits hidden beside its main menu, maybe for the whole lesson: its panel, with the trees,
    // the pictures and the whole book for its search, comes once the window is first shown. A need of it before that
    // (a search asked for, the state saved) builds it then, as it does for a shown window.
    if (aloitus.Näkyvä)
        m_paneelin_rakennus->start(Paneelin_rakennusviive_ms);
    else
        m_näyttövahti =
            std::make_unique<Näyttövahti>(*m_ikkuna, [this] { m_paneelin_rakennus->start(Paneelin_rakennusviive_ms); });
    if (m_tapa.Komentorivi_annettu) {
        aloitus.vasen = m_tapa.komentorivi.left;
        aloitus.ylä = m_tapa.komentorivi.top;
        aloitus.leveys = m_tapa.komentorivi.width;
        aloitus.korkeus = m_tapa.komentorivi.height;
    }
    m_ikkuna->Lataa(aloitus);
    for (const QString& komento : std::exchange(m_odottavat, {}))
        m_ikkuna->Vastaanota_komento(komento);
}

frmNavigointi& Oppikirja::Rakenna_paneeli(bool koko_kirja)
{
    m_navigointi = std::make_unique<frmNavigointi>(*m_ikkuna, m_ilmoitukset, m_ikkuna.get());
    m_navigointi->Aseta_kuvakkeet(Puun_kuvakkeet(m_navigoinnin_paketit));
    // A panel built as the reader ends only gives its trees' state: it searches nothing and tells nothing.
    if (koko_kirja) {
        bool sisällys_kiistää = false;
        std::optional<Koko_kirja> kirja =
            Lue_koko_kirja(m_navigoinnin_paketit, m_ikkuna->Kirja().Pykälät(), &sisällys_kiistää);
        if (!kirja) {
            const QString haku =
                QDir::toNativeSeparators(m_navigoinnin_paketit.Paketin_polku(Paketin_tyyppi::Haku, false));
            const QString vika = sisällys_kiistää
                                     ? QDir::toNativeSeparators(m_asetukset.Anna_tiedostopolku("koppitiedosto")) +
                                           "\r\n(sisällysluettelo ei vastaa hakutiedostoa " + haku + ")"
                                     : haku;
            m_ilmoitukset.Näytä_viesti(
                "Virhe!",
                "Koko kielioppitekstin lukeminen ei onnistunut, etsi toiminto ei toimi koko kirjan osalta.\r\n" + vika +
                    "\r\n\r\nAvoimesta pykälästä voi yhä etsiä. Kerro asiasta opettajalle.",
                Viestikuvake::Huomio, Viestipainikkeet::OK);
        }
        m_navigointi->Aseta_koko_kirja(std::move(kirja));
    }
    m_ikkuna->Kytke_paneeli(*m_navigointi);
    m_paneelin_olemus = std::make_unique<Paneelin_olemuskohde>(*m_navigointi);
    m_ikkuna->Aseta_paneelin_kohde(m_paneelin_olemus.get());
    m_navigointi->Palauta_puiden_tila();
    m_avattu = {};
    if (m_avattu_ennen_paneelia)
        m_navigointi->Seuraa_avattua();
    return *m_navigointi;
}

// ---- the panel at its first need ----

frmNavigointi& Navigointi_tarvittaessa::Paneeli()
{
    if (!m_paneeli)
        m_paneeli = &m_rakenna(true);
    return *m_paneeli;
}

void Navigointi_tarvittaessa::Ennen_tallennusta(bool lopussa)
{
    // The trees give the state only once they are built; until then they would follow the sections opened.
    if (!m_paneeli)
        m_paneeli = &m_rakenna(!lopussa);
}

bool Navigointi_tarvittaessa::Näkyvissä() const
{
    return m_paneeli && m_paneeli->Näkyvissä();
}

void Navigointi_tarvittaessa::Näytä(bool näkyvä)
{
    // Hiding a panel that was never built needs none.
    if (näkyvä || m_paneeli)
        Paneeli().Näytä(näkyvä);
}

void Navigointi_tarvittaessa::Aktivoi_sivu(int sivu)
{
    Paneeli().Aktivoi_sivu(sivu);
}

void Navigointi_tarvittaessa::Etsi(const QString& teksti, bool koko_kirjasta)
{
    Paneeli().Etsi(teksti, koko_kirjasta);
}

void Navigointi_tarvittaessa::Kohdista_hakuun()
{
    Paneeli().Kohdista_hakuun();
}

// A panel built later fills its trees from the window as it then is.
void Navigointi_tarvittaessa::Välilehti_vaihtui()
{
    if (m_paneeli)
        m_paneeli->Välilehti_vaihtui();
}

void Navigointi_tarvittaessa::Kohdista_historiaan()
{
    if (m_paneeli)
        m_paneeli->Kohdista_historiaan();
}

bool Navigointi_tarvittaessa::Kokoelma_näkyvissä() const
{
    return m_paneeli && m_paneeli->Kokoelma_näkyvissä();
}

void Navigointi_tarvittaessa::Muistilaput_muuttuivat()
{
    if (m_paneeli)
        m_paneeli->Muistilaput_muuttuivat();
}

void Navigointi_tarvittaessa::Merkinnät_muuttuivat()
{
    if (m_paneeli)
        m_paneeli->Merkinnät_muuttuivat();
}

QString Navigointi_tarvittaessa::Valittu_sisällysavain() const
{
    // Without a panel the window starts from the section shown, which the contents tree would have followed.
    return m_paneeli ? m_paneeli->Valittu_sisällysavain() : QString();
}

// A pupil who signs in on a reader of their own: two readers of one pupil would both write one state file, so the one
// that runs already shows its window and this one ends.
bool Oppikirja::Palvele_oppilasta(const QString& nimi)
{
    const QString lukko = Oppikirjan_lukko(m_ympäristö.Ajokansio, m_asetukset.painos->Paikka, nimi);
    if (lukko != Oppikirjan_lukko(m_ympäristö.Ajokansio, m_asetukset.painos->Paikka, Palveltava())) {
        m_oppilaan_lukko = std::make_unique<InstanceLock>(lukko);
        if (m_oppilaan_lukko->heldElsewhere()) {
            LocalConnection kirja;
            if (kirja.connectTo(Oppikirjan_kanava(m_ympäristö.Ajokansio, m_asetukset.painos->Kieli, nimi)))
                kirja.write(Koodaa_oppikirjakomento("visible=true"));
            Päätä(0);
            return false;
        }
    }
    Kuuntele(nimi);
    return true;
}

// A plain start with sign-in on: the pupil signs in on the form, which opens the same account.
void Oppikirja::Kirjaudu()
{
    Olemuspaneeli::Lähteet lähteet{
        .kuvat = [this](const QString& nimi) { return m_paketit.Pura_kuva(Paketin_tyyppi::Kirjautuminen, nimi); },
        .esikatselu =
            [this](const QString& paketti) {
                const QString nykyinen = std::exchange(m_paketit.Olemuksen_nimi, paketti);
                const QImage kuva = m_paketit.Pura_kuva(Paketin_tyyppi::Olemus, "esikatselu.jpg");
                m_paketit.Olemuksen_nimi = nykyinen;
                return kuva;
            },
        .listaa =
            [this] {
                // A skin folder gone since the start ends the reader, as at the start.
                Olemuslistaus listaus = Hae_skinit(m_asetukset.Olemuskansio);
                if (Olemuksia_ei_ole(listaus))
                    Päätä(1);
                return listaus.olemukset;
            },
        .random = &m_ympäristö.random};
    m_lomake = std::make_unique<fKirjautuminen>(
        m_rekisteri, *m_asetukset.painos, m_asetukset.Käyttäjäkansio, m_asetukset.Käyttäjäkansio_käytössä, lähteet,
        m_ilmoitukset, m_ympäristö.clock, [this](Kirjautumisen_loppu loppu, const Profiilitietue& tili) {
            if (loppu == Kirjautumisen_loppu::Lopeta)
                return Päätä(0);
            m_käyttäjä = loppu == Kirjautumisen_loppu::Käyttäjä;
            m_profiili = tili;
            if (m_käyttäjä && !Palvele_oppilasta(m_lomake->Nimi()))
                return;
            if (m_käyttäjä)
                m_ilmoitukset.Oppilas = m_lomake->Nimi();
            m_olemus = m_lomake->Olemus();
            Avaa_kirja();
        });
    m_lomake->Näytä();
}

namespace {

/// The settings of the edition that the command line names; nothing, after a word to the user, without one.
std::optional<Lukumon_asetukset> Lue_asetukset(const Ympäristö& ympäristö, Kuvailmoitukset& ilmoitukset)
{
    const QString komentorivi = ympäristö.Argumentit.join(u' ');
    const Komentoriviasetukset annettu = Lue_komentorivi(komentorivi);
    Lukumon_asetukset asetukset = Lue_ohjelman_asetukset({.Ini_polku = pathIn(ympäristö.Ohjelmakansio, "OrviLM.ini"),
                                                          .Ohjelmakansio = ympäristö.Ohjelmakansio,
                                                          .Omat_tiedot = ympäristö.Omat_tiedot,
                                                          .Kieli = Käynnistyksen_kieli(annettu),
                                                          .Hiljaa = !komentorivi.isEmpty(),
                                                          .Luokan_käyttäjäkansio = annettu.käyttäjäkansio},
                                                         ilmoitukset);
    if (!asetukset.painos) {
        ilmoitukset.Näytä_viesti("Virhe!", "Anna painos: kieli=suomi tai kieli=suomikir.", Viestikuvake::Huomio,
                                 Viestipainikkeet::OK);
        return std::nullopt;
    }
    // Signed in anywhere else, the pupil would find none of their notes and get a second account.
    if (annettu.Työkirjan_oppilas() && !asetukset.Käyttäjäkansio_käytössä) {
        const QString kansio = QDir::toNativeSeparators(annettu.käyttäjäkansio);
        ilmoitukset.Näytä_viesti("Virhe!",
                                 (kansio.isEmpty()
                                      ? QString("Oppikirjaa ei voida avata, koska työkirja ei kertonut sille luokkasi "
                                                "käyttäjäkansiota.")
                                      : "Oppikirjaa ei voida avata, koska luokkasi käyttäjäkansiota " + kansio +
                                            ", johon kirjauduit työkirjassa, ei löydy tai siihen ei voi kirjoittaa.") +
                                     " Kerro asiasta opettajalle.",
                                 Viestikuvake::Huomio, Viestipainikkeet::OK);
        return std::nullopt;
    }
    asetukset.Kirjautuminen_pois |= Lue_ExtraIni(ympäristö.Ohjelmakansio);
    return asetukset;
}

} // namespace

int Käynnistä_oppikirja(const Ympäristö& ympäristö)
{
    // The reader ends when its window, its sign-in or a workbook says so, not when a box closes over a hidden window.
    QApplication::setQuitOnLastWindowClosed(false);
    const ToolTipStyle vihjeet(300, 5000); // the reader's tips wrap at 300 pixels and stay up five seconds
    applyTheme(QColor("#C0762B"));

    const Käynnistystapa tapa = Päätä_käynnistys(ympäristö.Argumentit.join(u' '), false);
    // What the reader refuses or fails at goes to the pupil's log beside the workbooks', where the teacher reads it.
    const Komentoriviasetukset& annettu = tapa.komentorivi;
    // Until the users folder is known to be there and the class's, the lines go to the desktop user's own folder.
    mAsetukset lokin_asetukset({.Ohjelman_otsikko = "Lukumo"}, {.VirheLogi = true});
    const Virheloki loki(lokin_asetukset, ympäristö.clock, ympäristö.Omat_tiedot);
    Kuvailmoitukset ilmoitukset;
    ilmoitukset.Loki = &loki;
    ilmoitukset.Oppilas = annettu.käyttäjä;
    std::optional<Lukumon_asetukset> asetukset = Lue_asetukset(ympäristö, ilmoitukset);
    if (!asetukset)
        return 1;
    if (asetukset->Käyttäjäkansio_käytössä)
        lokin_asetukset.Käyttäjäkansio = asetukset->Käyttäjäkansio;
    // One reader a pupil and state file: a second for the same pupil in an edition of the same slot ends at once and
    // says nothing, since the workbook finds the first. Another pupil's reader, left behind as it ends, is no
    // obstacle, and neither is a book of another slot: each edition's workbook gets its own book.
    // Without a private folder there is no lock, rather than one in a folder that others can write.
    Oppikirja oppikirja(ympäristö, *asetukset, ilmoitukset);
    if (oppikirja.Toinen_palvelee())
        return 0;
    const TerminationWatch uloskirjautuminen([&oppikirja] { oppikirja.Lopeta_pyynnöstä(); });
    // A workbook that has gone, killed or not, ends its reader as a logout does.
    std::optional<InputEndWatch> työkirja;
    if (tapa.komentorivi.työkirja)
        työkirja.emplace([&oppikirja] { oppikirja.Lopeta_pyynnöstä(); });
    const QObject istunto;
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &istunto,
                     [&oppikirja] { oppikirja.Lopeta_pyynnöstä(); });
    return oppikirja.Suorita();
}

} // namespace orvi
