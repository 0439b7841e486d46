/*
 * Lets a pupil sign in, start without a name or quit, and reports the outcome once through
 * m_loppu. The rules and typed values live in m_kirjautuminen: buttons, edits and Enter change it,
 * then Päivitä copies its state back into the widgets. A result goes to Jatka, which settles the
 * skin, opens the account and ends in Päätä; quitting gets there through a question. The skin
 * chooser takes the place of the user-data box while open and hands control back through
 * Sulje_olemukset.
 */
#include "reader/start/sign_in_window.h"

#include "framework/content/edition.h"
#include "framework/signin/user_name.h"
#include "framework/signin/workbook_account.h"
#include "platform/ui/fonts.h"
#include "reader/services/messages.h"
#include "reader/services/state_file.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace orvi {
namespace {

constexpr int Otsikon_kesto_ms = 2000;
constexpr int Kehyksen_leveys = 3;
constexpr int Napin_vasen = 24; // the box's places in pixels of a twip layout (15 twips a pixel)

QLabel* Luo_teksti(QWidget* laatikko, const QString& teksti, QRect paikka, const QFont& fontti)
{
    auto* nimiö = new QLabel(teksti, laatikko);
    nimiö->setGeometry(paikka);
    nimiö->setFont(fontti);
    nimiö->setAttribute(Qt::WA_TranslucentBackground);
    return nimiö;
}

} // namespace

// The registry, edition, messages and clock are kept as references and must outlive the form. The
// order of building matters: the box first, as parent, then the buttons, whose widths set
// m_sarake, then the fields placed by it, and last Päivitä, which needs them to exist.
fKirjautuminen::fKirjautuminen(const Käyttäjärekisteri& rekisteri, const Painos& painos, const QString& käyttäjäkansio,
                               bool käyttäjäkansio_käytössä, const Olemuspaneeli::Lähteet& lähteet,
                               Lukijan_ilmoitukset& ilmoitukset, Clock& kello, Loppu loppu)
    : m_rekisteri(rekisteri), m_painos(painos), m_käyttäjäkansio(käyttäjäkansio), m_ilmoitukset(ilmoitukset),
      m_kello(kello), m_kirjautuminen(rekisteri), m_loppu(std::move(loppu)),
      m_otsikkoajastin(kello,
                       [this] {
                           m_kirjautuminen.Palauta_otsikko();
                           Päivitä();
                       }),
      m_lähteet(lähteet), m_valitsin(lähteet.listaa()), m_kuvat(Lataa_kirjautumiskuvat(lähteet.kuvat))
{
    setWindowTitle(painos.Otsikko);
    setWindowFlag(Qt::FramelessWindowHint);

    // The user-data box takes the size of its background picture.
    m_laatikko = new QWidget(this);
    m_laatikko->setObjectName("PictureTiedot");
    m_laatikko->resize(m_kuvat.Kehys.isNull() ? QSize(390, 214) : m_kuvat.Kehys.size());
    m_laatikko->setAutoFillBackground(!m_kuvat.Kehys.isNull());
    if (!m_kuvat.Kehys.isNull()) {
        QPalette värit = m_laatikko->palette();
        värit.setBrush(QPalette::Window, QBrush(m_kuvat.Kehys)); // tiles from the corner: one tile fills the box
        m_laatikko->setPalette(värit);
    }

    // The buttons must stand in place before the column is worked out. One 65 wide at 24 has
    // right() 88, and 88 + 16 = 104 leaves the column at its initial 113; one 100 wide gives 123 +
    // 16 = 139.
    m_ok = Luo_nappi("ok", "OK", 32, [this] { Jatka(m_kirjautuminen.OK()); });
    m_peruuta = Luo_nappi("peruuta", "Peruuta", 64, [this] { Peruuta_tai_lopeta(); });
    m_lopeta = Luo_nappi("lopeta", {}, 64, [this] { Peruuta_tai_lopeta(); });
    m_uusi = Luo_nappi("uusi", "Uusi käyttäjä", 96, [this] { m_kirjautuminen.Uusi_käyttäjä(); });
    m_muuta = Luo_nappi("muuta", "Muuta käyttäjätiedot", 128, [this] { m_kirjautuminen.Muuta_käyttäjätiedot(); });
    m_skini = Luo_nappi("olemus", "Olemus", 160, [this] { Avaa_olemukset(); });
    for (auto [nimi, nappi] : {std::pair{"btnSkini", m_skini},
                               std::pair{"btnOK", m_ok},
                               {"btnPeruuta", m_peruuta},
                               {"btnLopeta", m_lopeta},
                               {"btnUusi", m_uusi},
                               {"btnMuuta", m_muuta}})
        nappi->setObjectName(nimi);
    // The fields' column starts right of the widest button, whatever the size of the package's pictures.
    for (const Kuvanappi* nappi : {m_ok, m_peruuta, m_lopeta, m_uusi, m_muuta, m_skini})
        m_sarake = std::max(m_sarake, nappi->geometry().right() + 16);
    m_otsikko = Luo_teksti(m_laatikko, {}, {m_sarake - 17, 16, m_laatikko->width() - m_sarake + 4, 49}, sansFont(16));
    m_otsikko->setObjectName("lblOtsikko");
    m_otsikko->setAlignment(Qt::AlignCenter);
    m_nimi = Luo_kenttä("Nimi:", 56, 198, Nimen_enimmäispituus);
    m_nimi->setObjectName("txtNimi");
    m_salasana = Luo_kenttä("Salasana:", 103, 113, Salasanan_enimmäispituus);
    m_salasana->setObjectName("txtSalasana");
    m_salasana->setEchoMode(QLineEdit::Password);
    QFont lihava = sansFont(8);
    lihava.setBold(true);
    m_viimeksi = Luo_teksti(m_laatikko, {}, {m_sarake - 1, 168, m_laatikko->width() - m_sarake - 8, 15}, lihava);
    m_viimeksi->setObjectName("lblViimeksiKäytetty");

    m_paneeli = new Olemuspaneeli(
        m_valitsin, m_lähteet, [this] { Sulje_olemukset(); }, this);

    setTabOrder(m_nimi, m_salasana);
    setTabOrder(m_salasana, m_ok);

    // textEdited comes from the user's editing alone, so the setText in Päivitä does not lead back
    // here. setText puts the cursor at the end, so its place is worked out beforehand as the
    // cleaned length of the text left of it: with four characters there, of which Siisti_nimi
    // drops one, it returns to 3.
    connect(m_nimi, &QLineEdit::textEdited, [this](const QString& teksti) {
        const auto kohdistin = Siisti_nimi(teksti.left(m_nimi->cursorPosition())).size();
        m_kirjautuminen.Aseta_nimi(teksti);
        Päivitä();
        m_nimi->setCursorPosition(static_cast<int>(kohdistin));
    });
    connect(m_salasana, &QLineEdit::textEdited, [this](const QString& teksti) {
        m_kirjautuminen.Aseta_salasana(teksti);
        Päivitä();
    });
    // m_yhteydet is declared after m_kirjautuminen, so the connections are destroyed before the
    // object they listen to.
    m_yhteydet.push_back(m_kirjautuminen.Ilmoitus.connect([this](const QString& otsikko, const QString& teksti) {
        m_ilmoitukset.Näytä_viesti(otsikko, teksti, Viestikuvake::Huomio, Viestipainikkeet::OK);
    }));
    m_yhteydet.push_back(m_kirjautuminen.Virhe.connect([this](const Failure& virhe) {
        m_ilmoitukset.Näytä_viesti(virhe.title, virhe.text, Viestikuvake::Huomio, Viestipainikkeet::OK);
    }));
    m_yhteydet.push_back(m_kirjautuminen.Kohdistus_siirtyy.connect([this](Kirjautuminen::Kenttä kenttä) {
        QLineEdit* kohde = kenttä == Kirjautuminen::Kenttä::Nimi ? m_nimi : m_salasana;
        kohde->setFocus();
        kohde->selectAll();
    }));

    // Without a users folder only a start without a name is left.
    if (!käyttäjäkansio_käytössä) {
        m_nimi->setEnabled(false);
        m_salasana->setEnabled(false);
        m_uusi->hide();
        m_muuta->hide();
    }
    Päivitä();
}

// Puts the field 17 pixels below its label: for 56 it covers rows 73 to 94. The width is cut to
// what the box leaves; with a box 390 wide and the column at 113 the limit is 265, and the name
// keeps its 198.
QLineEdit* fKirjautuminen::Luo_kenttä(const QString& otsikko, int ylä, int leveys, int pituus)
{
    QFont lihava = sansFont(8);
    lihava.setBold(true);
    Luo_teksti(m_laatikko, otsikko, {m_sarake - 1, ylä, 205, 15}, lihava);
    auto* kenttä = new QLineEdit(m_laatikko);
    kenttä->setGeometry(m_sarake, ylä + 17, std::min(leveys, m_laatikko->width() - m_sarake - 12), 22);
    kenttä->setMaxLength(pituus);
    kenttä->setFrame(false);
    QFont fontti = sansFont(12);
    fontti.setBold(true);
    kenttä->setFont(fontti);
    kenttä->setStyleSheet("QLineEdit { background: #FFFFC0; color: black; border-top: 1px solid #404040; "
                          "border-left: 1px solid #404040; border-bottom: 1px solid white; "
                          "border-right: 1px solid white; }");
    kenttä->installEventFilter(this);
    return kenttä;
}

// Wraps the action so that Päivitä follows it. That happens even when the action has ended the
// form, so whoever receives m_loppu must not delete the form during the call.
Kuvanappi* fKirjautuminen::Luo_nappi(const QString& laji, const QString& vihje, int ylä, std::function<void()> toiminto)
{
    auto* nappi = new Kuvanappi(
        m_kuvat.Napit.at(laji),
        [this, toiminto = std::move(toiminto)] {
            toiminto();
            Päivitä();
        },
        m_laatikko);
    nappi->move(Napin_vasen, ylä);
    nappi->setToolTip(vihje);
    return nappi;
}

// Moving onto the primary screen first makes that the one the form fills. Without a users folder
// the name field is disabled and cannot take the focus, so OK gets it.
void fKirjautuminen::Näytä()
{
    if (const QScreen* näyttö = QGuiApplication::primaryScreen())
        setGeometry(näyttö->geometry());
    showFullScreen();
    activateWindow();
    (m_nimi->isEnabled() ? static_cast<QWidget*>(m_nimi) : m_ok)->setFocus();
}

void fKirjautuminen::Päivitä()
{
    const Kirjautuminen& tila = m_kirjautuminen;
    // Text is set only where it differs, because setText moves the cursor to the end and clears
    // the undo history.
    if (m_nimi->text() != tila.Nimi())
        m_nimi->setText(tila.Nimi());
    if (m_salasana->text() != tila.Salasana())
        m_salasana->setText(tila.Salasana());
    m_otsikko->setText(tila.Otsikko());
    // A running timer is left alone: restarting it at each refresh would keep the heading up
    // beyond its two seconds.
    if (tila.Otsikko_ilmoittaa_onnistumisen() && !m_otsikkoajastin.isActive())
        m_otsikkoajastin.start(Otsikon_kesto_ms);

    if (std::exchange(m_tunnistettu, tila.Tunnistettu() != nullptr) != m_tunnistettu)
        Näytä_viimeksi_käytetty();
    m_ok->setEnabled(tila.OK_käytössä());
    m_uusi->setEnabled(tila.Uusi_käytössä());
    m_muuta->setEnabled(tila.Muuta_käytössä());
    // Cancel and quit share a place: cancel while there is something to cancel.
    const bool peruuta = tila.Peruuta_käytössä();
    // The focus is handed over before the visibility changes, because Qt moves it along the tab
    // chain by itself when a focused widget is hidden.
    if (!peruuta && m_peruuta->hasFocus())
        m_lopeta->setFocus();
    else if (peruuta && m_lopeta->hasFocus())
        m_peruuta->setFocus();
    m_peruuta->setVisible(peruuta);
    m_lopeta->setVisible(!peruuta);
}

/// The day the matched pupil last used this edition, from their state file; nothing before a match or their first use.
void fKirjautuminen::Näytä_viimeksi_käytetty()
{
    QDate päivä;
    // Emptied first, so that the skin of a pupil matched earlier does not stay when the match is
    // gone or the state cannot be read.
    m_tallennettu_olemus = {};
    if (const Profiilitietue* profiili = m_kirjautuminen.Tunnistettu()) {
        mKielen_tila tila(m_ilmoitukset, m_kello);
        tila.Aseta_paikka(m_käyttäjäkansio, true, *profiili, m_painos);
        // Each match looks again; a file that cannot be used is told once, when the book opens.
        if (const std::optional<Kielen_tilatietue> luettu = tila.Katso_kielen_tila()) {
            päivä = luettu->Viimeksi_käytetty;
            m_tallennettu_olemus = {luettu->Olemuksen_otsikko, luettu->Olemuksen_nimi};
        }
    }
    const QString alku = "Käytit ohjelmaa viimeksi:";
    m_viimeksi->setText(!päivä.isValid() ? QString()
                        : päivä == m_kello.now().date()
                            ? alku + " tänään."
                            : alku + u' ' + QLocale().toString(päivä, QLocale::ShortFormat));
}

// Takes the result of OK or Enter towards the end of the form. The skin is settled before the
// account is opened, so when none can be had the form stays open and Avaa_lukijan_tili has not
// been called.
void fKirjautuminen::Jatka(Kirjautuminen::Tulos tulos)
{
    if (tulos == Kirjautuminen::Tulos::Kesken) {
        // The form has no room for the reason under its fields, so a name whose file cannot be read is told so.
        if (const QString syy = m_kirjautuminen.Lukuvirhe(); !syy.isEmpty())
            m_ilmoitukset.Näytä_viesti("Virhe!", syy, Viestikuvake::Huomio, Viestipainikkeet::OK);
        return;
    }
    // Starting without a user passes an empty choice even when the typed name has matched a pupil;
    // the saved skin counts only for a real sign-in.
    const Olemusvalitsin::Valinta tallennettu =
        tulos == Kirjautuminen::Tulos::Kirjautui ? m_tallennettu_olemus : Olemusvalitsin::Valinta();
    const auto olemus = Olemus_kirjautuessa(m_valitsin, tallennettu, m_painos, *m_lähteet.random);
    if (!olemus) {
        m_ilmoitukset.Näytä_viesti("Virhe!", "Olemusta ei ole valittu.", Viestikuvake::Huomio, Viestipainikkeet::OK);
        return;
    }
    // Set before Päätä, so Olemus() already holds the skin when m_loppu runs.
    m_olemus = *olemus;
    if (tulos == Kirjautuminen::Tulos::Ilman_käyttäjää)
        return Päätä(Kirjautumisen_loppu::Ilman_käyttäjää);
    if (tulos != Kirjautuminen::Tulos::Kirjautui)
        return;
    Profiilitietue profiili;
    const Lukijan_tili tili =
        Avaa_lukijan_tili(m_rekisteri, m_painos, m_kirjautuminen.Nimi(), m_kirjautuminen.Salasana(), false, profiili);
    if (tili == Lukijan_tili::Tallennus_epäonnistui)
        m_ilmoitukset.Näytä_viesti("Virhe!", "Käyttäjätietoja ei voitu tallentaa. Ohjelmaa käytetään ilman käyttäjää.",
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
    // Anything but Avattu ends as a start without a user, a failed save included.
    if (tili == Lukijan_tili::Avattu)
        Päätä(Kirjautumisen_loppu::Käyttäjä, profiili);
    else
        Päätä(Kirjautumisen_loppu::Ilman_käyttäjää);
}

void fKirjautuminen::Peruuta_tai_lopeta()
{
    if (m_kirjautuminen.Peruuta_käytössä())
        m_kirjautuminen.Peruuta();
    else
        Lopeta();
}

// The yes of a Kyllä_Ei question comes back as Viestin_vastaus::OK; another answer leaves the form
// open.
void fKirjautuminen::Lopeta()
{
    if (m_ilmoitukset.Näytä_viesti("Lopeta", "Haluatko varmasti lopettaa ohjelman käytön?", Viestikuvake::Kysymys,
                                   Viestipainikkeet::Kyllä_Ei) == Viestin_vastaus::OK)
        Päätä(Kirjautumisen_loppu::Lopeta);
}

// The flag goes up first, so a second ending is dropped and closeEvent no longer asks. The profile
// is a local of the caller or a default temporary, so a receiver that keeps it must copy it.
void fKirjautuminen::Päätä(Kirjautumisen_loppu loppu, const Profiilitietue& profiili)
{
    if (std::exchange(m_päättynyt, true))
        return;
    hide();
    m_loppu(loppu, profiili);
}

void fKirjautuminen::resizeEvent(QResizeEvent*)
{
    // Centred, its bottom 0.3 box heights above the bottom of the screen.
    const QSize koko = m_laatikko->size();
    // On a 1920 x 1080 screen a 390 x 214 box gets x = 765 and y = 1080 - 2782 / 10 = 802, which
    // leaves 64 pixels below it. Multiplying first matters: 13 / 10 in whole numbers would be 1.
    m_laatikko->move((width() - koko.width()) / 2, height() - koko.height() * 13 / 10);
    m_paneeli->move((width() - m_paneeli->width()) / 2, m_laatikko->y());
}

void fKirjautuminen::Avaa_olemukset()
{
    m_palautettava = m_salasana->hasFocus() ? m_salasana : m_nimi;
    m_laatikko->hide();
    // Nothing chosen yet: the tree shows the skin that signing in would give, the pupil's own or the edition's.
    Olemusvalitsin::Valinta nykyinen = m_tallennettu_olemus;
    if (nykyinen.paketti.isEmpty()) {
        const Olemustietue oletus = Anna_kielen_oletusskini(m_painos);
        nykyinen = {oletus.Nimi, oletus.Paketti};
    }
    m_paneeli->Avaa(nykyinen);
    // The form itself paints the frame, so it must repaint to draw it round the panel instead of
    // the box.
    update();
}

void fKirjautuminen::Sulje_olemukset()
{
    m_laatikko->show();
    update();
    if (m_palautettava && m_palautettava->isEnabled())
        m_palautettava->setFocus();
}

void fKirjautuminen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_kuvat.Tausta.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(rect(), m_kuvat.Tausta);
    painter.setPen(QPen(Qt::black, Kehyksen_leveys));
    painter.drawRect(m_paneeli->isVisible() ? m_paneeli->geometry() : m_laatikko->geometry());
}

// Handles Enter in the two fields and returns true to keep the key from the field itself. Repeats
// of a held key are swallowed too, or a long press would call Kirjautuminen::Enter over and over.
bool fKirjautuminen::eventFilter(QObject* kohde, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (kohde != m_nimi && kohde != m_salasana))
        return QWidget::eventFilter(kohde, event);
    const auto* näppäin = static_cast<QKeyEvent*>(event);
    if (näppäin->key() != Qt::Key_Return && näppäin->key() != Qt::Key_Enter)
        return QWidget::eventFilter(kohde, event);
    if (näppäin->isAutoRepeat())
        return true;
    using Kenttä = Kirjautuminen::Kenttä;
    Jatka(m_kirjautuminen.Enter(kohde == m_salasana ? Kenttä::Salasana : Kenttä::Nimi));
    if (!m_päättynyt)
        Päivitä();
    return true;
}

void fKirjautuminen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return QWidget::keyPressEvent(event);
    if (m_paneeli->isVisible())
        return m_paneeli->Peruuta();
    Peruuta_tai_lopeta();
    // Escape does not come through Luo_nappi, so the refresh is done here.
    Päivitä();
}

void fKirjautuminen::closeEvent(QCloseEvent* event)
{
    // The close is refused and turned into the question; on yes, Päätä hides the form. Once the
    // form has ended, a close goes through.
    if (!m_päättynyt) {
        event->ignore();
        Lopeta();
    }
}

} // namespace orvi
