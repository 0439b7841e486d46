/*
 * Builds the sign-in dialog and ties it to the sign-in rules in m_kirjautuminen. Edits, buttons
 * and the Return key are passed on there, and Päivitä then copies the resulting state back to the
 * widgets, so the widgets decide nothing themselves. When the rules report a sign-in, Jatka opens
 * the pupil's account and results, hands over the choices of the panel and accepts the dialog; a
 * failure on the way leaves it open. Quitting goes through the question in Lopeta.
 */
#include "framework/signin/sign_in_form.h"

#include <QDir>

#include "framework/signin/brand.h"
#include "framework/signin/choices_panel.h"
#include "framework/signin/failure_notice.h"
#include "framework/signin/user_name.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/files.h"
#include "platform/ui/colours.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace orvi {
namespace {

// The top strip that paintEvent draws. The layout's top margin is this height plus 26, or 166
// pixels, so that no widget covers it.
constexpr int Nimiön_korkeus = 140;
constexpr int Lomakkeen_reunus = 32;
constexpr int Otsikon_kesto_ms = 2000;
constexpr QColor virheen_väri(0xB3, 0x26, 0x1E);
constexpr QColor onnistumisen_väri(0x1E, 0x7A, 0x3C);

QLineEdit* Lisää_kenttä(QBoxLayout& pino, const QString& nimi, int pituus)
{
    auto* kenttä = new QLineEdit;
    kenttä->setFont(sansFont(14));
    kenttä->setMaxLength(pituus);
    kenttä->setTextMargins(6, 0, 6, 0);
    kenttä->setMinimumWidth(320);
    auto* otsikko = new QLabel(nimi);
    // The buddy makes the label's & shortcut move the focus to the field.
    otsikko->setBuddy(kenttä);
    pino.addSpacing(4);
    pino.addWidget(otsikko);
    pino.addWidget(kenttä);
    return kenttä;
}

} // namespace

// m_kirjautuminen keeps a reference to m_rekisteri, so the register has to be built before it and
// outlive it. The timer's callback runs Päivitä as well, since putting the title back changes just
// the state.
frmKirjautuminen::frmKirjautuminen(mAsetukset& asetukset, mOppilastiedot& oppilas, const Virheloki& loki,
                                   mKuvaPaketti& kuvat, Clock& clock, Random& random)
    : m_asetukset(asetukset), m_oppilas(oppilas), m_clock(clock),
      m_rekisteri(asetukset.Käyttäjäkansio, asetukset.tuote.Käyttäjätiedoston_pääte, random),
      m_kirjautuminen(m_rekisteri), m_otsikkoajastin(clock, [this] {
          m_kirjautuminen.Palauta_otsikko();
          Päivitä();
      })
{
    setWindowTitle(asetukset.tuote.Ohjelman_otsikko + " - Kirjautuminen");
    auto* pino = new QVBoxLayout(this);
    pino->setContentsMargins(Lomakkeen_reunus, Nimiön_korkeus + 26, Lomakkeen_reunus, 24);
    // The dialog keeps to the size its layout asks for, so it cannot be resized by hand and grows
    // when the guidance text needs more lines.
    pino->setSizeConstraint(QLayout::SetFixedSize);
    auto* palstat = new QHBoxLayout;
    pino->addLayout(palstat);
    palstat->addLayout(Luo_käyttäjätiedot());
    palstat->addSpacing(44);
    m_valinnat = new Valintapaneeli(asetukset, kuvat, this);
    palstat->addWidget(m_valinnat);
    pino->addSpacing(10);
    pino->addLayout(Luo_alarivi());

    m_yhteydet.push_back(m_kirjautuminen.Ilmoitus.connect(showWarning));
    m_yhteydet.push_back(m_kirjautuminen.Virhe.connect(
        [this, &loki](const Failure& virhe) { Ilmoita_virhe(loki, m_kirjautuminen.Nimi(), virhe); }));
    // An unreadable file goes to the log without a message box, as the name is looked up while it
    // is being typed; the guidance text tells the pupil.
    m_yhteydet.push_back(m_kirjautuminen.Lukematon.connect([this, &loki](const FileError& virhe) {
        loki.Kirjaa(m_kirjautuminen.Nimi(), "Käyttäjätiedoston luku", QString::fromUtf8(virhe.what()));
    }));
    m_yhteydet.push_back(m_kirjautuminen.Kohdistus_siirtyy.connect([this](Kirjautuminen::Kenttä kenttä) {
        QLineEdit* kohde = kenttä == Kirjautuminen::Kenttä::Nimi ? m_nimi : m_salasana;
        kohde->setFocus();
        // The text is selected so that typing replaces it.
        kohde->selectAll();
    }));
    // Needs all the widgets, so it comes after both halves of the form are built. The focus goes
    // to OK when there is no register, because both fields are then disabled.
    Päivitä();
    (asetukset.Rekisteri ? static_cast<QWidget*>(m_nimi) : m_ok)->setFocus();
}

QLayout* frmKirjautuminen::Luo_käyttäjätiedot()
{
    auto* pino = new QVBoxLayout;
    m_otsikko = Luo_väliotsikko({});
    m_otsikko->setObjectName("lblOtsikko");
    pino->addWidget(m_otsikko);

    m_nimi = Lisää_kenttä(*pino, "&Nimi", Nimen_enimmäispituus);
    m_nimi->setObjectName("txtNimi");
    // With the field disabled the name stays empty, and OK then continues without a user.
    m_nimi->setEnabled(m_asetukset.Rekisteri);
    // textEdited is sent for the user's edits alone. The setText calls in Päivitä do not send it,
    // so they cannot loop back here.
    connect(m_nimi, &QLineEdit::textEdited, [this](const QString& teksti) { Nimeä_muokattiin(teksti); });

    m_salasana = Lisää_kenttä(*pino, "&Salasana", Salasanan_enimmäispituus);
    m_salasana->setEchoMode(QLineEdit::Password);
    m_salasana->setEnabled(m_asetukset.Rekisteri);
    connect(m_salasana, &QLineEdit::textEdited, [this](const QString& teksti) {
        m_kirjautuminen.Aseta_salasana(teksti);
        Päivitä();
    });

    m_opastus = new QLabel;
    m_opastus->setObjectName("lblViimeksiKäytetty");
    m_opastus->setFont(sansFont(10));
    m_opastus->setWordWrap(true);
    m_opastus->setAlignment(Qt::AlignTop);
    // Three lines are kept for it, so that the fields do not move as the pupil types; a longer text takes more.
    m_opastus->setMinimumHeight(52);
    pino->addSpacing(4);
    pino->addWidget(m_opastus);

    auto* rivi = new QHBoxLayout;
    m_uusi = Luo_painike("&Uusi käyttäjä", [this] { m_kirjautuminen.Uusi_käyttäjä(); });
    m_muuta = Luo_painike("&Muuta käyttäjätiedot", [this] { m_kirjautuminen.Muuta_käyttäjätiedot(); });
    rivi->addWidget(m_uusi);
    rivi->addWidget(m_muuta);
    pino->addLayout(rivi);
    pino->addStretch();
    return pino;
}

QLayout* frmKirjautuminen::Luo_alarivi()
{
    // OK can end the dialog, so its result goes on to Jatka; the two buttons above merely change
    // the state.
    m_ok = Luo_painike("OK", [this] { Jatka(m_kirjautuminen.OK()); });
    m_ok->setDefault(true);
    // Whether it cancels or quits is decided at the click, by the same test that gives the button
    // its text in Päivitä.
    m_peruuta = Luo_painike({}, [this] { m_kirjautuminen.Peruuta_käytössä() ? m_kirjautuminen.Peruuta() : Lopeta(); });
    auto* rivi = new QHBoxLayout;
    rivi->addStretch();
    for (QPushButton* painike : {m_ok, m_peruuta}) {
        painike->setMinimumSize(130, 42);
        rivi->addWidget(painike);
    }
    return rivi;
}

QPushButton* frmKirjautuminen::Luo_painike(const QString& teksti, std::function<void()> toiminto)
{
    auto* painike = new QPushButton(teksti);
    // Keeps a focused button from taking over as the default one, which stays OK.
    painike->setAutoDefault(false);
    connect(painike, &QPushButton::clicked, [this, toiminto = std::move(toiminto)] {
        // The action comes first, as Päivitä shows the state that it leaves.
        toiminto();
        Päivitä();
    });
    return painike;
}

void frmKirjautuminen::Nimeä_muokattiin(const QString& teksti)
{
    // Päivitä may replace the text, which sends the cursor to the end. Its new place is the length
    // of the tidied text before it, measured while the field still holds what was typed: if
    // tidying drops one character before a cursor at 5, it lands at 4.
    const auto kohdistin = Siisti_nimi(teksti.left(m_nimi->cursorPosition())).size();
    m_kirjautuminen.Aseta_nimi(teksti);
    Päivitä();
    m_nimi->setCursorPosition(static_cast<int>(kohdistin));
}

void frmKirjautuminen::Päivitä()
{
    const Kirjautuminen& tila = m_kirjautuminen;
    // Set only where it differs, because setText moves the cursor and clears the undo history. The
    // password field does change as lower-case letters are typed, since the state holds them in
    // upper case.
    if (m_nimi->text() != tila.Nimi())
        m_nimi->setText(tila.Nimi());
    if (m_salasana->text() != tila.Salasana())
        m_salasana->setText(tila.Salasana());

    // Starts from the dialog's own palette, so an ordinary title gets its ordinary colour back.
    QPalette värit = palette();
    if (tila.Otsikko_ilmoittaa_virheen() || tila.Otsikko_ilmoittaa_onnistumisen())
        värit.setColor(QPalette::WindowText, tila.Otsikko_ilmoittaa_virheen() ? virheen_väri : onnistumisen_väri);
    m_otsikko->setPalette(värit);
    m_otsikko->setText(tila.Otsikko());
    // Päivitä also runs after each edit, so a running timer is left alone and typing does not keep
    // the notice up.
    if (tila.Otsikko_ilmoittaa_onnistumisen() && !m_otsikkoajastin.isActive())
        m_otsikkoajastin.start(Otsikon_kesto_ms);

    if (std::exchange(m_tunnistettu, tila.Tunnistettu() != nullptr) != m_tunnistettu)
        Näytä_tunnistettu();
    // Comes after Näytä_tunnistettu, whose m_viimeksi_käytetty the guidance may show.
    m_opastus->setText(Opastus());
    m_ok->setEnabled(tila.OK_käytössä());
    m_uusi->setEnabled(tila.Uusi_käytössä());
    m_muuta->setEnabled(tila.Muuta_käytössä());
    m_peruuta->setText(tila.Peruuta_käytössä() ? "Peruuta" : "Lopeta");
}

void frmKirjautuminen::Näytä_tunnistettu()
{
    // The choices for a new pupil stay in place when nobody is recognised, when there is no
    // results file yet and when the file cannot be read.
    Oppilastiedosto tiedot{.Valinnat = m_asetukset.Uuden_oppilaan_valinnat()};
    const Profiilitietue* profiili = m_kirjautuminen.Tunnistettu();
    try {
        const QString polku = profiili ? Tulostiedoston_polku(*profiili, m_asetukset) : QString();
        // Tested first, so that a pupil without results is not treated as a failed read.
        if (!polku.isEmpty() && SharedFolder(m_asetukset.Käyttäjäkansio).contains(polku))
            tiedot = Lue_oppilastiedosto(polku, m_asetukset.Käyttäjäkansio);
    } catch (const FileError& virhe) {
        qWarning() << virhe.what(); // the pupil is told on signing in
    }
    m_valinnat->Näytä(tiedot.Valinnat);

    // A new record has an empty date, which is not valid. The text then stays empty and Opastus
    // asks for the choices instead.
    const QDate päivä = QDate::fromString(tiedot.Viimeksi_käytetty, Tallennettu_päivämuoto);
    m_viimeksi_käytetty.clear();
    if (päivä.isValid())
        m_viimeksi_käytetty =
            "Käytit ohjelmaa viimeksi: " + (päivä == m_clock.now().date() ? "tänään." : päivä.toString("d.M.yyyy"));
}

// The first case that fits wins, so the order matters. A repeat can be part of a change and is
// tested before it, and a change may have an empty name and is tested before that. An unreadable
// file comes before the password prompt, which would otherwise appear for a name that no password
// can open.
QString frmKirjautuminen::Opastus() const
{
    if (!m_asetukset.Rekisteri)
        return "Nimellä ei voi nyt kirjautua. Voit harjoitella, mutta tulokset eivät tallennu.";
    if (m_kirjautuminen.Toistetaan_salasanaa())
        return "Kirjoita sama salasana vielä kerran ja paina OK.";
    if (m_kirjautuminen.Tila() == Kirjautuminen::Kirjautumistila::Muutos)
        return "Kirjoita uusi nimi tai uusi salasana ja paina OK.";
    if (m_kirjautuminen.Nimi().isEmpty())
        return "Kirjoita nimesi. Voit jatkaa myös ilman nimeä, mutta silloin tulokset eivät tallennu.";
    if (const QString syy = m_kirjautuminen.Lukuvirhe(); !syy.isEmpty())
        return syy + " Voit harjoitella myös ilman nimeä, mutta silloin tulokset eivät tallennu.";
    if (m_kirjautuminen.Uusi_käytössä())
        return "Tällä nimellä ei vielä ole käyttäjää. Jos olet uusi, keksi salasana ja paina Uusi käyttäjä.";
    if (!m_tunnistettu)
        return "Kirjoita salasanasi.";
    return m_viimeksi_käytetty.isEmpty() ? "Valitse tasot ja ulkoasu ja paina OK." : m_viimeksi_käytetty;
}

void frmKirjautuminen::Jatka(Kirjautuminen::Tulos tulos)
{
    // Avaa_oppilas runs only for Kirjautui: Kesken returns before it, and going on without a user
    // opens an empty account instead.
    if (tulos == Kirjautuminen::Tulos::Ilman_käyttäjää)
        m_oppilas.Avaa({});
    else if (tulos == Kirjautuminen::Tulos::Kesken || !Avaa_oppilas())
        return;
    // Reached only once the opening has succeeded, so a failed sign-in does not apply the panel's
    // choices.
    m_asetukset.Aseta_valinnat(m_valinnat->Valittuina(m_asetukset.Valinnat()));
    accept();
}

bool frmKirjautuminen::Avaa_oppilas()
{
    // Logs a failure to open the account and throws it on, so that the outer handler shows one
    // message for this and for a failure in Avaa.
    const auto tili = [this] {
        try {
            return Avaa_tili(m_rekisteri, m_asetukset, m_kirjautuminen.Nimi(), m_kirjautuminen.Salasana());
        } catch (const FileError& virhe) {
            m_oppilas.Kirjaa_virhe(m_kirjautuminen.Nimi(), "Kirjautuminen", virhe); // Avaa logs its own
            throw;
        }
    };
    try {
        const auto avaus = m_oppilas.Avaa(tili());
        // A bypassed lock is a warning and not a failure: the text says why, and the sign-in goes
        // on.
        if (const QString& lukko = m_oppilas.Käyttäjä().Ohitettu_lukko; !lukko.isEmpty()) {
            m_oppilas.Kirjaa(m_oppilas.Käyttäjä().Nimi, "Kirjautumisen lukko", lukko);
            showWarning("Varoitus", "Kirjauduit sisään, mutta käyttäjätiedostosi lukkoa ei käytetty, joten kirjaudu "
                                    "nyt vain yhdellä koneella kerrallaan. Kerro asiasta opettajalle.\n\n" +
                                        lukko);
        }
        // The pupil is signed in here too, with results that start afresh. Both file names are
        // shown so that a teacher can find the file put aside.
        if (avaus == mOppilastiedot::Avaus::Vioittunut)
            showWarning("Varoitus", "Tulostiedostosi oli vioittunut. Se on pantu talteen toisella nimellä, ja "
                                    "tuloksesi alkavat alusta. Kerro asiasta opettajalle.\n\nTiedosto: " +
                                        QDir::toNativeSeparators(m_oppilas.Käyttäjä().Tulostiedosto) +
                                        "\nTalteen nimellä: " + QDir::toNativeSeparators(m_oppilas.Talteen_pantu()));
        return true;
    } catch (const FileError& virhe) {
        // A message that the error brings for the pupil replaces the general advice.
        const QString neuvo =
            virhe.ownMessage.isEmpty() ? "Yritä hetken päästä uudelleen tai kerro opettajalle." : virhe.ownMessage;
        showError("Virhe", "Oppilastietoja ei voitu avata. " + neuvo + "\n\nTiedosto: " + virhe.path());
        // Makes Jatka return without accepting, so the pupil can try again.
        return false;
    }
}

void frmKirjautuminen::Lopeta()
{
    if (askYesNo("Lopeta", "Haluatko varmasti lopettaa ohjelman käytön?"))
        reject();
}

void frmKirjautuminen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Piirrä_nimiö(painter, QRect(0, 0, width(), Nimiön_korkeus), m_asetukset.tuote);
    const QRect paneeli = m_valinnat->geometry();
    // A line one pixel wide in the 44 pixel gap between the fields and the panel. It follows the
    // panel's geometry, so it moves with the layout.
    painter.fillRect(paneeli.left() - 26, paneeli.top(), 1, paneeli.height(), paperColour.darker(115));
}

void frmKirjautuminen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape does what the button does, cancelling a started entry first. QDialog itself would
        // close the form without asking.
        m_peruuta->click();
    } else if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
    } else if (auto* painike = qobject_cast<QPushButton*>(focusWidget())) {
        // Return presses the button that has the focus, not the default one. The click runs
        // Päivitä by itself.
        painike->click();
    } else if (!event->isAutoRepeat()) {
        using Kenttä = Kirjautuminen::Kenttä;
        // A held key is ignored, or one long press could run through several steps, such as from
        // the name to the password and on. Focus anywhere but in the password field counts as the
        // name field.
        Jatka(m_kirjautuminen.Enter(focusWidget() == m_salasana ? Kenttä::Salasana : Kenttä::Nimi));
        Päivitä();
    }
}

void frmKirjautuminen::closeEvent(QCloseEvent* event)
{
    // The window is not closed by the event itself; it goes away only if the pupil answers yes in
    // Lopeta.
    event->ignore();
    Lopeta();
}

} // namespace orvi
