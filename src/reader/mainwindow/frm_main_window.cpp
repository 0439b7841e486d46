#include "reader/mainwindow/frm_main.h"

#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/text/recording_panel.h"
#include "reader/text/section_view.h"
#include "reader/text/tool_box.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>

// The window's states: ending, hiding and minimizing while a workbook may own it, maximizing, and the resize arrow.

namespace orvi {

void FrmMain::Lopeta()
{
    if (Päättynyt())
        return;
    Siirry(Vaihe::Päättynyt);
    Tallenna_tila();
    hide();
    if (m_navigointi)
        m_navigointi->Näytä(false);
    Lopetettu();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // Closed by the desktop while a workbook steers the reader: hidden, as the quit button does.
    if (m_komennot.Työkirjan_ohjaama() && !Päättynyt()) {
        Poistu();
        event->ignore();
        return;
    }
    Lopeta();
    event->accept();
}

void FrmMain::Poistu()
{
    if (m_komennot.Työkirjan_ohjaama()) {
        // The workbook owns the reader: quitting only hides it until the workbook shows it again.
        Tallenna_tila();
        m_komennot.Piilota();
        return;
    }
    if (m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Lopetus),
                                   Lataa_resurssiteksti(Resurssiteksti::Lopetetaanko), Viestikuvake::Kysymys,
                                   Viestipainikkeet::Kyllä_Ei) == Viestin_vastaus::OK)
        Lopeta();
}

void FrmMain::Tuo_ikkuna_esiin()
{
    if (isMinimized() || !isVisible())
        showMaximized();
    raise();
    activateWindow();
}

void FrmMain::Aseta_äänet(bool käytössä)
{
    m_äänityspaneeli->Aseta_äänet(käytössä);
    m_äänilinkit.Aseta_käytössä(m_äänityspaneeli->Malli().Äänet_käytössä());
}

void FrmMain::Pienennä()
{
    if (m_lataus.Käynnissä())
        return;
    // A workbook brings its reader back with "visible=true"; after "unhook" nothing would, so it minimizes.
    if (m_komennot.Työkirjan_ohjaama()) {
        m_komennot.Piilota();
        return;
    }
    showMinimized();
}

void FrmMain::Suurenna_tai_palauta()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
    Päivitä_suurenna();
}

void FrmMain::Päivitä_suurenna()
{
    if (!m_maksimoi)
        return;
    const bool suuri = isMaximized() || windowState().testFlag(Qt::WindowMaximized);
    m_maksimoi->setToolTip(Lataa_resurssiteksti(suuri ? Resurssiteksti::Palauta : Resurssiteksti::Suurenna));
    m_maksimoi->Aseta_valittu(!suuri);
}

void FrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_odottava_paikka.isEmpty())
        QTimer::singleShot(0, this, [this] {
            const QString paikka = std::exchange(m_odottava_paikka, QString());
            if (Näkymä().Pykälä_auki())
                m_tekstit[m_välilehdet.Aktiivinen_TX]->Siirry_paikkaan(paikka);
        });
}

void FrmMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        Päivitä_suurenna();
    QWidget::changeEvent(event);
}

void FrmMain::resizeEvent(QResizeEvent*)
{
    // The start lays the window out at its end; a window whose skin failed there has nothing to lay out.
    if (m_vaihe == Vaihe::Ladataan || m_vaihe == Vaihe::Epäonnistui)
        return;
    if (!isMaximized() && (x() < 0 || y() < 0))
        move(std::max(0, x()), std::max(0, y()));
    if (!Aloitettu()) {
        // Not yet loaded: no skin to apply.
        Perusasettelu();
        Asettele();
        return;
    }
    Skaalaa_olemus();
}

bool FrmMain::eventFilter(QObject* kohde, QEvent* event)
{
    // The resize arrow: an outline follows the drag, and the window takes its place and is laid out once, on release.
    if (kohde != m_kokonuoli)
        return QWidget::eventFilter(kohde, event);
    const auto* hiiri = dynamic_cast<QMouseEvent*>(event);
    if (!hiiri)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (hiiri->button() != Qt::LeftButton || isMaximized())
            return false;
        m_raahauksen_alku = hiiri->globalPosition().toPoint();
        Piilota_paneelit_skaalauksen_ajaksi(true);
        m_ääriviiva.Aloita();
        return false;
    case QEvent::MouseMove:
        if (m_raahauksen_alku && m_ääriviiva.isVisible())
            m_ääriviiva.Siirrä(hiiri->globalPosition().toPoint() - *m_raahauksen_alku,
                               hiiri->globalPosition().toPoint());
        return false;
    case QEvent::MouseButtonRelease:
        if (std::exchange(m_raahauksen_alku, std::nullopt)) {
            if (m_ääriviiva.isVisible()) {
                // The window takes its place before the outline goes, so that one painting at the new size covers
                // what the outline leaves, rather than a painting at the old size first.
                const QRect paikka = m_ääriviiva.geometry();
                if (paikka.size() != size())
                    setGeometry(paikka);
                m_ääriviiva.hide();
            }
            Piilota_paneelit_skaalauksen_ajaksi(false);
        }
        return false;
    default:
        return false;
    }
}

void FrmMain::Piilota_paneelit_skaalauksen_ajaksi(bool piiloon, bool paneelin_skaalaus)
{
    // The navigation panel (unless it is the one resized), the recording panel and the tool box stay out of the
    // outline's way, and those that were shown come back; one closed or hidden for a while stays as it is.
    const std::array<Liikuteltava_paneeli*, 2> paneelit{m_äänityspaneeli, m_työkalut};
    if (piiloon) {
        m_skaalauksen_paneelit = {!paneelin_skaalaus && m_navigointi && m_navigointi->Näkyvissä(),
                                  paneelit[0] && paneelit[0]->isVisible(), paneelit[1] && paneelit[1]->isVisible()};
        if (m_skaalauksen_paneelit[0])
            m_navigointi->Näytä(false);
        for (int i = 0; i < 2; ++i)
            if (m_skaalauksen_paneelit[i + 1])
                paneelit[i]->Piilota_hetkeksi(true);
        return;
    }
    const std::array<bool, 3> näkyvät = std::exchange(m_skaalauksen_paneelit, {});
    if (näkyvät[0] && m_navigointi)
        m_navigointi->Näytä(true);
    for (int i = 0; i < 2; ++i)
        if (näkyvät[i + 1])
            paneelit[i]->Piilota_hetkeksi(false);
}

void FrmMain::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace && Näkymä().Pykälä_auki()) {
        Taakse();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace orvi
