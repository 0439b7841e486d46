#include "reader/mainwindow/frm_main.h"

#include "platform/audio/devices.h"
#include "reader/mainwindow/contents_view.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/services/panel_state.h"
#include "reader/services/resource_texts.h"
#include "reader/text/note_layer.h"
#include "reader/text/panel_motion.h"
#include "reader/text/recorder.h"
#include "reader/text/recording_panel.h"
#include "reader/text/scrollbar.h"
#include "reader/text/section_view.h"
#include "reader/text/tool_box.h"

#include <QApplication>
#include <QPushButton>

// The window's controls, built area by area in the order they stack, and where they stand before a skin places them.

namespace orvi {

void FrmMain::Luo_paluunappi(int indeksi)
{
    // The return buttons only show that they are pressed, by any mouse button: the background's pressed picture
    // while held, its normal one again at the release. The skin shows those it wants; the first stays hidden.
    auto* paluu = new Olemusnappi(m_tausta, QString("Pic_Paluu(%1)").arg(indeksi));
    paluu->Kaikki_painikkeet(true);
    paluu->hide();
    QObject::connect(paluu, &QAbstractButton::pressed, this, [this] {
        if (m_työkalut)
            m_työkalut->Irrota_kynä();
    });
    m_olemus.Rekisteröi(paluu, "Pic_Paluu", indeksi, Olemuskontrollin_laji::Kuva);
}

Olemusnappi* FrmMain::Nappi(Olemusalue* alue, const QString& nimi, std::function<void()> toiminto)
{
    auto* nappi = new Olemusnappi(alue, nimi);
    nappi->setToolTip(Anna_työkaluvihje(nimi));
    // A press of any button but the scroll arrows lets a pinned pen go.
    if (!nimi.startsWith("Pic_Scrolli"))
        QObject::connect(nappi, &QAbstractButton::pressed, this, [this] {
            if (m_työkalut)
                m_työkalut->Irrota_kynä();
        });
    QObject::connect(nappi, &QAbstractButton::clicked, this, std::move(toiminto));
    m_olemus.Rekisteröi(nappi, nimi, -1, Olemuskontrollin_laji::Nimiö);
    return nappi;
}

void FrmMain::Luo_kontrollit()
{
    Luo_otsikkopalkki();
    Luo_näkymänapit();
    Olemusalue* työkalut = Luo_työkalulaatikko();
    Luo_äänityspaneeli();
    Luo_vierityspalkki();
    Luo_tekstit();
    Luo_sisällys();
    Luo_työkalujen_paikat(työkalut);
    Luo_suunnittelijan_napit();
    Luo_paluunappi(0);
    Estä_napit();
}

void FrmMain::Luo_otsikkopalkki()
{
    m_olemus.Rekisteröi(m_tausta, "Tausta", -1, Olemuskontrollin_laji::Kuva);
    m_olemus.Rekisteröi(m_otsikko, "LbL_Otsikko", -1, Olemuskontrollin_laji::Nimiö);
    m_otsikko->Kaksoisnapsautus = [this] { Suurenna_tai_palauta(); };
    m_otsikko->Saa_siirtää = [this] { return !isMaximized(); };

    Nappi(m_tausta, "Pic_Info", [this] { Näytä_tietoja(); });
    m_pienennä = Nappi(m_tausta, "Pic_Minimize", [this] { Pienennä(); });
    m_maksimoi = Nappi(m_tausta, "Pic_Maximize", [this] { Suurenna_tai_palauta(); });
    Olemusnappi* poistu = Nappi(m_tausta, "Pic_Poistu", [this] { Poistu(); });
    poistu->Kaikki_painikkeet(true);
}

void FrmMain::Luo_näkymänapit()
{
    for (int n = 1; n <= 3; ++n)
        m_välilehtinapit.Aseta_nappi(n,
                                     Nappi(m_tausta, QString("Pic_Tab%1").arg(n), [this, n] { Valitse_välilehti(n); }));
    Nappi(m_tausta, "Pic_NaviB_Vasen", [this] { Taakse(); });
    Nappi(m_tausta, "Pic_NaviB_Oikea", [this] { Eteen(); });
    Nappi(m_tausta, "Pic_NaviB_Ylös", [this] { Edellinen_pykälä(); });
    Nappi(m_tausta, "Pic_NaviB_Alas", [this] { Seuraava_pykälä(); });
    Nappi(m_tausta, "Pic_NaviB_Keski", [this] { Navigointi_päälle_pois(); });
}

Olemusalue* FrmMain::Luo_työkalulaatikko()
{
    auto* työkalut = m_työkalualue = new Olemusalue(this, "Pic_Työkalut", true);
    m_olemus.Rekisteröi(työkalut, "Pic_Työkalut", -1, Olemuskontrollin_laji::Kuva);
    työkalut->hide();
    // The skin's tool box and recording panel hold the pictures and places; the text's own panels stand in them.
    m_työkalut = new Työkalulaatikko(m_tussi, m_kello, this);
    m_osionapit.push_back(Nappi(m_tausta, "Pic_Nappi1", [this, työkalut] {
        if (!Näkymä().Pykälä_auki())
            return;
        if (!m_työkalut->Auki())
            m_työkalut->move(työkalut->pos());
        Kokoa_paneelit_tarvittaessa();
        m_työkalut->Avaa_tai_sulje();
    }));
    m_osionapit.push_back(Nappi(m_tausta, "Pic_Nappi2", [this] { Tulosta_pykälä(); }));
    Nappi(m_tausta, "Pic_Nappi5", [this] { Näytä_ohje(); });

    m_työkalut->Kynätila_muuttui = [this](bool kynätila) { m_muistilaput.Piilota(kynätila); };
    m_työkalut->Lappu_pudotettu = [this](int tyyppi, QPoint osoitin, QPoint kohta) {
        TextView* teksti = Aktiivinen_teksti();
        if (!teksti)
            return;
        // A pad lands where the text shows, or on one of its notes. Let go over a panel or a window that lies over
        // the text, it would make a note hidden under it, which the pupil sees only once the text scrolls it out.
        const QWidget* alla = QApplication::widgetAt(osoitin);
        if (!alla || (alla != teksti->viewport() && !teksti->viewport()->isAncestorOf(alla)))
            return;
        const QPoint paikka = teksti->viewport()->mapFromGlobal(kohta);
        if (teksti->viewport()->rect().contains(paikka))
            Lisää_muistilappu(tyyppi, paikka);
    };
    m_työkalut->Värityksiä_on = [this] {
        const int pykälä = m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä);
        const auto* merkinnät = std::as_const(m_tila.tila).Merkinnät(pykälä);
        return pykälä >= 1 && merkinnät && !merkinnät->Väritykset.empty();
    };
    m_työkalut->Poista_väritykset = [this] { Poista_väritykset(); };
    return työkalut;
}

void FrmMain::Luo_äänityspaneeli()
{
    auto* äänitys = m_äänitysalue = new Olemusalue(this, "Pic_Rec", true);
    m_olemus.Rekisteröi(äänitys, "Pic_Rec", -1, Olemuskontrollin_laji::Kuva);
    äänitys->hide();
    m_mikrofoni = makeSystemAudioInput();
    m_äänitys = std::make_unique<Lukijan_äänitys>(*m_mikrofoni, m_kaiuttimet, m_soitin, m_ilmoitukset);
    m_äänityspaneeli = new Äänityspaneeli(*m_äänitys, m_kello, m_asetukset.Äänet_käytössä, this);
    m_äänityspaneeli->Äänet_muuttuivat = [this](bool päällä) { m_äänilinkit.Aseta_käytössä(päällä); };
    m_äänityspaneeli->Tila_muuttui = [this](Äänitin::Tila tila) {
        // Recording rests the window's other buttons; playing takes no input at all until it has ended, while the
        // window goes on painting.
        if (tila == Äänitin::Tila::Lepää && Näkymä().Pykälä_auki())
            Salli_napit();
        else if (tila != Äänitin::Tila::Lepää)
            Estä_napit();
        m_tekstikehys->setEnabled(tila == Äänitin::Tila::Lepää);
        setEnabled(tila != Äänitin::Tila::Soittaa);
    };
    Nappi(m_tausta, "Pic_Nappi8", [this, äänitys] {
        m_työkalut->Irrota_kynä();
        if (!m_äänityspaneeli->Auki())
            m_äänityspaneeli->move(äänitys->pos());
        Kokoa_paneelit_tarvittaessa();
        m_äänityspaneeli->Avaa_tai_sulje();
    });
    Nappi(äänitys, "Pic_Rec_Exit", [] {})->setToolTip(Lataa_resurssiteksti(Resurssiteksti::Sulje_navigointi_ikkuna));
    for (const char* nimi : {"Pic_Rec_Play", "Pic_Rec_Rec", "Pic_Rec_Stop", "Pic_Rec_OnOff"})
        Nappi(äänitys, nimi, [] {});
    // While either panel rolls, the recording panel and the window's size buttons rest.
    for (auto [paneeli, nimi] : {std::pair<Liikuteltava_paneeli*, QString>{m_työkalut, "Pic_Työkalut"},
                                 std::pair<Liikuteltava_paneeli*, QString>{m_äänityspaneeli, "Pic_Rec"}}) {
        paneeli->Liike = [this, nimi = nimi] { return m_olemus.Liike(nimi); };
        paneeli->Liikkeessä_muuttui = [this](bool liikkeessä) {
            for (Olemusnappi* nappi : {m_pienennä, m_maksimoi, m_kokonuoli})
                nappi->setEnabled(!liikkeessä);
            m_äänityspaneeli->setEnabled(!liikkeessä);
        };
    }
}

void FrmMain::Luo_vierityspalkki()
{
    // The skin paints the track and the arrows, the text's own bar moves the thumb in the track.
    m_raide = new Olemuskuva(m_tausta, "Pic_Scrolli");
    m_olemus.Rekisteröi(m_raide, "Pic_Scrolli", -1, Olemuskontrollin_laji::Kuva);
    m_peukalo = new Olemuskuva(m_raide, "Pic_Scrolli_Palkki");
    m_olemus.Rekisteröi(m_peukalo, "Pic_Scrolli_Palkki", -1, Olemuskontrollin_laji::Kuva);
    m_peukalo->hide();
    m_palkki = new Vierityspalkki(m_raide);
    for (const auto& [nimi, alas] : {std::pair{"Pic_Scrolli_alas", true}, std::pair{"Pic_Scrolli_ylös", false}}) {
        Olemusnappi* nuoli = Nappi(m_tausta, nimi, [] {});
        m_osionapit.push_back(nuoli);
        // Held, an arrow steps the text until it is let go, or the text's end is reached.
        QObject::connect(nuoli, &QAbstractButton::pressed, this, [this, alas = alas] {
            if (Pykälänäkymä* teksti = Näkymä().Pykälä_auki() ? m_tekstit[m_välilehdet.Aktiivinen_TX] : nullptr) {
                Tekstin_vieritys& vieritys = teksti->Vieritys();
                teksti->Aloita_toisto(
                    [&vieritys, alas] { return alas ? vieritys.Alas_askel() : vieritys.Ylös_askel(); });
            }
        });
        QObject::connect(nuoli, &QAbstractButton::released, this, [this] {
            for (Pykälänäkymä* teksti : m_tekstit)
                teksti->Lopeta_toisto();
        });
    }
    m_kokonuoli = Nappi(m_tausta, "Pic_KokoNuoli", [] {});
    m_kokonuoli->setCursor(Qt::SizeBDiagCursor);
    m_kokonuoli->installEventFilter(this);
}

void FrmMain::Luo_tekstit()
{
    m_olemus.Rekisteröi(m_tekstikehys, "Picture1", -1, Olemuskontrollin_laji::Kuva);
    m_tekstikehys->hide();
    m_muistilaput.Kuvakkeen_kuva = [this](int tyyppi) {
        Kokoa_paneelit_tarvittaessa();
        const auto& alustat = m_työkalut->Ulkoasu().Alustat;
        if (tyyppi < 0 || tyyppi >= int(alustat.size()) || alustat[tyyppi].Kuva.isNull())
            return QImage();
        const QSize koko = alustat[tyyppi].Paikka.size();
        return alustat[tyyppi].Kuva.scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    m_muistilaput.Muuttui = [this] {
        if (m_navigointi)
            m_navigointi->Muistilaput_muuttuivat();
    };
    for (int i = 0; i < 3; ++i) {
        auto* teksti = new Pykälänäkymä(*this, m_tussi, m_kello, m_tekstikehys);
        teksti->setObjectName(QString("TX%1").arg(i));
        teksti->setPaper(Qt::white);
        teksti->setPage(m_tulostus.Sivu());
        teksti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        teksti->Kehys()->hide();
        m_olemus.Rekisteröi(teksti, "TX", i, Olemuskontrollin_laji::Kuva);
        m_tekstit[i] = teksti;
        m_muistilaput.Luo(i, *teksti);
        teksti->Historia = [this, i]() -> const Välilehden_historia& { return m_välilehdet.Sivuhistoriat[i]; };
        teksti->Kokoelma_näkyvissä = [this] { return m_navigointi && m_navigointi->Kokoelma_näkyvissä(); };
        teksti->Aseta_termit(&m_termit);
        teksti->Äänilinkki = [this, i](const QString& data) { m_äänilinkit.Napsautettu(m_lataus.Äänilinkit(i), data); };
        teksti->Äänet_käytössä = [this] { return m_äänilinkit.Käytössä(); };
        teksti->Kynän_värit = [this] { return m_työkalut->Värit(); };
        teksti->Väritetty = [this](const Väritys& väritys) { Väritetty(väritys); };
        teksti->Kynä_päättyi = [this] { m_työkalut->Kynä_päättyi(); };
    }
}

void FrmMain::Luo_sisällys()
{
    m_olemus.Rekisteröi(m_sisällys, "PicSisällysluettelo", -1, Olemuskontrollin_laji::Kuva);
    m_sisällys->hide();
    m_sisällys->Vihje = [this](int i) { return m_kirja.Anna_kohteen_nimi(Sisällysnapin_kohde(i)); };
    m_sisällys->Napsautettu = [this](int i) { Avaa_pykälä(Sisällysnapin_kohde(i)); };
}

QString FrmMain::Sisällysnapin_kohde(int i) const
{
    // A spot opens the entry numbered after it, unless the layout names the section under it, as a line of a
    // chapter's sections does.
    const QWidget* nappi = m_sisällys->Nappi(i);
    const QString tagi = nappi ? nappi->property("tag").toString().trimmed() : QString();
    return tagi.isEmpty() ? QString::number(i + 1) : tagi;
}

void FrmMain::Luo_työkalujen_paikat(Olemusalue* työkalut)
{
    // The skin's places and pictures of the note pads, one a kind, for the text's own tool box.
    for (int tyyppi = 0; tyyppi < 4; ++tyyppi) {
        auto* alusta = new Olemuskuva(työkalut, QString("Pic_Muistilappu(%1)").arg(tyyppi + 1));
        m_olemus.Rekisteröi(alusta, "Pic_Muistilappu", tyyppi + 1, Olemuskontrollin_laji::Kuva);
    }
    for (const char* nimi : {"Pic_Työkalu_Kynä", "Pic_Työkalu_Muisti", "Pic_Työkalu_Nasta", "Pic_Työkalu_Exit"})
        Nappi(työkalut, nimi, [] {});
    auto* väri = new Olemuskuva(työkalut, "Pic_Tussin_Väri(0)");
    m_olemus.Rekisteröi(väri, "Pic_Tussin_Väri", 0, Olemuskontrollin_laji::Kuva);
}

void FrmMain::Luo_suunnittelijan_napit()
{
    // The designers' buttons, hidden unless a skin shows them: the loose skin.ini, and the package's once more.
    for (int i = 0; i < 2; ++i) {
        auto* nappi = new QPushButton(i == 0 ? "Hae INI" : "Hae INI2", m_tausta);
        nappi->setObjectName(QString("Btn_HaeIni(%1)").arg(i));
        nappi->hide();
        m_olemus.Rekisteröi(nappi, "Btn_HaeIni", i, Olemuskontrollin_laji::Nimiö);
        QObject::connect(nappi, &QPushButton::clicked, this, [this, i] { Btn_HaeIni_Click(i); });
    }
}

void FrmMain::Perusasettelu()
{
    // Where the controls stand until the skin places them: a title bar, the view buttons under it, the text below.
    m_tekstin_leveydet = {};
    const int w = width();
    const int h = height();
    // Each of these the window has made itself; a name that none had would only leave its place unset.
    const auto aseta = [this](const QString& nimi, int indeksi, QRect paikka) {
        if (QWidget* kontrolli = Kontrolli(nimi, indeksi))
            kontrolli->setGeometry(paikka);
    };
    m_tausta->setGeometry(rect());
    m_otsikko->setGeometry(0, 0, w, 28);
    const char* oikealla[] = {"Pic_Poistu", "Pic_Maximize", "Pic_Minimize", "Pic_Info"};
    for (int i = 0; i < 4; ++i)
        aseta(oikealla[i], -1, {w - 28 * (i + 1), 2, 25, 25});
    const char* rivi[] = {"Pic_Tab1",        "Pic_Tab2",        "Pic_Tab3",       "Pic_NaviB_Vasen",
                          "Pic_NaviB_Keski", "Pic_NaviB_Oikea", "Pic_NaviB_Ylös", "Pic_NaviB_Alas",
                          "Pic_Nappi1",      "Pic_Nappi2",      "Pic_Nappi5",     "Pic_Nappi8"};
    for (int i = 0; i < 12; ++i)
        aseta(rivi[i], -1, {8 + 44 * i, 32, 41, 33});
    m_tekstikehys->setGeometry(8, 70, w - 40, h - 78);
    m_raide->setGeometry(w - 28, 96, 20, h - 130);
    aseta("Pic_Scrolli_ylös", -1, {w - 28, 70, 20, 25});
    aseta("Pic_Scrolli_alas", -1, {w - 28, h - 33, 20, 25});
    m_kokonuoli->setGeometry(w - 16, h - 16, 16, 16);
    m_työkalualue->setGeometry(8, 70, 300, 60);
    for (int i = 1; i <= 4; ++i)
        aseta("Pic_Muistilappu", i, {8 + 34 * (i - 1), 14, 32, 32});
    aseta("Pic_Tussin_Väri", 0, {150, 18, 24, 24});
    const char* työkalut[] = {"Pic_Työkalu_Kynä", "Pic_Työkalu_Muisti", "Pic_Työkalu_Nasta", "Pic_Työkalu_Exit"};
    for (int i = 0; i < 4; ++i)
        aseta(työkalut[i], -1, {184 + 28 * i, 18, 24, 24});
    const char* äänitys[] = {"Pic_Rec_Exit", "Pic_Rec_Play", "Pic_Rec_Rec", "Pic_Rec_Stop", "Pic_Rec_OnOff"};
    m_äänitysalue->setGeometry(w - 200, 70, 160, 40);
    for (int i = 0; i < 5; ++i)
        aseta(äänitys[i], -1, {6 + 30 * i, 8, 26, 24});
    m_sisällys->setGeometry(m_tekstikehys->geometry());
}

} // namespace orvi
