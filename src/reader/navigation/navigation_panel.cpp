/*
 * Runs the navigation panel's window and the switching of its pages. The window has no frame, so a
 * mouse press records what has begun in m_tarttumakohta, m_skaalataan or m_painettu_nappi, moving
 * acts on it, and release clears it and carries out the click. Page changes go through Näytä_sivu,
 * which sets title, pressed tab and visible widgets together. Kytke_tilaan hooks the panel into
 * the window's state writing, and the destructor takes it out again.
 */
#include "reader/navigation/navigation_panel.h"

#include "platform/ui/resize_outline.h"
#include "platform/ui/window_drag.h"
#include "reader/navigation/option_box.h"
#include "reader/navigation/panel_roles.h"
#include "reader/services/panel_state.h"
#include "reader/services/state_file.h"

#include <QKeyEvent>
#include <QScreen>
#include <QToolTip>

namespace orvi {

using namespace paneeli;

// ---------------------------------------------------------------------------------------------------------------
// The panel

frmNavigointi::frmNavigointi(Kirjan_ohjaus& ikkuna, Lukijan_ilmoitukset& ilmoitukset, QWidget* omistaja)
    : QWidget(omistaja, Qt::Tool | Qt::FramelessWindowHint), m_ikkuna(ikkuna), m_ilmoitukset(ilmoitukset)
{
    setWindowTitle("Navigointi");
    // Closing only hides the panel, so its trees and their state remain.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(Suunniteltu_koko / 15);

    m_otsikko = new QLabel(this);
    m_otsikko->setAlignment(Qt::AlignCenter);
    // Presses on the title pass through to the panel, whose handlers do the dragging.
    m_otsikko->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont otsikkofontti = Paneelin_fontti(12);
    otsikkofontti.setBold(true);
    m_otsikko->setFont(otsikkofontti);

    // Näytä_sivu uses the trees without a null test, so all five must exist before it is called
    // below.
    for (int i = 1; i <= 5; ++i) {
        auto* puu = new Navigointipuu(this);
        puu->setObjectName(Puun_nimi(Paneelin_sivu(i)));
        puu->hide();
        m_puut[Paneelin_sivu(i)] = puu;
    }
    Rakenna_hakusivu();
    Kytke_sisällys();
    Kytke_historia();
    Kytke_haku();
    Kytke_muistilaput();
    Kytke_kokoelma();
    Kytke_tilaan();

    Valitse_laajuus(false);
    Päivitä_puut();
    Näytä_sivu(Paneelin_sivu::Sisällys);
    m_aktiivinen_nappi.clear(); // no tab is pressed until the pupil chooses one
    Asettele();
}

frmNavigointi::~frmNavigointi()
{
    // The window may still write the state after the panel has gone: it then finds the trees as they were left.
    mKielen_tila& tila = m_ikkuna.Tila();
    Tallenna_puiden_tila(tila.tila);
    // The panel's collector captures this, so the earlier one must be back in place before the
    // object is gone.
    tila.Kerää = m_aiempi_keruu;
}

void frmNavigointi::Kytke_tilaan()
{
    m_avattu = m_ikkuna.Pykälä_avattu.connect([this] { Seuraa_avattua(); });
    // Every write of the pupil's state takes the trees' state too.
    mKielen_tila& tila = m_ikkuna.Tila();
    // The earlier collector is saved before it is replaced, and is run first, so the trees' state
    // is added to what it wrote.
    m_aiempi_keruu = tila.Kerää;
    tila.Kerää = [this](Kielen_tilatietue& tietue) {
        if (m_aiempi_keruu)
            m_aiempi_keruu(tietue);
        Tallenna_puiden_tila(tietue);
    };
}

// -- mouse: buttons, moving and resizing ------------------------------------------------------------------------

void frmNavigointi::mousePressEvent(QMouseEvent* event)
{
    const QPoint kohta = event->position().toPoint();
    const QString nappi = Napin_kohdalla(kohta);
    if (event->button() != Qt::LeftButton) {
        if (nappi.isEmpty())
            Aloita_raahaus(kohta); // the background moves the panel by any button
        return;
    }
    if (nappi == "Pic_Tab_Koko") {
        // The exchange reports the start of resizing once, even if another press comes before the
        // release.
        if (!std::exchange(m_skaalataan, true) && Skaalataan)
            Skaalataan(true);
        if (!m_ääriviiva)
            m_ääriviiva = std::make_unique<ResizeOutline>(parentWidget());
        m_ääriviiva->setGeometry(geometry());
        // The grip point inside the panel, from which the move handler works out the new size.
        m_koon_tartunta = kohta;
        m_ääriviiva->show();
        m_ääriviiva->raise();
    } else if (nappi.isEmpty()) {
        // When the system takes over the drag, no grip point is set and the move handler stays out
        // of it.
        if (letSystemDrag(*this))
            return;
        Aloita_raahaus(kohta);
    }
    m_painettu_nappi = nappi;
    update();
}

void frmNavigointi::Aloita_raahaus(QPoint kohta)
{
    // Raahataan(true) is sent only when no drag was on; a further press just moves the grip point.
    const bool alkoi = !m_tarttumakohta;
    m_tarttumakohta = kohta;
    if (alkoi && Raahataan)
        Raahataan(true);
}

void frmNavigointi::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint kohta = event->position().toPoint();
    // Only the outline follows the pointer, with the top left corner fixed; the panel takes the
    // new size on release.
    if (m_skaalataan && m_ääriviiva) {
        const QPoint alku = geometry().topLeft();
        m_ääriviiva->setGeometry(
            QRect(alku, Paneelin_koko(size(), event->globalPosition().toPoint() - alku, m_koon_tartunta)));
        return;
    }
    if (m_tarttumakohta && (event->buttons() & Qt::LeftButton)) {
        const QScreen* näyttö = screen();
        const QRect ala = näyttö ? näyttö->geometry() : QRect(0, 0, 1 << 15, 1 << 15);
        // Positions are relative to the panel, so the difference from the grip is the step still
        // to go: gripped at (10, 10) and now at (15, 12), it moves by (5, 2).
        move(Tutki_formin_sijainti(geometry(), kohta - *m_tarttumakohta, ala));
        return;
    }
    setCursor(Napin_kohdalla(kohta) == "Pic_Tab_Koko"     ? Qt::SizeFDiagCursor
              : Paikka("Lbl_Tab_Otsikko").contains(kohta) ? Qt::SizeAllCursor
                                                          : Qt::ArrowCursor);
}

void frmNavigointi::mouseReleaseEvent(QMouseEvent* event)
{
    // Sent only if a grip was set, so that it pairs with the Raahataan(true) of Aloita_raahaus.
    if (std::exchange(m_tarttumakohta, std::nullopt) && Raahataan)
        Raahataan(false);
    // Taken and cleared before the early returns, so that no press is left over for the next
    // release.
    const QString painettu = std::exchange(m_painettu_nappi, QString());
    if (std::exchange(m_skaalataan, false) && m_ääriviiva) {
        m_ääriviiva->hide();
        // The panel is resized before Koko_muuttui is called, and Skaalataan(false) comes last.
        const QSize koko = m_ääriviiva->size();
        resize(koko);
        if (Koko_muuttui)
            Koko_muuttui(koko);
        if (Skaalataan)
            Skaalataan(false);
        update();
        return;
    }
    update();
    if (event->button() != Qt::LeftButton || painettu.isEmpty() ||
        !Paikka(painettu).contains(event->position().toPoint()))
        return; // released outside: the active tab keeps its pressed look
    if (painettu == "Pic_Tab_Exit") {
        Näytä(false);
        if (Suljettu)
            Suljettu();
    } else if (painettu == "Pic_Tab_Menu") {
        showPopupMenu(this, event->globalPosition().toPoint(), Sivun_valikko());
    } else {
        for (const Navigointisivu_tiedot& sivu : Navigointisivut())
            if (sivu.Painike == painettu) {
                // The page is switched first, because the focus below depends on whether the
                // search box is visible. During a search the box is hidden and the tree gets the
                // keys.
                Näytä_sivu(Paneelin_sivu(sivu.Numero));
                // The page clicked takes the keys: the search box its word, a tree its arrows.
                if (m_hakulaatikko->isVisible())
                    m_hakulaatikko->setFocus();
                else
                    m_puut[m_sivu]->setFocus();
            }
    }
}

bool frmNavigointi::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* vihje = static_cast<QHelpEvent*>(event);
        // With tips switched off the text is empty, which also hides a tip still showing.
        const QString teksti =
            m_ikkuna.Tila().tila.Vihjeet_käytössä ? Anna_työkaluvihje(Napin_kohdalla(vihje->pos())) : QString();
        if (teksti.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(vihje->globalPos(), teksti, this, {}, Vihjeen_kesto);
        return true;
    }
    return QWidget::event(event);
}

void frmNavigointi::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken only while a search runs; otherwise it goes on to the default handling.
    if (event->key() == Qt::Key_Escape && Haku_käynnissä()) {
        Keskeytä_haku();
        return;
    }
    QWidget::keyPressEvent(event);
}

// -- pages -------------------------------------------------------------------------------------------------------

bool frmNavigointi::Näkyvissä() const
{
    return isVisible();
}

void frmNavigointi::Näytä(bool näkyvä)
{
    if (näkyvä) {
        if (!std::exchange(m_sijoitettu, true) && parentWidget()) {
            // The first time at the book's right edge, below its buttons.
            const QRect kirja = parentWidget()->frameGeometry();
            // With the book's right edge at 1000, its top at 100 and a panel 300 wide, the place
            // asked for is (652, 250), before Tutki_formin_sijainti has its say.
            move(Tutki_formin_sijainti(QRect(QPoint(kirja.right() - width() - 48, kirja.top() + 150), size()), {},
                                       screen() ? screen()->availableGeometry() : kirja));
        }
        if (std::exchange(m_muistilaput_vanhat, false))
            Täytä_muistilaput();
        Näytä_sivu(m_sivu); // the page last shown, its tab pressed
        show();
        raise();
    } else {
        hide();
    }
}

void frmNavigointi::Aktivoi_sivu(int sivu)
{
    // Works on a hidden panel too: the page is remembered and is the one shown next.
    Näytä_sivu(Sivu_numerolla(sivu));
}

void frmNavigointi::Näytä_sivu(Paneelin_sivu sivu)
{
    // Pages count from 1 and the table from 0. The index is not tested, so the page must be a
    // valid one.
    const Navigointisivu_tiedot& tiedot = Navigointisivut()[int(sivu) - 1];
    m_sivu = sivu;
    m_aktiivinen_nappi = tiedot.Painike;
    // While a search runs, its page has the word being searched as title instead of the usual one.
    if (!(Haku_käynnissä() && sivu == Paneelin_sivu::Etsi))
        Aseta_otsikko(tiedot.Otsikko);
    else
        Aseta_otsikko(Haun_otsikko(m_kirjahaku->Nykyinen_sana()));
    for (auto& [s, puu] : m_puut)
        puu->setVisible(s == sivu);
    const bool haku = sivu == Paneelin_sivu::Etsi;
    // The box and the progress display take turns: on the search page exactly one of them is
    // visible.
    m_hakulaatikko->setVisible(haku && !Haku_käynnissä());
    m_edistyminen->setVisible(haku && Haku_käynnissä());
    for (auto& [nimi, ruutu] : m_ruudut)
        ruutu->setVisible(haku);
    for (auto& [nimi, nimike] : m_nimikkeet)
        nimike->setVisible(haku);
    m_puut[sivu]->raise();
    // Notes and history are filled again whenever their page is shown.
    if (sivu == Paneelin_sivu::Muistilaput)
        Täytä_muistilaput();
    if (sivu == Paneelin_sivu::Historia)
        Täytä_historia();
    update();
}

void frmNavigointi::Kohdista_hakuun()
{
    // Näytä brings up the page last shown, so the search page is chosen after it, and the focus
    // comes when the box is in place. Selecting the old word lets typing replace it.
    Näytä(true);
    Näytä_sivu(Paneelin_sivu::Etsi);
    activateWindow();
    m_hakulaatikko->setFocus();
    m_hakulaatikko->selectAll();
}

void frmNavigointi::Välilehti_vaihtui()
{
    Täytä_historia();
    Seuraa_avattua();
}

QTreeWidget& frmNavigointi::Puu(Paneelin_sivu sivu)
{
    // The constructor filled all five pages; for another value the lookup would insert a null
    // tree.
    return *m_puut[sivu];
}

} // namespace orvi
