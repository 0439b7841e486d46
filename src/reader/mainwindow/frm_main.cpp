#include "reader/mainwindow/frm_main.h"

#include "framework/common/wait_dialog.h"
#include "framework/scoring/about_box.h"
#include "framework/toolbar/manual_viewer.h"
#include "platform/audio/devices.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/ini.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/richtext/fields.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/pictures.h"
#include "platform/ui/printing.h"
#include "platform/ui/units.h"
#include "reader/content/printing.h"
#include "reader/content/section_document.h"
#include "reader/mainwindow/book_files.h"
#include "reader/mainwindow/contents_view.h"
#include "reader/mainwindow/outline.h"
#include "reader/mainwindow/regions.h"
#include "reader/mainwindow/scroll_thumb.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/services/highlights.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/skins/skin_file.h"
#include "reader/start/picture_button.h"
#include "reader/text/note_layer.h"
#include "reader/text/note_widget.h"
#include "reader/text/recording_panel.h"
#include "reader/text/scrollbar.h"
#include "reader/text/section_view.h"
#include "reader/text/tool_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace orvi {
namespace {

constexpr QSize Suunnittelukoko{806, 608}; // the window as it stands before any skin places it

/// A control as the skin reaches it: its widget, places in twips of its container.
class Ikkunan_kontrolli : public Olemuskontrolli {
public:
    Ikkunan_kontrolli(QWidget* widget, Olemuskontrollin_laji laji, std::function<void(QWidget*, const QString&)> alue)
        : m_widget(widget), m_laji(laji), m_alue(std::move(alue))
    {
    }
    void Aseta_alue(const QString& nimi) override { m_alue(m_widget, nimi); }
    void Lataa_tiedosto(const QString& polku) override
    {
        if (auto* teksti = dynamic_cast<TextView*>(m_widget))
            teksti->setRtf(readFile(polku));
    }

    Olemuskontrollin_laji Laji() const override { return m_laji; }
    QRectF Sijainti() const override
    {
        const QRect g = m_widget->geometry();
        return {double(toTwips(g.x())), double(toTwips(g.y())), double(toTwips(g.width())),
                double(toTwips(g.height()))};
    }
    void Aseta_sijainti(const QRectF& twipit) override { m_widget->setGeometry(toPixels(twipit)); }
    void Aseta_näkyvyys(bool näkyvä) override { m_widget->setVisible(näkyvä); }
    QString Teksti() const override
    {
        if (auto* nimiö = qobject_cast<QLabel*>(m_widget))
            return nimiö->text();
        if (auto* kenttä = qobject_cast<QLineEdit*>(m_widget))
            return kenttä->text();
        if (auto* nappi = qobject_cast<QAbstractButton*>(m_widget))
            return nappi->text();
        return {};
    }
    void Aseta_teksti(const QString& teksti) override
    {
        if (auto* nimiö = qobject_cast<QLabel*>(m_widget))
            nimiö->setText(teksti);
        else if (auto* kenttä = qobject_cast<QLineEdit*>(m_widget))
            kenttä->setText(teksti);
        else if (auto* nappi = qobject_cast<QAbstractButton*>(m_widget))
            nappi->setText(teksti);
    }
    void Aseta_tagi(const QString& tagi) override { m_widget->setProperty("tag", tagi); }
    void Aseta_vihje(const QString& vihje) override { m_widget->setToolTip(vihje); }
    void Aseta_väri(bool etuväri, const QColor& väri) override
    {
        QPalette paletti = m_widget->palette();
        if (etuväri) {
            paletti.setColor(QPalette::WindowText, väri);
            paletti.setColor(QPalette::Text, väri);
        } else {
            paletti.setColor(QPalette::Window, väri);
            paletti.setColor(QPalette::Base, väri);
        }
        m_widget->setPalette(paletti);
        m_widget->update();
    }
    bool Aseta_fontti(const QString& nimi) override
    {
        if (!QFontDatabase::hasFamily(nimi))
            return false;
        QFont fontti = m_widget->font();
        fontti.setFamily(nimi);
        m_widget->setFont(fontti);
        return true;
    }
    void Aseta_fonttikoko(int koko) override
    {
        QFont fontti = m_widget->font();
        fontti.setPointSize(std::max(1, koko));
        m_widget->setFont(fontti);
    }
    QFont Fontti() const override { return m_widget->font(); }
    void Aseta_tasaus(int tasaus) override
    {
        if (auto* nimiö = qobject_cast<QLabel*>(m_widget))
            nimiö->setAlignment((tasaus == 1   ? Qt::AlignRight
                                 : tasaus == 2 ? Qt::AlignHCenter
                                               : Qt::AlignLeft) |
                                Qt::AlignVCenter);
    }
    bool Automaattikoko() const override { return m_automaattikoko; }
    void Aseta_automaattikoko(bool päällä) override { m_automaattikoko = päällä; }
    QString Kuvan_nimi() const override { return m_kuvan_nimi; }
    void Aseta_kuvat(const QString& nimi, std::array<QImage, 3> kuvat) override
    {
        m_kuvan_nimi = nimi;
        if (auto* alue = dynamic_cast<Olemusalue*>(m_widget))
            alue->Aseta_kuvat(std::move(kuvat));
        else if (auto* kuva = dynamic_cast<Olemuskuva*>(m_widget))
            // The small pictures (note icons, the eraser) lie on pure green, which shows what is under them.
            kuva->Aseta_kuva(kuvat[0].isNull() ? QImage() : colourKeyed(kuvat[0], QColor(0, 255, 0)));
    }

private:
    QWidget* m_widget;
    Olemuskontrollin_laji m_laji;
    std::function<void(QWidget*, const QString&)> m_alue;
    bool m_automaattikoko = false;
    QString m_kuvan_nimi;
};

QString Pienellä(const QString& nimi)
{
    return lower(nimi);
}

} // namespace

FrmMain::FrmMain(const Lukumon_asetukset& asetukset, orvi::Kirja kirja, Lukijan_ilmoitukset& ilmoitukset,
                 AudioOutput& kaiuttimet, Clock* kello)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_asetukset(asetukset), m_kirja(std::move(kirja)),
      m_ilmoitukset(ilmoitukset), m_kaiuttimet(kaiuttimet), m_paketit(asetukset.Kansiot(), ilmoitukset),
      m_kello(kello ? *kello : m_järjestelmän_kello), m_tila(ilmoitukset, m_kello),
      m_lataus(asetukset.Anna_tiedostopolku("teksti"), m_kirja, m_paketit, m_tila, m_välilehdet, ilmoitukset,
               m_paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "end.wmf"),
               asetukset.painos
                   ? m_paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, Otsikkokuvan_nimi(asetukset.painos->Kieli))
                   : QImage()),
      m_soitin(kaiuttimet, m_kello), m_äänilinkit(m_paketit, m_soitin, ilmoitukset, asetukset.Äänet_käytössä,
                                                  [&kaiuttimet] { return kaiuttimet.available(); }),
      m_komennot([this](const Lukijan_komento& komento) { Suorita(komento); }), m_ääriviiva(this),
      m_käynnistys(m_kello, [this] { Ajastin_käynnistys(); }), m_tausta(new Olemusalue(this, "Tausta")),
      m_otsikko(new Otsikkoteksti(m_tausta, "LbL_Otsikko")), m_tekstikehys(new QWidget(this)),
      m_sisällys(new Sisällysnäkymä(this, m_tausta, "PicSisällysluettelo"))
{
    setObjectName("FrmMain");
    // Every write of the pupil's state keeps a copy of the tabs' page histories, which nothing reads back.
    m_tila.Kerää = [this](Kielen_tilatietue& tila) {
        for (size_t i = 0; i < tila.Tallennetut_sivuhistoriat.size(); ++i)
            tila.Tallennetut_sivuhistoriat[i] = m_välilehdet.Sivuhistoriat[i].Tila();
    };
    const QString otsikko = asetukset.painos ? asetukset.painos->Otsikko : QString("Lukumo");
    setWindowTitle(otsikko.trimmed());
    m_otsikko->setText(otsikko);
    m_tekstikehys->setObjectName("Picture1");
    // An edition without a terms list offers no terms; one that has it reads it once.
    const QFileInfo teksti(asetukset.Anna_tiedostopolku("teksti"));
    const QString termit = QDir(asetukset.Anna_tiedostopolku("tekstipolku")).filePath("termit." + teksti.suffix());
    if (!teksti.suffix().isEmpty() && QFileInfo::exists(termit))
        m_termit = Lue_termit(termit, ilmoitukset);
    m_sivu = Kirjan_sivu;
    Luo_kontrollit();
    resize(Suunnittelukoko);
    Perusasettelu();
}

FrmMain::~FrmMain()
{
    Tallenna_muistilaput();
    delete std::exchange(m_äänityspaneeli, nullptr);
}

void FrmMain::Aseta_navigointi(Navigoinnin_ohjaus* navigointi)
{
    m_navigointi = navigointi;
    for (Pykälänäkymä* teksti : m_tekstit)
        teksti->Aseta_navigointi(navigointi);
}

void FrmMain::Kytke_paneeli(frmNavigointi& paneeli)
{
    paneeli.Suljettu = [this] { activateWindow(); };
    paneeli.Raahataan = [this](bool raahataan) { Paneelia_raahataan(raahataan); };
    paneeli.Skaalataan = [this](bool skaalataan) { Paneelia_skaalataan(skaalataan); };
    paneeli.Koko_muuttui = [this](QSize) { Paneelin_koko_muuttui(); };
}

void FrmMain::Paneelin_koko_muuttui()
{
    Btn_HaeIni_Click(2);
    // After the pass the tab's view shows again as it was.
    const Näkymätila& näkymä = Näkymä();
    if (näkymä.Sisällysnäkymä)
        Näytä_sisällysluettelo(m_välilehdet.Aktiivinen_TX);
    else if (näkymä.Kuvanäkymä)
        Näytä_kuva();
}

void FrmMain::Aseta_mikrofoni(AudioInput& mikrofoni)
{
    m_äänitys->Aseta_mikrofoni(mikrofoni);
}

void FrmMain::Rekisteröi(QWidget* kontrolli, const QString& nimi, int indeksi, Olemuskontrollin_laji laji)
{
    if (kontrolli->objectName().isEmpty())
        kontrolli->setObjectName(indeksi < 0 ? nimi : QString("%1(%2)").arg(nimi).arg(indeksi));
    m_kontrollit[{Pienellä(nimi), indeksi}] = {kontrolli, laji};
}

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
    Rekisteröi(paluu, "Pic_Paluu", indeksi, Olemuskontrollin_laji::Kuva);
}

Olemusnappi* FrmMain::Nappi(Olemusalue* alue, const QString& nimi, const QString& vihje, std::function<void()> toiminto)
{
    auto* nappi = new Olemusnappi(alue, nimi);
    nappi->setToolTip(vihje);
    // A press of any button but the scroll arrows lets a pinned pen go.
    if (!nimi.startsWith("Pic_Scrolli"))
        QObject::connect(nappi, &QAbstractButton::pressed, this, [this] {
            if (m_työkalut)
                m_työkalut->Irrota_kynä();
        });
    QObject::connect(nappi, &QAbstractButton::clicked, this, std::move(toiminto));
    Rekisteröi(nappi, nimi, -1, Olemuskontrollin_laji::Nimiö);
    return nappi;
}

void FrmMain::Luo_kontrollit()
{
    Rekisteröi(m_tausta, "Tausta", -1, Olemuskontrollin_laji::Kuva);
    Rekisteröi(m_otsikko, "LbL_Otsikko", -1, Olemuskontrollin_laji::Nimiö);
    m_otsikko->Kaksoisnapsautus = [this] { Suurenna_tai_palauta(); };
    m_otsikko->Saa_siirtää = [this] { return !isMaximized(); };

    Nappi(m_tausta, "Pic_Info", Lataa_resurssiteksti(1066), [this] { Näytä_tietoja(); });
    Nappi(m_tausta, "Pic_Minimize", Lataa_resurssiteksti(1058), [this] { Pienennä(); });
    m_maksimoi = Nappi(m_tausta, "Pic_Maximize", Lataa_resurssiteksti(1060), [this] { Suurenna_tai_palauta(); });
    Olemusnappi* poistu = Nappi(m_tausta, "Pic_Poistu", Lataa_resurssiteksti(1064), [this] { Poistu(); });
    poistu->Kaikki_painikkeet(true);

    for (int n = 1; n <= 3; ++n) {
        Olemusnappi* välilehti = Nappi(m_tausta, QString("Pic_Tab%1").arg(n), Lataa_resurssiteksti(1008 + 2 * n),
                                       [this, n] { Valitse_välilehti(n); });
        m_välilehtinapit[n - 1] = välilehti;
    }
    Nappi(m_tausta, "Pic_NaviB_Vasen", Lataa_resurssiteksti(1006), [this] { Taakse(); });
    Nappi(m_tausta, "Pic_NaviB_Oikea", Lataa_resurssiteksti(1004), [this] { Eteen(); });
    Nappi(m_tausta, "Pic_NaviB_Ylös", Lataa_resurssiteksti(1008), [this] { Edellinen_pykälä(); });
    Nappi(m_tausta, "Pic_NaviB_Alas", Lataa_resurssiteksti(1002), [this] { Seuraava_pykälä(); });
    Nappi(m_tausta, "Pic_NaviB_Keski", Lataa_resurssiteksti(1000), [this] { Navigointi_päälle_pois(); });

    auto* työkalut = new Olemusalue(this, "Pic_Työkalut", true);
    Rekisteröi(työkalut, "Pic_Työkalut", -1, Olemuskontrollin_laji::Kuva);
    työkalut->hide();
    // The skin's tool box and recording panel hold the pictures and places; the text's own panels stand in them.
    m_työkalut = new Työkalulaatikko(m_tussi, m_kello, this);
    m_osionapit.push_back(Nappi(m_tausta, "Pic_Nappi1", Lataa_resurssiteksti(1016), [this, työkalut] {
        if (!Näkymä().Pykälä_auki())
            return;
        if (!m_työkalut->Auki())
            m_työkalut->move(työkalut->pos());
        m_työkalut->Avaa_tai_sulje();
    }));
    m_osionapit.push_back(Nappi(m_tausta, "Pic_Nappi2", "Tulosta", [this] { Tulosta_pykälä(); }));
    Nappi(m_tausta, "Pic_Nappi5", Lataa_resurssiteksti(1024), [this] { Näytä_ohje(); });
    auto* äänitys = new Olemusalue(this, "Pic_Rec", true);
    Rekisteröi(äänitys, "Pic_Rec", -1, Olemuskontrollin_laji::Kuva);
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
    Nappi(m_tausta, "Pic_Nappi8", Lataa_resurssiteksti(1030), [this, äänitys] {
        m_työkalut->Irrota_kynä();
        if (!m_äänityspaneeli->Auki())
            m_äänityspaneeli->move(äänitys->pos());
        m_äänityspaneeli->Avaa_tai_sulje();
    });
    for (const char* nimi : {"Pic_Rec_Exit", "Pic_Rec_Play", "Pic_Rec_Rec", "Pic_Rec_Stop", "Pic_Rec_OnOff"})
        Nappi(äänitys, nimi, {}, [] {});
    findChild<Olemusnappi*>("Pic_Rec_Exit")->setToolTip(Lataa_resurssiteksti(1090));
    // While either panel rolls, the recording panel and the window's size buttons rest.
    for (auto [paneeli, nimi] : {std::pair<Liikuteltava_paneeli*, QString>{m_työkalut, "Pic_Työkalut"},
                                 std::pair<Liikuteltava_paneeli*, QString>{m_äänityspaneeli, "Pic_Rec"}}) {
        paneeli->Liike = [this, nimi = nimi] {
            return Lue_paneelin_liike(m_olemus.Siirrot, nimi, Kohteen_haku(*this));
        };
        paneeli->Liikkeessä_muuttui = [this](bool liikkeessä) {
            for (const char* nappi : {"Pic_Minimize", "Pic_Maximize", "Pic_KokoNuoli"})
                Kontrolli(nappi)->setEnabled(!liikkeessä);
            m_äänityspaneeli->setEnabled(!liikkeessä);
        };
    }

    // The scroll bar: the skin paints the track and the arrows, the text's own bar moves the thumb in the track.
    auto* palkki = new Olemuskuva(m_tausta, "Pic_Scrolli");
    Rekisteröi(palkki, "Pic_Scrolli", -1, Olemuskontrollin_laji::Kuva);
    auto* peukalo = new Olemuskuva(palkki, "Pic_Scrolli_Palkki");
    Rekisteröi(peukalo, "Pic_Scrolli_Palkki", -1, Olemuskontrollin_laji::Kuva);
    peukalo->hide();
    m_palkki = new Vierityspalkki(palkki);
    for (const auto& [nimi, vihje, alas] :
         {std::tuple{"Pic_Scrolli_alas", 1068, true}, std::tuple{"Pic_Scrolli_ylös", 1070, false}}) {
        Olemusnappi* nuoli = Nappi(m_tausta, nimi, Lataa_resurssiteksti(vihje), [] {});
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
    Olemusnappi* kokonuoli = Nappi(m_tausta, "Pic_KokoNuoli", {}, [] {});
    kokonuoli->setCursor(Qt::SizeBDiagCursor);
    kokonuoli->installEventFilter(this);

    Rekisteröi(m_tekstikehys, "Picture1", -1, Olemuskontrollin_laji::Kuva);
    m_tekstikehys->hide();
    for (int i = 0; i < 3; ++i) {
        auto* teksti = new Pykälänäkymä(*this, m_tussi, m_kello, m_tekstikehys);
        teksti->setObjectName(QString("TX%1").arg(i));
        teksti->setPaper(Qt::white);
        teksti->setPage(m_sivu);
        teksti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        teksti->Kehys()->hide();
        Rekisteröi(teksti, "TX", i, Olemuskontrollin_laji::Kuva);
        m_tekstit[i] = teksti;
        m_lapputasot[i] = std::make_unique<Muistilappukerros>(*teksti, m_tila, m_ilmoitukset);
        m_lapputasot[i]->Kuvakkeen_kuva = [this](int tyyppi) {
            const auto& alustat = m_työkalut->Ulkoasu().Alustat;
            if (tyyppi < 0 || tyyppi >= int(alustat.size()) || alustat[tyyppi].Kuva.isNull())
                return QImage();
            const QSize koko = alustat[tyyppi].Paikka.size();
            return alustat[tyyppi].Kuva.scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        m_lapputasot[i]->Muuttui = [this] {
            if (m_navigointi)
                m_navigointi->Muistilaput_muuttuivat();
        };
        m_vieritykset[i] = teksti->scrolled.connect([this, i] { m_lapputasot[i]->Asettele(); });
        m_asettelut[i] = teksti->relaid.connect([this, i] { m_lapputasot[i]->Asettele(); });
        teksti->Historia = [this, i]() -> const Välilehden_historia& { return m_välilehdet.Sivuhistoriat[i]; };
        teksti->Kokoelma_näkyvissä = [this] { return m_navigointi && m_navigointi->Kokoelma_näkyvissä(); };
        teksti->Aseta_termit(&m_termit);
        teksti->Äänilinkki = [this, i](const QString& data) { m_äänilinkit.Napsautettu(m_lataus.Äänilinkit(i), data); };
        teksti->Äänet_käytössä = [this] { return m_äänilinkit.Käytössä(); };
        teksti->Kynän_värit = [this] { return m_työkalut->Värit(); };
        teksti->Väritetty = [this](const Väritys& väritys) { Väritetty(väritys); };
        teksti->Kynä_päättyi = [this] { m_työkalut->Kynä_päättyi(); };
    }
    m_työkalut->Kynätila_muuttui = [this](bool kynätila) { Lapputaso().Piilota(kynätila); };
    m_työkalut->Lappu_pudotettu = [this](int tyyppi, QPoint kohta) {
        TextView* teksti = Aktiivinen_teksti();
        if (!teksti)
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

    Rekisteröi(m_sisällys, "PicSisällysluettelo", -1, Olemuskontrollin_laji::Kuva);
    m_sisällys->hide();
    m_sisällys->Vihje = [this](int i) { return m_kirja.Anna_kohteen_nimi(QString::number(i + 1)); };
    m_sisällys->Napsautettu = [this](int i) { Avaa_pykälä(QString::number(i + 1)); };

    // The skin's places and pictures of the note pads, one a kind, for the text's own tool box.
    for (int tyyppi = 0; tyyppi < 4; ++tyyppi) {
        auto* alusta = new Olemuskuva(työkalut, QString("Pic_Muistilappu(%1)").arg(tyyppi + 1));
        Rekisteröi(alusta, "Pic_Muistilappu", tyyppi + 1, Olemuskontrollin_laji::Kuva);
    }
    for (const char* nimi : {"Pic_Työkalu_Kynä", "Pic_Työkalu_Muisti", "Pic_Työkalu_Nasta", "Pic_Työkalu_Exit"})
        Nappi(työkalut, nimi, {}, [] {});
    auto* väri = new Olemuskuva(työkalut, "Pic_Tussin_Väri(0)");
    Rekisteröi(väri, "Pic_Tussin_Väri", 0, Olemuskontrollin_laji::Kuva);
    // The designers' buttons, hidden unless a skin shows them: the loose skin.ini, and the package's once more.
    for (int i = 0; i < 2; ++i) {
        auto* nappi = new QPushButton(i == 0 ? "Hae INI" : "Hae INI2", m_tausta);
        nappi->setObjectName(QString("Btn_HaeIni(%1)").arg(i));
        nappi->hide();
        Rekisteröi(nappi, "Btn_HaeIni", i, Olemuskontrollin_laji::Nimiö);
        QObject::connect(nappi, &QPushButton::clicked, this, [this, i] { Btn_HaeIni_Click(i); });
    }
    Luo_paluunappi(0);
    Estä_napit();
}

void FrmMain::Perusasettelu()
{
    // Where the controls stand until the skin places them: a title bar, the view buttons under it, the text below.
    m_tekstin_leveydet = {};
    const int w = width();
    const int h = height();
    m_tausta->setGeometry(rect());
    m_otsikko->setGeometry(0, 0, w, 28);
    const char* oikealla[] = {"Pic_Poistu", "Pic_Maximize", "Pic_Minimize", "Pic_Info"};
    for (int i = 0; i < 4; ++i)
        Kontrolli(oikealla[i])->setGeometry(w - 28 * (i + 1), 2, 25, 25);
    const char* rivi[] = {"Pic_Tab1",        "Pic_Tab2",        "Pic_Tab3",       "Pic_NaviB_Vasen",
                          "Pic_NaviB_Keski", "Pic_NaviB_Oikea", "Pic_NaviB_Ylös", "Pic_NaviB_Alas",
                          "Pic_Nappi1",      "Pic_Nappi2",      "Pic_Nappi5",     "Pic_Nappi8"};
    for (int i = 0; i < 12; ++i)
        Kontrolli(rivi[i])->setGeometry(8 + 44 * i, 32, 41, 33);
    m_tekstikehys->setGeometry(8, 70, w - 40, h - 78);
    Kontrolli("Pic_Scrolli")->setGeometry(w - 28, 96, 20, h - 130);
    Kontrolli("Pic_Scrolli_ylös")->setGeometry(w - 28, 70, 20, 25);
    Kontrolli("Pic_Scrolli_alas")->setGeometry(w - 28, h - 33, 20, 25);
    Kontrolli("Pic_KokoNuoli")->setGeometry(w - 16, h - 16, 16, 16);
    Kontrolli("Pic_Työkalut")->setGeometry(8, 70, 300, 60);
    for (int i = 1; i <= 4; ++i)
        Kontrolli("Pic_Muistilappu", i)->setGeometry(8 + 34 * (i - 1), 14, 32, 32);
    Kontrolli("Pic_Tussin_Väri", 0)->setGeometry(150, 18, 24, 24);
    const char* työkalut[] = {"Pic_Työkalu_Kynä", "Pic_Työkalu_Muisti", "Pic_Työkalu_Nasta", "Pic_Työkalu_Exit"};
    for (int i = 0; i < 4; ++i)
        Kontrolli(työkalut[i])->setGeometry(184 + 28 * i, 18, 24, 24);
    const char* äänitys[] = {"Pic_Rec_Exit", "Pic_Rec_Play", "Pic_Rec_Rec", "Pic_Rec_Stop", "Pic_Rec_OnOff"};
    Kontrolli("Pic_Rec")->setGeometry(w - 200, 70, 160, 40);
    for (int i = 0; i < 5; ++i)
        Kontrolli(äänitys[i])->setGeometry(6 + 30 * i, 8, 26, 24);
    m_sisällys->setGeometry(m_tekstikehys->geometry());
}

QWidget* FrmMain::Kontrolli(const QString& nimi, int indeksi) const
{
    const auto löytö = m_kontrollit.find({Pienellä(nimi), indeksi});
    return löytö == m_kontrollit.end() ? nullptr : löytö->second.kontrolli;
}

Olemuskontrolli* FrmMain::Hae(Olemuslomake lomake, const QString& nimi, int indeksi)
{
    if (lomake != Olemuslomake::Ikkuna)
        return m_paneelin_kohde ? m_paneelin_kohde->Hae(lomake, nimi, indeksi) : nullptr;
    const auto löytö = m_kontrollit.find({Pienellä(nimi), indeksi});
    if (löytö == m_kontrollit.end())
        return nullptr;
    std::unique_ptr<Olemuskontrolli>& kohde = m_kohteet[löytö->second.kontrolli];
    if (!kohde)
        kohde = std::make_unique<Ikkunan_kontrolli>(löytö->second.kontrolli, löytö->second.laji,
                                                    [this](QWidget* w, const QString& nimi) { TeeRegion(*w, nimi); });
    return kohde.get();
}

bool FrmMain::Luo_elementit(Olemuslomake lomake, const QString& nimi, int määrä)
{
    if (lomake != Olemuslomake::Ikkuna)
        return m_paneelin_kohde && m_paneelin_kohde->Luo_elementit(lomake, nimi, määrä);
    const QString avain = Pienellä(nimi);
    QWidget* nolla = Kontrolli(nimi, 0);
    if (!nolla && !Kontrolli(nimi, 1))
        return false;
    for (int i = 1; i <= määrä; ++i) {
        if (Kontrolli(nimi, i))
            continue;
        if (avain == u"pic_paluu") {
            Luo_paluunappi(i);
        } else if (avain == u"pic_muistilappu") {
            // Pads beyond the four kinds stand in the skin as placeholders.
            auto* tyhjä = new Olemuskuva(Kontrolli("Pic_Työkalut"), QString("%1(%2)").arg(nimi).arg(i));
            tyhjä->hide();
            Rekisteröi(tyhjä, nimi, i, Olemuskontrollin_laji::Kuva);
        } else if (auto* kuva = dynamic_cast<Olemuskuva*>(nolla)) {
            auto* uusi = new Olemuskuva(kuva->parentWidget(), QString("%1(%2)").arg(nimi).arg(i));
            uusi->hide();
            Rekisteröi(uusi, nimi, i, Olemuskontrollin_laji::Kuva);
        }
    }
    return true;
}

QImage FrmMain::Pura_kuva(Paketin_tyyppi paketti, const QString& nimi)
{
    return m_paketit.Pura_kuva(paketti, nimi);
}

QString FrmMain::Olemuksen_tiedosto(const QString& nimi)
{
    return m_paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Olemus, nimi);
}

QString FrmMain::Olemuskansion_tiedosto(const QString& nimi)
{
    // Only files inside the skin folder; "..\" or an absolute path fails like a missing file.
    try {
        const QString polku = pathIn(m_asetukset.Olemuskansio, QString(nimi).replace(u'\\', u'/'));
        return QFileInfo(polku).isFile() ? polku : QString();
    } catch (const FileError&) {
        return {};
    }
}

void FrmMain::Lue_irrallinen_olemus()
{
    // The designers' pass: every control takes the keys that the loose skin.ini of the skin folder gives it.
    static const char* const ominaisuudet[] = {"Left",     "Top",       "Width",   "Height",      "Picture", "Text",
                                               "Autosize", "Stretch",   "Visible", "ToolTipText", "Tag",     "Filename",
                                               "region",   "ForeColor", "Load",    "BackColor"};
    const IniFile ini = IniFile::readIfPresent(pathIn(m_asetukset.Olemuskansio, "skin.ini"));
    for (const auto& [avain, tieto] : std::map(m_kontrollit)) {
        if (Pienellä(tieto.kontrolli->property("tag").toString()) == u"poistettu") {
            tieto.kontrolli->hide();
            continue;
        }
        const QString nimi = tieto.kontrolli->objectName().section(u'(', 0, 0);
        const QString osio = avain.second < 0 ? nimi : QString("%1(%2)").arg(nimi).arg(avain.second);
        for (const char* ominaisuus : ominaisuudet) {
            const std::optional<QString> arvo = ini.value(osio, ominaisuus);
            if (!arvo || *arvo == u"unknown")
                continue;
            const Skinirivi rivi{nimi, avain.second, ominaisuus, arvo->left(254)};
            if (m_olemus.Aseta_kontrollin_ominaisuus(*this, rivi) == Olemusten_lukija::Tulos::Sovellettu)
                Muista_tekstin_leveys(rivi);
        }
    }
}

void FrmMain::Muista_tekstin_leveys(const Skinirivi& rivi)
{
    if (Pienellä(rivi.osio) != u"tx" || Pienellä(rivi.avain) != u"width" || rivi.indeksi < 0 ||
        rivi.indeksi >= int(m_tekstit.size()))
        return;
    if (QWidget* teksti = Kontrolli("TX", rivi.indeksi))
        m_tekstin_leveydet[rivi.indeksi] = teksti->width();
}

// ---- start and end ----

void FrmMain::Kirjaudu(const Profiilitietue* profiili, const Olemusvalitsin::Valinta& olemus)
{
    m_tila.Unohda_paikka();
    if (profiili && m_asetukset.painos) {
        m_tila.Aseta_paikka(m_asetukset.Käyttäjäkansio, m_asetukset.Käyttäjäkansio_käytössä, *profiili,
                            *m_asetukset.painos);
        m_tila.Lue_kielen_tila();
    }
    if (!olemus.paketti.isEmpty()) {
        m_tila.tila.Olemuksen_otsikko = olemus.nimi;
        m_tila.tila.Olemuksen_nimi = olemus.paketti;
    }
    if (m_tila.tila.Olemuksen_nimi.isEmpty() && m_asetukset.painos) {
        m_tila.tila.Olemuksen_otsikko = Anna_oletusskini(m_asetukset.painos->Kieli, 0);
        m_tila.tila.Olemuksen_nimi = Anna_oletusskini(m_asetukset.painos->Kieli, 1);
    }
    m_paketit.Olemuksen_nimi = m_tila.tila.Olemuksen_nimi;
    m_kuvat.Unohda_olemus();
}

void FrmMain::Lataa(const Ikkunan_aloitus& aloitus)
{
    m_lataus_käynnissä = true;
    m_aloitettu = true;
    m_ohjattu_tila = aloitus.Ohjattu_tila;
    m_suora_käynnistys = aloitus.Suora_käynnistys;
    const QRect ruutu = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    QRect paikka(aloitus.vasen < 0 ? 0 : toPixels(aloitus.vasen), aloitus.ylä < 0 ? 0 : toPixels(aloitus.ylä),
                 aloitus.leveys < 0 ? ruutu.width() : toPixels(aloitus.leveys),
                 aloitus.korkeus < 0 ? ruutu.height() : toPixels(aloitus.korkeus));
    if ((!aloitus.Ohjattu_tila || aloitus.Suora_käynnistys) && aloitus.leveys < 0 && aloitus.korkeus < 0) {
        // A start of the pupil's own opens maximized over a window of the designed size in the middle of the
        // screen, which the restore button then brings back; a workbook's start without a size takes the screen.
        paikka = QRect(QPoint(), Suunnittelukoko.boundedTo(ruutu.size()));
        paikka.moveCenter(ruutu.center());
    }
    if (paikka.width() > 0 && paikka.height() > 0)
        setGeometry(paikka);
    Alku_asetukset();
    if (m_epäonnistui)
        return;
    for (Näkymätila& näkymä : m_välilehdet.Näkymätilat)
        näkymä = {};
    m_lataus_käynnissä = false;
    if (aloitus.Näkyvä)
        showMaximized();
    else
        setWindowState(Qt::WindowMaximized);
    Päivitä_suurenna();
    m_käynnistys.start(100);
}

void FrmMain::Alku_asetukset()
{
    // The pupil who signed in sees the steps of the start; a workbook's start runs without them.
    clOdotusDlg odotus;
    const auto vaihe = [&](int arvo, int teksti = 0) {
        if (!m_ohjattu_tila)
            odotus.Vaihda(arvo, teksti ? Lataa_resurssiteksti(teksti) : QString());
    };
    if (!m_ohjattu_tila)
        odotus.Avaa(Lataa_resurssiteksti(2000));
    for (const auto& [arvo, teksti] : {std::pair(0, 0),
                                       {4, 0},
                                       {8, 0},
                                       {10, 2001},
                                       {15, 0},
                                       {20, 2002},
                                       {30, 0},
                                       {35, 0},
                                       {40, 2003},
                                       {50, 2004},
                                       {60, 2005},
                                       {70, 2006}})
        vaihe(arvo, teksti);
    // The book's pages are laid out for a screen of 96 dots per inch.
    if (screen() && std::lround(screen()->logicalDotsPerInch()) != 96)
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(107), Lataa_resurssiteksti(102), Viestikuvake::Huomio,
                                   Viestipainikkeet::OK);
    vaihe(80, 2007);
    Lue_olemus(false);
    vaihe(100);
    odotus.Sulje();
}

void FrmMain::Ajastin_käynnistys()
{
    // Always tab 1 in the contents view; then the commands that waited for it.
    m_välilehdet.Aktiivinen_TX = 0;
    Näytä_sisällys();
    Päivitä_välilehdet();
    m_komennot.Valmis();
}

void FrmMain::Tallenna_tila()
{
    Tallenna_muistilaput();
    m_tila.Tallenna_kielen_tila();
}

void FrmMain::Lopeta()
{
    if (std::exchange(m_lopetettu, true))
        return;
    Tallenna_tila();
    hide();
    if (m_navigointi)
        m_navigointi->Näytä(false);
    Lopetettu();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // Closed by the desktop while a workbook steers the reader: hidden, as the quit button does.
    if (Työkirjan_ohjaama() && !m_lopetettu) {
        Poistu();
        event->ignore();
        return;
    }
    Lopeta();
    event->accept();
}

bool FrmMain::Työkirjan_ohjaama() const
{
    return m_ohjattu_tila && !m_suora_käynnistys;
}

void FrmMain::Poistu()
{
    if (Työkirjan_ohjaama()) {
        // The workbook owns the reader: quitting only hides it until the workbook shows it again.
        Tallenna_tila();
        Piilota();
        return;
    }
    if (m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(109), Lataa_resurssiteksti(108), Viestikuvake::Kysymys,
                                   Viestipainikkeet::Kyllä_Ei) == Viestin_vastaus::OK)
        Lopeta();
}

void FrmMain::Piilota()
{
    if (m_navigointi) {
        m_navigointi_auki = m_navigointi->Näkyvissä();
        m_navigointi->Näytä(false);
    }
    hide();
}

void FrmMain::Pienennä()
{
    if (m_lataus.Käynnissä())
        return;
    // A workbook brings its reader back with "visible=true"; after "unhook" nothing would, so it minimizes.
    if (Työkirjan_ohjaama()) {
        Piilota();
        return;
    }
    showMinimized();
}

void FrmMain::Näytä_tietoja()
{
    const Näkymätila paluu = Näkymä();
    const bool työkalut = Kontrolli("Pic_Työkalut")->isVisible();
    const bool äänitys = Kontrolli("Pic_Rec")->isVisible();
    const bool navigointi = m_navigointi && m_navigointi->Näkyvissä();
    const int kohta = Aktiivinen_teksti() ? Aktiivinen_teksti()->verticalScrollBar()->value() : 0;
    if (!m_tiedot) {
        const QString polku = m_paketit.Paketin_polku(Paketin_tyyppi::Tiedot);
        try {
            const Ohjelmapaketti paketti(polku);
            m_tiedot = Ohjelman_tiedot::Lue([&](const QString& nimi) { return paketti.member(nimi); },
                                            m_asetukset.painos ? m_asetukset.painos->Kieli : QString());
        } catch (const FileError& virhe) {
            // A member's error names the member only; the pupil's teacher needs the package too.
            const QString tiedosto =
                QDir::toNativeSeparators(polku) + (virhe.path() == polku ? QString() : " (" + virhe.path() + u')');
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(100),
                                       "Ohjelman tietoja ei voi näyttää, koska tiedostoa " + tiedosto +
                                           " ei voitu lukea.\n\nKerro asiasta opettajalle.",
                                       Viestikuvake::Huomio, Viestipainikkeet::OK);
            return;
        }
    }
    // The box covers the book; whichever way it closes (its button, Enter, Space, Escape) the view comes back.
    Näytä_kuva();
    Kontrolli("Pic_Työkalut")->hide();
    Kontrolli("Pic_Rec")->hide();
    if (m_navigointi)
        m_navigointi->Näytä(false);
    frmTietoja_ohjelmasta(*m_tiedot, this).exec();
    m_välilehdet.Näkymä() = paluu;
    if (paluu.Sisällysnäkymä)
        Näytä_sisällys();
    else if (paluu.Pykälä_auki()) {
        Näytä_tekstinäkymä();
        Näytä_muistilaput();
        m_tekstit[m_välilehdet.Aktiivinen_TX]->verticalScrollBar()->setValue(kohta);
    }
    Kontrolli("Pic_Työkalut")->setVisible(työkalut && paluu.Pykälä_auki());
    Kontrolli("Pic_Rec")->setVisible(äänitys && paluu.Pykälä_auki());
    if (m_navigointi)
        m_navigointi->Näytä(navigointi);
}

void FrmMain::Näytä_ohje()
{
    const QString polku = pathIn(m_asetukset.Ohjelmakansio, "RULOK.HLP");
    if (!QFileInfo::exists(polku)) {
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(100),
                                   Lataa_resurssiteksti(110, polku) + "\r\n" + Lataa_resurssiteksti(111),
                                   Viestikuvake::Virhe, Viestipainikkeet::OK);
        return;
    }
    Näytä_ohjekirja(polku, [this](QDialog& ikkuna) {
        auto* rivi = new QWidget(&ikkuna);
        auto* asettelu = new QHBoxLayout(rivi);
        auto* sulje = new Kuvanappi(
            Napin_kuvat([this](const QString& nimi) { return m_paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, nimi); },
                        "sulje"),
            [&ikkuna] { ikkuna.accept(); }, rivi);
        sulje->setToolTip("Sulje");
        sulje->setFixedSize(sulje->size());
        asettelu->setContentsMargins(6, 6, 6, 6);
        asettelu->addStretch(1);
        asettelu->addWidget(sulje);
        asettelu->addStretch(1);
        return rivi;
    });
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
    m_maksimoi->setToolTip(Lataa_resurssiteksti(suuri ? 1062 : 1060));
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
    if (m_lataus_käynnissä)
        return;
    if (!isMaximized() && (x() < 0 || y() < 0))
        move(std::max(0, x()), std::max(0, y()));
    if (!m_aloitettu) {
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
    if (kohde != Kontrolli("Pic_KokoNuoli"))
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

// ---- views ----

} // namespace orvi
