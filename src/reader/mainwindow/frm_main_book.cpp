#include "reader/mainwindow/frm_main.h"

#include "platform/richtext/text_view.h"
#include "platform/ui/units.h"
#include "reader/content/printing.h"
#include "reader/mainwindow/book_files.h"
#include "reader/mainwindow/contents_view.h"
#include "reader/services/messages.h"
#include "reader/services/panel_state.h"
#include "reader/text/recording_panel.h"
#include "reader/text/scrollbar.h"
#include "reader/text/section_view.h"
#include "reader/text/tool_box.h"

#include <QApplication>
#include <QScrollBar>

// The book in the window: its views and tabs, opening sections, the history, and printing.

namespace orvi {

TextView* FrmMain::Aktiivinen_teksti()
{
    return Näkymä().Pykälä_auki() ? m_tekstit[m_välilehdet.Aktiivinen_TX] : nullptr;
}

void FrmMain::Estä_napit()
{
    for (Olemusnappi* nappi : m_osionapit)
        nappi->setEnabled(false);
}

void FrmMain::Salli_napit()
{
    for (Olemusnappi* nappi : m_osionapit)
        nappi->setEnabled(true);
}

void FrmMain::Näytä_kuva()
{
    Näkymätila& näkymä = m_välilehdet.Näkymä();
    näkymä = {.Sisällysnäkymä = false, .Kuvanäkymä = true, .Pykälä = {}};
    m_äänitysalue->hide();
    m_työkalualue->hide();
    m_työkalut->Piilota_hetkeksi(true);
    m_äänityspaneeli->Piilota_hetkeksi(true);
    Estä_napit();
    m_raide->hide();
    m_palkki->Palvele(nullptr);
    m_sisällys->hide();
    m_tekstikehys->hide();
    Näytä_muistilaput();
    m_välilehtinapit.Päivitä();
}

void FrmMain::Näytä_sisällys()
{
    Näytä_sisällysluettelo(m_välilehdet.Aktiivinen_TX);
}

void FrmMain::Näytä_sisällysluettelo(int n)
{
    m_tekstit[n]->hide();
    Näytä_kuva();
    Näkymätila& näkymä = m_välilehdet.Näkymä();
    näkymä = {.Sisällysnäkymä = true, .Kuvanäkymä = false, .Pykälä = {}};
    const Näkymäalue& a = m_näkymäalue;
    if (a.x == 0 && a.y == 0 && a.width == 0 && a.height == 0) {
        // A skin without a contents area: the tab shows the picture, with its buttons.
        Salli_napit();
        return;
    }
    m_sisällys->show();
    m_sisällys->raise();
    Asettele_sisällys();
    m_välilehtinapit.Päivitä();
    if (m_navigointi)
        m_navigointi->Välilehti_vaihtui();
}

void FrmMain::Näytä_tekstinäkymä()
{
    m_sisällys->hide();
    for (int i = 0; i < 3; ++i) {
        m_tekstit[i]->Kehys()->setVisible(i == m_välilehdet.Aktiivinen_TX);
        m_tekstit[i]->show();
    }
    m_tekstikehys->show();
    m_tekstikehys->raise();
    m_työkalut->Piilota_hetkeksi(false);
    m_äänityspaneeli->Piilota_hetkeksi(false);
    m_työkalut->raise();
    m_äänityspaneeli->raise();
    m_raide->show();
    m_palkki->setGeometry(m_raide->rect());
    m_palkki->Palvele(m_tekstit[m_välilehdet.Aktiivinen_TX]);
    Salli_napit();
    m_välilehtinapit.Päivitä();
    // The text takes the keys (arrows, Page Down, Ctrl+E) at once, whichever of the window's buttons or hot spots
    // opened it; a panel that has the keyboard keeps it.
    if (const QWidget* kohde = QApplication::focusWidget(); !kohde || kohde->window() == this)
        m_tekstit[m_välilehdet.Aktiivinen_TX]->setFocus();
}

void FrmMain::Valitse_välilehti(int n)
{
    if (!m_välilehtinapit.Valitse(n))
        return;
    // Every tab's notes are stored, those of the tab left among them.
    m_muistilaput.Tallenna_muistilaput();
    const Näkymätila& näkymä = Näkymä();
    if (näkymä.Sisällysnäkymä)
        Näytä_sisällys();
    else if (näkymä.Kuvanäkymä)
        Näytä_kuva();
    else {
        Näytä_tekstinäkymä();
        Näytä_muistilaput();
    }
    m_välilehtinapit.Päivitä();
    if (m_navigointi)
        m_navigointi->Välilehti_vaihtui();
}

// ---- sections ----

void FrmMain::Avaa(const QString& avain)
{
    const Avattava kohde = Lue_solmun_avain(avain, m_kirja);
    switch (kohde.laji) {
    case Avattava::Laji::Pykälä:
        Lataa_pykälä(kohde, true);
        break;
    case Avattava::Laji::Sisällys:
        Näytä_sisällys();
        break;
    case Avattava::Laji::Kuva:
        Näytä_kuva();
        break;
    case Avattava::Laji::Ei_mitään:
        break;
    }
}

bool FrmMain::Avaa_pykälä(const QString& numero, const QString& paikka)
{
    const Avattava kohde = Lue_solmun_avain("key" + numero + (paikka.isEmpty() ? QString() : "#" + paikka), m_kirja);
    if (kohde.Tiedostoavain.isEmpty())
        return false;
    return Lataa_pykälä(kohde, true);
}

bool FrmMain::Lataa_pykälä(const Avattava& kohde, bool historiaan)
{
    if (kohde.Tiedostoavain.isEmpty())
        return false;
    // The notes of the section leaving the tab are filed under it before its key changes.
    m_muistilaput.Tallenna_muistilaput();
    Pykälänäkymä* teksti = m_tekstit[m_välilehdet.Aktiivinen_TX];
    // A place is recorded with its section, as "3.2#Heading", once the section is up.
    const bool paikka = !kohde.Ankkuri.isEmpty();
    if (!Tarkista_tiedostopolku(m_asetukset.Anna_tiedostopolku("teksti"), m_ilmoitukset) ||
        m_lataus.Lataa_pykälä(teksti->document(), kohde.Tiedostoavain, historiaan && !paikka) !=
            mPykälän_lataus::Tulos::Ladattu) {
        if (Näkymä().Sisällysnäkymä)
            Näytä_sisällys();
        return false;
    }
    Näytä_korostukset();
    Näytä_tekstinäkymä();
    teksti->scrollToTop(0);
    teksti->Mittaa();
    Näytä_muistilaput();
    m_odottava_paikka.clear();
    if (paikka) {
        teksti->Siirry_paikkaan(kohde.Ankkuri);
        // A hidden text has no layout to scroll yet: the place is taken when the window shows.
        if (!isVisible())
            m_odottava_paikka = kohde.Ankkuri;
        if (historiaan)
            m_välilehdet.Historia().Lisää_historiaan(Näkymä().Pykälä + u'#' + kohde.Ankkuri);
    }
    Pykälä_avattu();
    if (m_navigointi)
        m_navigointi->Välilehti_vaihtui();
    return true;
}

void FrmMain::Taakse()
{
    if (const std::optional<QString> merkintä = m_välilehdet.Historia().Taakse(m_kirja))
        Lataa_pykälä(Lue_solmun_avain("key" + *merkintä, m_kirja), false);
}

void FrmMain::Eteen()
{
    if (const std::optional<QString> merkintä = m_välilehdet.Historia().Eteen(m_kirja))
        Lataa_pykälä(Lue_solmun_avain("key" + *merkintä, m_kirja), false);
}

void FrmMain::Avaa_historiasta(int rivi)
{
    if (const std::optional<QString> merkintä = m_välilehdet.Historia().Valitse(m_kirja, rivi))
        Lataa_pykälä(Lue_solmun_avain("key" + *merkintä, m_kirja), false);
}

std::optional<int> FrmMain::Valittu_sisällysrivi(const std::vector<Puurivi>& rivit) const
{
    // The walk starts from the row the contents tree has chosen, a heading's row too; without a panel, from the
    // section shown.
    QString avain = m_navigointi ? m_navigointi->Valittu_sisällysavain() : QString();
    if (avain.isEmpty() && !Näkymä().Pykälä.isEmpty())
        avain = "key" + Näkymä().Pykälä;
    if (avain.isEmpty())
        return std::nullopt;
    for (int i = 0; i < int(rivit.size()); ++i)
        if (rivit[i].Avain.section(u'|', 0, 0) == avain)
            return i;
    return std::nullopt;
}

void FrmMain::Edellinen_pykälä()
{
    const std::vector<Puurivi> rivit = m_kirja.Sisällyspuun_rivit(m_tila.tila.Kohteet_näkyvissä, false);
    const std::optional<int> valittu = Valittu_sisällysrivi(rivit);
    if (const std::optional<int> rivi = orvi::Edellinen_pykälä(rivit, valittu); rivi && rivi != valittu)
        Avaa(rivit[*rivi].Avain);
}

void FrmMain::Seuraava_pykälä()
{
    const std::vector<Puurivi> rivit = m_kirja.Sisällyspuun_rivit(m_tila.tila.Kohteet_näkyvissä, false);
    if (const std::optional<int> rivi = orvi::Seuraava_pykälä(rivit, Valittu_sisällysrivi(rivit)))
        Avaa(rivit[*rivi].Avain);
}

void FrmMain::Navigointi_päälle_pois()
{
    if (!m_navigointi)
        return;
    m_navigointi->Näytä(!m_navigointi->Näkyvissä());
}

void FrmMain::Valitse(int alku, int pituus)
{
    TextView* teksti = Aktiivinen_teksti();
    if (!teksti)
        return;
    QTextCursor kursori(&teksti->document());
    kursori.setPosition(alku);
    kursori.setPosition(alku + pituus, QTextCursor::KeepAnchor);
    teksti->setTextCursor(kursori);
    teksti->scrollToTop(alku);
}

void FrmMain::Vieritä(qint32 ylä)
{
    if (TextView* teksti = Aktiivinen_teksti())
        teksti->verticalScrollBar()->setValue(toPixels(ylä * teksti->zoom() / 100.0));
}

void FrmMain::Näytä_muistilappu(const QString& numero, int lappu)
{
    if (Näkymä().Pykälä != numero && !Avaa_pykälä(numero))
        return;
    // `lappu` counts the section's notes from 1, as the note list does; minimised ones too.
    const auto* merkinnät = std::as_const(m_tila.tila).Merkinnät(m_kirja.Anna_pykälän_indeksi(numero));
    TextView* teksti = Aktiivinen_teksti();
    if (!merkinnät || !teksti || lappu < 1 || lappu > int(merkinnät->Muistilaput.size()))
        return;
    // The stored top is at 100 %; the note comes 500 twips below the view's top at the zoom shown.
    const double ylä = merkinnät->Muistilaput[lappu - 1].Ylä * teksti->zoom() / 100.0;
    teksti->verticalScrollBar()->setValue(std::max(0, toPixels(ylä - 500)));
}

void FrmMain::Tulosta_pykälä()
{
    if (!Tulostus_sallittu(Näkymä(), Ohjattu_tila(), m_komennot.Tulostus_sallittu()) || m_lataus.Käynnissä())
        return;
    TextView* teksti = Aktiivinen_teksti();
    if (!teksti)
        return;
    const Pykälän_merkinnät* merkinnät = m_lataus.Merkinnät();
    m_tulostus.Tulosta(this, *teksti, windowTitle(), m_lataus.Korostukset(),
                       merkinnät ? merkinnät->Muistilaput : std::vector<Muistilappu_tietue>{},
                       [this](const Failure& virhe) { m_ilmoitukset.Ilmoita_virhe(virhe); });
}

} // namespace orvi
