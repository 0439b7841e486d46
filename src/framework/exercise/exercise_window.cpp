/*
 * Runs an exercise window from loading to leaving. Suorita lets Rakenna load and lay out the
 * exercise, starts the opening timer and blocks in exec; the timer leads to Käynnistyi and the
 * type's Aloita. Harjoitus_valmis stores the run and starts the end timer, whose callback shows
 * the feedback or leaves through ppPalaa. ppPalaa and ppExit both pass through Päätä, which acts
 * once, while Askella swaps the exercise inside the open window and builds it again. m_aseteltu
 * links these paths: while it is empty, neither a resize nor a change of options touches the
 * layout.
 */
#include "framework/exercise/exercise_window.h"

#include "framework/assessment/feedback.h"
#include "framework/assessment/help.h"
#include "framework/content/exercise_types.h"
#include "framework/content/program_file.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/ui/colours.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/early_keys.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "platform/ui/tooltips.h"
#include "platform/ui/window_buffer.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <optional>

namespace orvi {

namespace {

constexpr int Tooltipin_leveys = 300;
constexpr int Tooltipin_kesto = 5000;

QStringList Pykälät(const std::vector<Kielioppiaihe>& aiheet)
{
    QStringList pykälät;
    for (const Kielioppiaihe& aihe : aiheet)
        pykälät.append(Anna_kielioppiaiheen_viite(aihe));
    return pykälät;
}

/// The nearest exercise of the same type in a direction, going round once at most. The database knows each
/// exercise's type, so only the file of the one found is read.
std::optional<Harjoitustietue> Etsi_naapuri(const Harjoituspalvelut& palvelut, int suunta)
{
    const Tietokantarivi* oma = palvelut.tietokanta.Etsi(palvelut.harjoitus.Harjoituksen_numero);
    if (!oma)
        return std::nullopt;
    const int Suurin = palvelut.tietokanta.Suurin_numero();
    int numero = palvelut.harjoitus.Harjoituksen_numero;
    // The last of the Suurin steps is back at the present exercise, so one that is alone of its
    // type finds itself and is read again.
    for (int askel = 0; askel < Suurin; ++askel) {
        // Numbers run from 1 to Suurin. With Suurin 10, a step of +1 from 10 gives (9 + 1 + 10) %
        // 10 + 1 = 1, and -1 from 1 gives 10; adding Suurin keeps the dividend from going
        // negative.
        numero = (numero - 1 + suunta + Suurin) % Suurin + 1;
        const Tietokantarivi* rivi = palvelut.tietokanta.Etsi(numero);
        if (!rivi || rivi->Tyyppinimi != oma->Tyyppinimi)
            continue;
        const QString polku = palvelut.asetukset.Harjoituksen_polku(numero, ".eat");
        if (!fileExists(polku))
            continue;
        Harjoitustietue tietue = Lue_harjoitus(polku);
        tietue.Numero = numero;
        return tietue;
    }
    return std::nullopt;
}

} // namespace

Harjoituslomake::Säännöt Harjoituslomake::Ohjelman_säännöt(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        return {.Aiheotsikot = {"Kielioppiaiheet:", "&Tehtävän kielioppiaiheet", "Tehtävä&kohdan kielioppiaiheet"},
                .Sulkeutuu_lopuksi = false,
                .Sanasto_vain_maahanmuuttajille = true};
    case Ohjelma::Tarinvo:
        return {.Aiheotsikot = {"Oppikirjan aiheet:", "&Tehtävän aiheet", "Tehtävä&kohdan aiheet"},
                .Sanastopainike = Palkkiosa::Termistö};
    case Ohjelma::Mettiset:
        break;
    }
    // Mettiset, and any value without a case of its own, gets no topic titles and lets the program
    // run on after an exit; the other rules keep their defaults.
    return {.Poistuminen_lopettaa_ohjelman = false};
}

// The later initialisers read m_palvelut, which works because the class declares it before its
// private members: the order follows the declarations, not this list.
Harjoituslomake::Harjoituslomake(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Palkkilomake(ympäristö.palkki, valikko), m_ympäristö(ympäristö), m_palvelut(ympäristö.palvelut),
      m_säännöt(Ohjelman_säännöt(m_palvelut.asetukset.tuote.ohjelma)),
      m_vihjeet(m_palvelut.asetukset.tuote.ohjelma, m_palvelut.viestit, m_palvelut.harjoitus, ympäristö.apu.tyypit),
      m_aihevalikot(m_palvelut.aiheindeksi, m_palvelut.oppikirja),
      m_lopetuskello(m_palvelut.äänet, m_palvelut.clock, [this] { Lopetuskello_soi(); }),
      m_aloitus(m_palvelut.clock, [this] { Käynnistyi(); })
{
    // A second Enter given to the menu, pressed before the pupil saw the exercise, is no answer here.
    new EarlyKeys(*this, m_palvelut.clock);
    m_valinnat_muuttuivat = m_palvelut.asetukset.Valinnat_muuttuivat.connect([this] {
        if (!m_aseteltu)
            return;
        Asettele_näkymä();
        AsetaINFO();
    });
}

namespace {

/// While an exercise covers the whole menu, the menu's window buffer and what it keeps for painting are freed; the
/// menu is painted anew when it shows again. Without updates the menu cannot take them back meanwhile.
class Peitetty_valikko {
public:
    explicit Peitetty_valikko(QWidget& harjoitus) : m_harjoitus(harjoitus) {}
    /// The exercise has been shown: where it covers the menu, the menu paints nothing more.
    void Peitä()
    {
        QWidget* valikko = m_harjoitus.parentWidget() ? m_harjoitus.parentWidget()->window() : nullptr;
        // The menu is left alone unless it lies wholly inside the exercise's frame, since a strip
        // still in sight must go on being painted. m_valikko then stays null, and Vapauta and the
        // destructor do nothing.
        if (!valikko || !valikko->backingStore() || !m_harjoitus.isVisible() ||
            !m_harjoitus.frameGeometry().contains(valikko->frameGeometry()))
            return;
        m_valikko = valikko;
        valikko->setUpdatesEnabled(false);
    }
    /// The exercise's first frame is on the screen: what the menu keeps for painting goes.
    void Vapauta()
    {
        if (!m_valikko)
            return;
        m_valikko->backingStore()->resize({1, 1});
        if (auto* lomake = dynamic_cast<Palkkilomake*>(m_valikko.data()))
            lomake->Peitetty();
    }
    ~Peitetty_valikko()
    {
        if (!m_valikko)
            return;
        // The menu is told before its updates come back, since turning them on asks for a repaint.
        if (auto* lomake = dynamic_cast<Palkkilomake*>(m_valikko.data()))
            lomake->Paljastettu();
        m_valikko->setUpdatesEnabled(true);
    }

private:
    QWidget& m_harjoitus;
    QPointer<QWidget> m_valikko;
};

/// Runs one piece of work as the window is shown, and another a little after its first frame: the window's exposure
/// paints that frame and sends it to the screen at once, and the work waits, so that it does not hold back the frame
/// or what the window manager does next. The window's buffer is made ready while the window manager maps it.
class Ensimmäisen_kuvan_jälkeen : public QObject {
public:
    Ensimmäisen_kuvan_jälkeen(QWidget& ikkuna, std::function<void()> näytetty, std::function<void()> työ)
        : m_ikkuna(ikkuna), m_näytetty(std::move(näytetty)), m_työ(std::move(työ))
    {
        ikkuna.installEventFilter(this);
    }
    Q_DISABLE_COPY_MOVE(Ensimmäisen_kuvan_jälkeen)
    ~Ensimmäisen_kuvan_jälkeen() override = default;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        // The native window exists by the time of the show, so its exposure can be watched from
        // here; Expose goes to the QWindow, not to the widget.
        if (kohde == &m_ikkuna && tapahtuma->type() == QEvent::Show && m_ikkuna.windowHandle() && m_työ) {
            m_ikkuna.windowHandle()->installEventFilter(this);
            m_puskuri = prepareWindowBuffer(m_ikkuna);
            if (m_näytetty)
                std::exchange(m_näytetty, nullptr)();
        } else if (kohde == m_ikkuna.windowHandle() && tapahtuma->type() == QEvent::Expose && m_työ &&
                   m_ikkuna.windowHandle()->isExposed()) {
            m_ikkuna.removeEventFilter(this);
            kohde->removeEventFilter(this);
            // Tied to this object: if the window closes within the delay, the timer goes with the
            // object and the work is never run.
            QTimer::singleShot(Työn_viive, this, std::exchange(m_työ, nullptr));
        }
        return false;
    }

private:
    /// After the frame, and after the window manager's own steps that follow a window's mapping: a second exposure,
    /// and the focus, which would otherwise wait for the work.
    static constexpr int Työn_viive = 100;

    QWidget& m_ikkuna;
    std::function<void()> m_näytetty;
    std::function<void()> m_työ;
    std::future<void> m_puskuri;
};

} // namespace

void Harjoituslomake::Suorita()
{
    if (!Rakenna())
        return;
    // Started before exec, which returns only when the window closes; the timer goes off inside
    // its event loop.
    m_aloitus.start(Aloitusviive());
    {
        // valikko is declared first and so destroyed last, because alku's callbacks hold a
        // reference to it. The block ends both as soon as the window has closed, and the menu
        // paints again.
        Peitetty_valikko valikko(*this);
        const Ensimmäisen_kuvan_jälkeen alku(
            *this, [&valikko] { valikko.Peitä(); }, [&valikko] { valikko.Vapauta(); });
        exec();
    }
    // Päätä stops the sounds when the pupil goes back or exits; a reject from Askella gets here
    // without it.
    m_palvelut.äänet.Pysäytä_äänet();
    m_palvelut.äänet.Lopeta_äänitys();
}

bool Harjoituslomake::Rakenna()
{
    // Emptied first, so that a resize or a change of options during loading does not lay out a
    // half-built exercise. A new size is stored only after the layout has succeeded.
    m_aseteltu.reset();
    m_lopetuskello.Pysäytä();
    // Lataa_olemuskuva fetches the picture only when this is null; without the reset, a step would
    // keep the background of the exercise before.
    m_taustakuva = {};
    try {
        std::optional<WaitCursor> tiimalasi;
        if (Tiimalasi_latauksessa())
            tiimalasi.emplace();
        m_palvelut.odotus.Avaa("Avataan harjoitus...", "Odota hetki...");
        // Closes the wait dialog on every way out of the block. A FileError unwinds through here
        // before its handler runs, so the dialog and the hourglass are gone when the message
        // shows.
        const auto sulje = qScopeGuard([this] { m_palvelut.odotus.Sulje(); });
        m_palvelut.odotus.Vaihda(5);
        m_latausvirhe_kerrottu = false;
        if (!Lataa()) {
            if (!m_latausvirhe_kerrottu)
                Latausvirhe("Virhe", "Harjoitusta ei saatu ladattua.");
            return false;
        }
        m_palvelut.odotus.Vaihda(90);
        Asettele_näkymä();
        m_aseteltu = size();
        m_palvelut.odotus.Vaihda(100);
    } catch (const FileError& virhe) {
        m_palvelut.Ilmoita_virhe(
            Tiedoston_virhe("Virhe", Ohjelmatiedoston_virheteksti(virhe), "Harjoituksen lataus", virhe));
        return false;
    }
    AsetaINFO();
    return true;
}

bool Harjoituslomake::Latausvirhe(const QString& otsikko, const QString& teksti, Failure::Box laatikko)
{
    // Keeps Rakenna from adding its general message to this one. The constant false lets a type's
    // Lataa return the result of this call directly.
    m_latausvirhe_kerrottu = true;
    m_palvelut.Ilmoita_virhe(
        {.title = otsikko,
         .text = teksti,
         .doing = "Harjoituksen lataus",
         .reason = "Harjoitus " + QString::number(m_palvelut.harjoitus.Harjoituksen_numero) + ": " + teksti,
         .box = laatikko});
    return false;
}

void Harjoituslomake::Asettele()
{
    // exchange stores the new size and yields the old one: from 800 x 600 to 1024 x 768 they
    // differ and the layout is made anew, while a second call at 1024 x 768 does nothing. An empty
    // m_aseteltu stays empty.
    if (m_aseteltu && std::exchange(m_aseteltu, size()) != size())
        Asettele_näkymä();
}

void Harjoituslomake::Käynnistyi()
{
    if (Näytön_ohje_alussa())
        m_ympäristö.apu.Näytä_näytön_ohje(true);
    // The window may have been closed while the help was open; then Aloita must not set the focus
    // or start a sound.
    if (isVisible())
        Aloita();
}

void Harjoituslomake::Kirjaa(int kohta, Tapahtuma tapahtuma, double prosentti, const QString& aihe)
{
    m_ympäristö.pisteytys.Kirjaa_tapahtuma(kohta, tapahtuma, true, prosentti, aihe);
    AsetaINFO();
}

void Harjoituslomake::Tallenna_valmis_suoritus()
{
    m_ympäristö.palaute.Suoritus_valmis();
    // The finished run is stored by now, and every type's line shows its best as the menu does, an analysis's too,
    // which is finished as the pupil leaves it.
    AsetaINFO();
}

void Harjoituslomake::Harjoitus_valmis()
{
    // Stored before the timer starts, so the run is kept even if the pupil leaves during the
    // pause.
    Tallenna_valmis_suoritus();
    m_lopetuskello.Käynnistä();
    Palkki().Tila().Palaute();
}

// Starts the timer again for as long as something lies over the window. After that the program's
// rules choose between leaving at once and showing the feedback over a window that stays open.
void Harjoituslomake::Lopetuskello_soi()
{
    // A popup or a help screen is open over the window: the feedback waits for its turn.
    if (QApplication::activePopupWidget() || frontWindow() != this)
        m_lopetuskello.Käynnistä();
    else if (m_säännöt.Sulkeutuu_lopuksi)
        ppPalaa();
    else
        m_ympäristö.palaute.Näytä_loppupalaute();
}

/// Ends the exercise once, however many ways out the pupil tries.
bool Harjoituslomake::Päätä()
{
    if (std::exchange(m_päätetty, true))
        return false;
    // Otherwise an opening still pending could call Aloita while the exercise ends.
    m_aloitus.stop();
    // Comes before Päätä_harjoitus, because the type books its last events here and the result is
    // stored after them.
    Lopeta();
    m_lopetuskello.Pysäytä();
    m_palvelut.äänet.Pysäytä_äänet();
    m_palvelut.äänet.Lopeta_äänitys();
    m_ympäristö.palaute.Päätä_harjoitus();
    return true;
}

void Harjoituslomake::ppPalaa()
{
    if (Päätä())
        accept();
}

void Harjoituslomake::ppExit()
{
    if (!Päätä())
        return;
    accept();
    if (m_säännöt.Poistuminen_lopettaa_ohjelman)
        m_palvelut.lopetus.Lopeta_ohjelma();
}

void Harjoituslomake::Askella(int suunta)
{
    try {
        // The neighbour is found and read before anything is changed, so without one, or with an
        // unreadable file, the present exercise goes on.
        auto tietue = Etsi_naapuri(m_palvelut, suunta);
        if (!tietue)
            return;
        m_palvelut.äänet.Pysäytä_äänet();
        m_ympäristö.tyypit.Aseta_nykyinen(std::move(*tietue));
    } catch (const FileError& virhe) {
        m_palvelut.Ilmoita_virhe(
            Tiedoston_virhe("Virhe", Ohjelmatiedoston_virheteksti(virhe), "Harjoituksen vaihto", virhe));
        return;
    }
    Palkki().Aseta_harjoitusnumero(
        QString::number(m_palvelut.tietokanta.Harjoitusindeksi(m_palvelut.harjoitus.Harjoituksen_numero)));
    Palkki().Tila().Harjoitus();
    // The window is already open, so Aloita is called directly, without the opening delay and the
    // automatic screen help. If the build fails, reject ends the exec in Suorita.
    if (Rakenna())
        Aloita();
    else
        reject();
}

void Harjoituslomake::ppOppikirja()
{
    if (m_palvelut.asetukset.tuote.Oppikirja)
        showPopupMenu(this, QCursor::pos(),
                      m_aihevalikot.Oppikirjavalikko(m_säännöt.Aiheotsikot, m_palvelut.harjoitus.Tietue.Kielioppiaiheet,
                                                     Kohdan_aiheet()));
}

void Harjoituslomake::ppTermistö()
{
    ppSanakirja();
}

void Harjoituslomake::Näytä_apunäyttö(Apunäytön_tiedot tiedot, const std::vector<Kielioppiaihe>& kohdan_aiheet)
{
    tiedot.Kohdan_pykälät = Pykälät(kohdan_aiheet);
    tiedot.Tehtävän_pykälät = Pykälät(m_palvelut.harjoitus.Tietue.Kielioppiaiheet);
    m_ympäristö.apu.Näytä_apunäyttö(tiedot);
}

void Harjoituslomake::Näytä_apunäyttö(int kohta, Apunäytön_tiedot tiedot,
                                      const std::vector<Kielioppiaihe>& kohdan_aiheet)
{
    Näytä_apunäyttö(std::move(tiedot), kohdan_aiheet);
    Kirjaa(kohta, Tapahtuma::Apu);
}

void Harjoituslomake::Hae_sanastosta(const QString& sana, std::optional<int> kohta)
{
    if (m_ympäristö.Sanahaku)
        m_ympäristö.Sanahaku(sana);
    if (kohta)
        Kirjaa(*kohta, Tapahtuma::Sanakirja);
}

bool Harjoituslomake::Sanasto_tarjolla() const
{
    if (m_säännöt.Sanasto_vain_maahanmuuttajille)
        return m_palvelut.harjoitus.Maahanmuuttajaharjoitus && Valinnat().Sanasto_käytössä;
    return Käytössä(m_säännöt.Sanastopainike);
}

bool Harjoituslomake::Käytössä(Palkkiosa osa) const
{
    return Palkki().Tila().Käytössä(osa);
}

QStringList Harjoituslomake::Alkusanat() const
{
    const QString polku = m_palvelut.asetukset.Datapolku(Alkusanatiedosto);
    return fileExists(polku) ? Lue_ohjelmatiedosto(polku) : QStringList();
}

void Harjoituslomake::Näytä_pysyvä_inforivi(int oikeat, int väärät)
{
    const Nykyinen_harjoitus& harjoitus = m_palvelut.harjoitus;
    const double paras = m_palvelut.oppilas.Tiedot().Pura_tulos(harjoitus.Harjoituksen_numero, harjoitus.Triplan_rivi);
    Palkki().Aseta_infoteksti(
        Pysyvä_inforivi(m_ympäristö.pisteytys.Tulos(), paras, oikeat, väärät, harjoitus.Harjoituksen_nimi));
}

void Harjoituslomake::Näytä_sanatiedot_inforivillä(const QString& sana, const QString& perusmuoto, const QString& vihje,
                                                   bool ratkaistu)
{
    if (const auto rivi = m_vihjeet.Sanatietorivi(sana, perusmuoto, vihje, ratkaistu))
        Palkki().Näytä_infoteksti(*rivi);
}

void Harjoituslomake::Näytä_vihje_inforivillä(const QString& vihje, bool ratkaistu, Vihjelaji laji)
{
    if (const auto rivi = m_vihjeet.Vihjerivi(vihje, ratkaistu, laji))
        Palkki().Näytä_infoteksti(*rivi);
}

void Harjoituslomake::Aseta_vihje_tooltipiksi(QWidget& ohjain, const QString& vihje, bool ratkaistu, Vihjelaji laji)
{
    Aseta_tooltip(ohjain, m_vihjeet.Tooltip(vihje, ratkaistu, laji));
}

void Harjoituslomake::Aseta_tooltip(QWidget& ohjain, const QString& teksti)
{
    const QString tooltip = Valinnat().Painikevihjeet_käytössä ? wrappedToolTip(teksti, Tooltipin_leveys) : QString();
    // Compared in its wrapped form, as the widget stores it. Leaving an unchanged tooltip alone
    // keeps it on the screen while the pointer moves; a changed one is hidden first, so that the
    // old text does not linger.
    if (tooltip == ohjain.toolTip())
        return;
    QToolTip::hideText();
    ohjain.setToolTip(tooltip);
    ohjain.setToolTipDuration(Tooltipin_kesto);
}

QPixmap Harjoituslomake::Lataa_olemuskuva(QSize koko, const std::vector<Vaalennus>& kaistat)
{
    if (m_taustakuva.isNull())
        m_taustakuva = m_palvelut.kuvat.Harjoitustausta();
    // Lightening works on a copy. On m_taustakuva itself, each new layout would lighten the same
    // bands once more.
    QImage kuva = m_taustakuva;
    if (Valinnat().Taustojen_vaalennus) {
        for (const Vaalennus& kaista : kaistat)
            Säädä_vaaleutta(kuva, kaista.alku, kaista.leveys, kaista.kerroin);
    }
    return stretched(kuva, koko);
}

QPixmap Harjoituslomake::Pinnoita_kuva(QSize koko, int laatta) const
{
    QPixmap pinta(koko);
    pinta.fill(paperColour);
    QPainter painter(&pinta);
    drawTiled(painter, pinta.rect(), m_palvelut.kuvat.Pinnoite(laatta));
    return pinta;
}

void Harjoituslomake::Pinnoita_tausta(int laatta, const std::function<void(QPainter&)>& lisäksi)
{
    // As large as the window, though only the work area is tiled; the rest stays paper. As a brush
    // it would repeat in a larger window, so it has to be made again after a resize.
    QPixmap tausta(size());
    tausta.fill(paperColour);
    QPainter piirtäjä(&tausta);
    // Straight onto the paper, as Pinnoita_kuva tiles its own, without a second window-sized copy.
    drawTiled(piirtäjä, Työalue(), m_palvelut.kuvat.Pinnoite(laatta));
    if (lisäksi)
        lisäksi(piirtäjä);
    // The painter must let go of the pixmap before the brush shares it.
    piirtäjä.end();
    QPalette paletti = palette();
    paletti.setBrush(QPalette::Window, tausta);
    setPalette(paletti);
    setAutoFillBackground(true);
}

void Lisää_tyyppien_ohjeet(Harjoitusympäristö& ympäristö,
                           void (*lisää)(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi), int tyyppi)
{
    lisää(ympäristö.apu.tyypit, ympäristö.palvelut.asetukset.tuote.ohjelma, tyyppi);
}

int Rekisteröitävä_numero(const Harjoitusympäristö& ympäristö, const QString& nimi)
{
    const Harjoitustyypin_rivi* rivi = Hae_harjoitustyyppi(nimi);
    // An unknown name gives 0, the same number that Lisää_tyyppien_ohjeet takes for a window that
    // names its types itself.
    return rivi ? rivi->Numero(ympäristö.palvelut.asetukset.tuote.ohjelma) : 0;
}

} // namespace orvi
