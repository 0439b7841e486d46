#include "reader/navigation/navigation_panel.h"

#include "reader/navigation/option_box.h"
#include "reader/navigation/panel_roles.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/colours.h"
#include "platform/ui/pictures.h"
#include "platform/ui/window_drag.h"
#include "reader/content/book.h"
#include "reader/content/collection.h"
#include "reader/content/tabs.h"
#include "reader/navigation/caps_lock.h"
#include "reader/navigation/search_words.h"
#include "reader/services/common.h"
#include "reader/services/messages.h"
#include "reader/services/panel_state.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace orvi {
namespace {

using namespace paneeli;

/// The designed places in twips; the skin moves them, and without one they scale with the panel.
const std::map<QString, QRect>& Suunnitellut_paikat()
{
    static const std::map<QString, QRect> paikat = {
        {"Lbl_Tab_Otsikko", {840, 105, 4900, 315}},
        {"Pic_Tab_Nappi1", {120, 600, 615, 495}},
        {"Pic_Tab_Nappi2", {120, 1200, 615, 495}},
        {"Pic_Tab_Nappi3", {120, 1800, 615, 495}},
        {"Pic_Tab_Nappi4", {120, 2400, 615, 495}},
        {"Pic_Tab_Nappi5", {120, 3000, 615, 495}},
        {"Pic_Tab_Menu", {5820, 90, 255, 255}},
        {"Pic_Tab_Exit", {6180, 60, 255, 255}},
        {"Pic_Tab_Koko", {6195, 3765, 255, 255}},
        {"TV_sisällys", {840, 600, 5415, 3190}},
        {"TB_Etsi", {840, 600, 5415, 300}},
        {"Pic_Tab_Kirjainkoko", {840, 990, 195, 195}},
        {"lblSamaKirjainkoko", {1080, 975, 2200, 240}},
        {"Pic_Tab_VainKokoSanat", {840, 1260, 195, 195}},
        {"lblKokonaisetSanat", {1080, 1245, 2200, 240}},
        {"Pic_Tab_MistäHaetaan1", {3480, 990, 195, 195}},
        {"lblVainTästäPykälästä", {3720, 975, 2500, 240}},
        {"Pic_Tab_MistäHaetaan2", {3480, 1260, 195, 195}},
        {"lblKokoKirjasta", {3720, 1245, 2500, 240}},
        {"TV_etsi", {840, 1560, 5415, 2230}},
    };
    return paikat;
}
constexpr QSize Suunniteltu_koko(6465, 4035);

/// The panel's font, and where the system lacks it one of the same width.
QFont Paneelin_fontti(int pisteet)
{
    QFont fontti;
    fontti.setFamilies({"Tahoma", "Liberation Sans"});
    fontti.setPointSize(pisteet);
    return fontti;
}

const std::array<QString, 5> Puiden_nimet{"TV_sisällys", "TV_etsi", "TV_omakokoelma", "TV_muistilaput", "TV_historia"};

QString Puun_nimi(Paneelin_sivu sivu)
{
    return Puiden_nimet[int(sivu) - 1];
}

/// Names in the collection are typed in place, at most 50 characters.
class Nimeävä_delegaatti : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* isä, const QStyleOptionViewItem& asetukset, const QModelIndex& kohta) const override
    {
        QWidget* muokkain = QStyledItemDelegate::createEditor(isä, asetukset, kohta);
        if (auto* rivi = qobject_cast<QLineEdit*>(muokkain))
            rivi->setMaxLength(Kokoelman_otsikon_pituus);
        return muokkain;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The option boxes and the corner's outline

/// The 5-pixel frame that shows the panel's new size while its corner is dragged.
class frmNavigointi::Ääriviiva : public QWidget {
public:
    explicit Ääriviiva(QWidget* omistaja)
        : QWidget(omistaja, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        QPalette p = palette();
        p.setColor(QPalette::Window, inkColour);
        setPalette(p);
        setAutoFillBackground(true);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const QRegion ulko(rect());
        setMask(ulko.subtracted(QRegion(rect().adjusted(5, 5, -5, -5))));
    }
};

// ---------------------------------------------------------------------------------------------------------------
// The panel

frmNavigointi::frmNavigointi(Kirjan_ohjaus& ikkuna, Lukijan_ilmoitukset& ilmoitukset, QWidget* omistaja)
    : QWidget(omistaja, Qt::Tool | Qt::FramelessWindowHint), m_ikkuna(ikkuna), m_ilmoitukset(ilmoitukset)
{
    setWindowTitle("Navigointi");
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(Suunniteltu_koko / 15);

    m_otsikko = new QLabel(this);
    m_otsikko->setAlignment(Qt::AlignCenter);
    m_otsikko->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont otsikkofontti = Paneelin_fontti(12);
    otsikkofontti.setBold(true);
    m_otsikko->setFont(otsikkofontti);

    for (int i = 1; i <= 5; ++i) {
        auto* puu = new Navigointipuu(this);
        puu->setObjectName(Puiden_nimet[i - 1]);
        puu->hide();
        m_puut[Paneelin_sivu(i)] = puu;
    }
    Rakenna_hakusivu();

    // Contents: one click opens; chapters show an open book while expanded.
    Navigointipuu& sisällys = *m_puut[Paneelin_sivu::Sisällys];
    QObject::connect(&sisällys, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* rivi) { Avaa_sisällöstä(rivi); });
    const std::pair<Navigointipuu*, std::set<QString>*> kirjamaiset[] = {
        {&sisällys, &m_avatut_sisällöt},
        {m_puut[Paneelin_sivu::Etsi], nullptr},
        {m_puut[Paneelin_sivu::Kokoelma], &m_avatut_kokoelmat}};
    for (const auto& [puu, avatut] : kirjamaiset) {
        QObject::connect(puu, &QTreeWidget::itemExpanded, this, [this, avatut = avatut](QTreeWidgetItem* rivi) {
            if (rivi->childCount() > 0 && m_kuvakkeet)
                rivi->setIcon(0, m_kuvakkeet("auki"));
            if (avatut)
                avatut->insert(rivi->data(0, Avain).toString());
        });
        QObject::connect(puu, &QTreeWidget::itemCollapsed, this, [this, avatut = avatut](QTreeWidgetItem* rivi) {
            if (m_kuvakkeet)
                rivi->setIcon(0, m_kuvakkeet("kiinni"));
            if (avatut)
                avatut->erase(rivi->data(0, Avain).toString());
        });
    }
    sisällys.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Sisällysvalikko(false)); };

    // History: a click goes back to that page without recording it; Backspace steps back.
    Navigointipuu& historia = *m_puut[Paneelin_sivu::Historia];
    QObject::connect(&historia, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* rivi) { m_ikkuna.Avaa_historiasta(rivi->data(0, Indeksi).toInt()); });
    historia.Näppäin_vapautettu = [this](int näppäin) {
        if (näppäin == Qt::Key_Backspace) {
            m_ikkuna.Taakse();
            if (m_puut[Paneelin_sivu::Historia]->isVisible())
                m_puut[Paneelin_sivu::Historia]->setFocus();
        }
    };
    historia.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Sisällysvalikko(true)); };

    // Search results.
    Navigointipuu& haku = *m_puut[Paneelin_sivu::Etsi];
    QObject::connect(&haku, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* rivi) { Avaa_osuma(rivi); });
    haku.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Hakuvalikko()); };

    // Notes: hovering selects and shows the note's whole text in its own colours.
    Navigointipuu& laput = *m_puut[Paneelin_sivu::Muistilaput];
    QObject::connect(&laput, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem* rivi) { Avaa_muistilappu(rivi); });
    // A section's row shows an open book while expanded, as in the contents; a note's row is never expanded.
    const auto pykälän_kuvake = [this](QTreeWidgetItem* rivi, const QString& kuvake) {
        if (m_kuvakkeet && !rivi->data(0, Avain).toString().contains(u':'))
            rivi->setIcon(0, m_kuvakkeet(kuvake));
    };
    QObject::connect(&laput, &QTreeWidget::itemExpanded, this, [this, pykälän_kuvake](QTreeWidgetItem* rivi) {
        pykälän_kuvake(rivi, "auki");
        Lisää_ML_expanded_listalle(rivi->data(0, Avain).toString());
    });
    QObject::connect(&laput, &QTreeWidget::itemCollapsed, this, [this, pykälän_kuvake](QTreeWidgetItem* rivi) {
        pykälän_kuvake(rivi, "kiinni");
        Poista_ML_Expanded_listalta(rivi->data(0, Avain).toString());
    });
    laput.Vihje = [this](QTreeWidgetItem* rivi, QColor& tausta, QColor& teksti) -> QString {
        const auto avain = Lue_muistilapun_avain(rivi->data(0, Avain).toString());
        if (!avain)
            return {};
        const Kielen_tilatietue& tila = m_ikkuna.Tila().tila;
        const Aiheindeksi::Aihe& aihe = m_ikkuna.Kirja().Pykälät()[avain->pykälä];
        if (avain->lappu == 0) {
            const QString numero = aihe.Avain.contains(u'.') ? aihe.Avain : aihe.Avain + u'.';
            const QString nimi = tila.Numerointi_näkyvissä
                                     ? numero + u' ' + upper(aihe.Otsikko) + "  § " + QString::number(avain->pykälä)
                                     : upper(aihe.Otsikko);
            return "Siirry pykälään '" + nimi + "' kaksoisnapsauttamalla tästä.";
        }
        const Pykälän_merkinnät* merkinnät = tila.Merkinnät(avain->pykälä);
        if (!merkinnät || avain->lappu > sizeOf(merkinnät->Muistilaput))
            return {};
        const Muistilappu_tietue& lappu = merkinnät->Muistilaput[avain->lappu - 1];
        tausta = Rgb_väriksi(Anna_muistilapun_väri(lappu.Tyyppi));
        teksti = Rgb_väriksi(Anna_muistilapun_tekstiväri(lappu.Tyyppi));
        return lappu.Teksti;
    };
    laput.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Muistilappuvalikko()); };

    // The collection: renamed in place, and sections are dropped on it from the text.
    Navigointipuu& kokoelma = *m_puut[Paneelin_sivu::Kokoelma];
    kokoelma.setAcceptDrops(true);
    kokoelma.viewport()->setAcceptDrops(true);
    kokoelma.setDragDropMode(QAbstractItemView::DropOnly);
    kokoelma.setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    kokoelma.setItemDelegate(new Nimeävä_delegaatti(&kokoelma));
    QObject::connect(&kokoelma, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem* rivi) { Siirry_pykälään(rivi); });
    QObject::connect(&kokoelma, &QTreeWidget::itemChanged, this,
                     [this](QTreeWidgetItem* rivi) { Kokoelma_nimetty(rivi); });
    kokoelma.Vihje = [this](QTreeWidgetItem* rivi, QColor&, QColor&) -> QString {
        const QString avain = rivi->data(0, Avain).toString();
        if (avain.contains(u':'))
            return "Otsikko";
        const QString numero = Kokoelman_pykälä(avain, true);
        const Kirja& kirja = m_ikkuna.Kirja();
        return Pykälävihje(numero, kirja.Anna_kohteen_nimi(numero), kirja.Anna_pykälän_indeksi(numero),
                           m_ikkuna.Tila().tila.Numerointi_näkyvissä);
    };
    kokoelma.Pudotus = [this](QTreeWidgetItem* kohde, const QString& numero) { Lisää_kokoelmaan(kohde, numero); };
    kokoelma.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Kokoelmavalikko()); };

    m_hakuajastin.setInterval(0);
    QObject::connect(&m_hakuajastin, &QTimer::timeout, this, [this] { Kirjahaun_askel(); });

    m_avattu = m_ikkuna.Pykälä_avattu.connect([this] { Seuraa_avattua(); });
    // Every write of the pupil's state takes the trees' state too.
    mKielen_tila& tila = m_ikkuna.Tila();
    m_aiempi_keruu = tila.Kerää;
    tila.Kerää = [this](Kielen_tilatietue& tietue) {
        if (m_aiempi_keruu)
            m_aiempi_keruu(tietue);
        Tallenna_puiden_tila(tietue);
    };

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
    tila.Kerää = m_aiempi_keruu;
}

void frmNavigointi::Rakenna_hakusivu()
{
    m_hakulaatikko = new QLineEdit(this);
    m_hakulaatikko->setObjectName("TB_Etsi");
    m_hakulaatikko->setMaxLength(Hakulaatikon_pituus);
    m_hakulaatikko->setFont(Paneelin_fontti(8));
    m_hakulaatikko->installEventFilter(this);
    QObject::connect(m_hakulaatikko, &QLineEdit::textEdited, this, [this](const QString& teksti) {
        const QString tavallinen = Korvaa_lainausmerkit(teksti);
        if (tavallinen != teksti) {
            const int kohta = m_hakulaatikko->cursorPosition();
            m_hakulaatikko->setText(tavallinen);
            m_hakulaatikko->setCursorPosition(kohta);
        }
    });
    QObject::connect(m_hakulaatikko, &QLineEdit::returnPressed, this, [this] { Btn_Etsi_Click(); });

    m_edistyminen = new QProgressBar(this);
    m_edistyminen->setTextVisible(false);
    m_edistyminen->hide();

    struct Valinta {
        QString ruutu, nimike, teksti;
        std::function<void()> napsautus;
    };
    const std::vector<Valinta> valinnat = {
        {"Pic_Tab_Kirjainkoko", "lblSamaKirjainkoko", "Sama kirjainkoko", [this] { Vaihda_kirjainkoko(); }},
        {"Pic_Tab_VainKokoSanat", "lblKokonaisetSanat", "Vain kokonaiset sanat", [this] { Vaihda_kokonaiset_sanat(); }},
        {"Pic_Tab_MistäHaetaan1", "lblVainTästäPykälästä", "Vain tästä pykälästä", [this] { Valitse_laajuus(false); }},
        {"Pic_Tab_MistäHaetaan2", "lblKokoKirjasta", "Koko kirjasta", [this] { Valitse_laajuus(true); }},
    };
    for (const Valinta& v : valinnat) {
        auto* ruutu = new Valintaruutu(this, v.napsautus);
        ruutu->setObjectName(v.ruutu);
        m_ruudut[v.ruutu] = ruutu;
        auto* nimike = new QLabel(v.teksti, this);
        nimike->setObjectName(v.nimike);
        nimike->setFont(Paneelin_fontti(8));
        nimike->setCursor(Qt::PointingHandCursor);
        nimike->installEventFilter(this);
        nimike->setProperty("ruutu", v.ruutu);
        m_nimikkeet[v.nimike] = nimike;
    }
}

bool frmNavigointi::eventFilter(QObject* kohde, QEvent* event)
{
    // While the whole book is searched, Escape stops it in whichever window the keyboard is.
    if (Haku_käynnissä() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Keskeytä_haku();
        return true;
    }
    if (kohde == m_hakulaatikko && event->type() == QEvent::KeyPress) {
        auto* näppäin = static_cast<QKeyEvent*>(event);
        if (näppäin->modifiers().testFlag(Qt::ControlModifier) &&
            (näppäin->key() == Qt::Key_S || näppäin->key() == Qt::Key_C)) {
            QChar merkki = u'ß';
            if (näppäin->key() == Qt::Key_C) {
                const bool iso = näppäin->modifiers().testFlag(Qt::ShiftModifier) != CapsLock(*näppäin);
                merkki = iso ? u'Ç' : u'ç';
            }
            if (m_hakulaatikko->text().size() - m_hakulaatikko->selectedText().size() < Hakulaatikon_pituus)
                m_hakulaatikko->insert(merkki);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString ruutu = kohde->property("ruutu").toString();
        if (!ruutu.isEmpty() && m_ruudut.contains(ruutu) && static_cast<QWidget*>(kohde)->isEnabled()) {
            auto* hiiri = static_cast<QMouseEvent*>(event);
            QMouseEvent välitetty(QEvent::MouseButtonRelease, QPointF(0, 0), hiiri->globalPosition(), hiiri->button(),
                                  hiiri->buttons(), hiiri->modifiers());
            QApplication::sendEvent(m_ruudut[ruutu], &välitetty);
            return true;
        }
    }
    return QWidget::eventFilter(kohde, event);
}

// -- skin and layout ---------------------------------------------------------------------------------------------

void frmNavigointi::Aseta_olemus(const Paneelin_olemus& olemus)
{
    m_olemus = olemus;
    for (auto& [nimi, ruutu] : m_ruudut) {
        ruutu->kuva_ei = &m_olemus.Ei_valittu;
        ruutu->kuva_kyllä = &m_olemus.Valittu;
        ruutu->update();
    }
    const int koko = Puiden_fonttikoko(olemus.Nimikkeiden_koko);
    for (auto& [sivu, puu] : m_puut) {
        QFont fontti = puu->font();
        fontti.setPointSize(koko);
        puu->setFont(fontti);
    }
    for (auto& [nimi, nimike] : m_nimikkeet) {
        if (const auto fontti = olemus.Fontit.find(nimi); fontti != olemus.Fontit.end())
            nimike->setFont(fontti->second);
        QPalette paletti = nimike->palette();
        if (const auto väri = olemus.Tekstin_värit.find(nimi); väri != olemus.Tekstin_värit.end())
            paletti.setColor(QPalette::WindowText, väri->second);
        else
            paletti.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        nimike->setPalette(paletti);
    }
    QPalette otsikon_paletti = m_otsikko->palette();
    const auto otsikon_väri = olemus.Tekstin_värit.find("Lbl_Tab_Otsikko");
    otsikon_paletti.setColor(QPalette::WindowText, otsikon_väri != olemus.Tekstin_värit.end()
                                                       ? otsikon_väri->second
                                                       : palette().color(QPalette::WindowText));
    m_otsikko->setPalette(otsikon_paletti);
    if (!olemus.Muoto.isEmpty())
        setMask(olemus.Muoto);
    else
        clearMask();
    Asettele();
    update();
}

std::optional<std::pair<QString, QFont>> frmNavigointi::Nimike(const QString& nimi) const
{
    if (nimi == u"Lbl_Tab_Otsikko")
        return std::pair(m_otsikko->text(), m_otsikko->font());
    if (const auto nimike = m_nimikkeet.find(nimi); nimike != m_nimikkeet.end())
        return std::pair(nimike->second->text(), nimike->second->font());
    return std::nullopt;
}

void frmNavigointi::Aseta_kuvakkeet(Kuvakkeet kuvakkeet)
{
    m_kuvakkeet = std::move(kuvakkeet);
    Päivitä_puut();
}

QRect frmNavigointi::Paikka(const QString& nimi) const
{
    if (const auto annettu = m_olemus.Paikat.find(nimi); annettu != m_olemus.Paikat.end())
        return annettu->second;
    QString oma = nimi;
    if (nimi == "TV_historia" || nimi == "TV_omakokoelma" || nimi == "TV_muistilaput")
        oma = "TV_sisällys";
    const auto suunniteltu = Suunnitellut_paikat().find(oma);
    if (suunniteltu == Suunnitellut_paikat().end())
        return {};
    const QRect t = suunniteltu->second;
    const double x = double(width()) / Suunniteltu_koko.width();
    const double y = double(height()) / Suunniteltu_koko.height();
    const bool neliö = nimi == "Pic_Tab_Menu" || nimi == "Pic_Tab_Exit" || nimi == "Pic_Tab_Koko";
    if (neliö) {
        // Small buttons and boxes keep their size and their distance from the nearest edge.
        const int s = std::max(12, int(t.width() * std::min(x, y)));
        const int vasen = t.left() > Suunniteltu_koko.width() / 2
                              ? width() - int((Suunniteltu_koko.width() - t.left()) / 15.0)
                              : int(t.left() * x);
        const int ylä = t.top() > Suunniteltu_koko.height() * 3 / 4
                            ? height() - int((Suunniteltu_koko.height() - t.top()) / 15.0)
                            : int(t.top() * y);
        return {vasen, ylä, s, s};
    }
    return QRect(int(t.left() * x), int(t.top() * y), int(std::ceil(t.width() * x)), int(std::ceil(t.height() * y)));
}

void frmNavigointi::Aseta_otsikko(const QString& teksti)
{
    m_otsikko->setText(teksti);
    Sovita_otsikko();
}

void frmNavigointi::Sovita_otsikko()
{
    // The title keeps its one line: a narrow panel takes a smaller font, down to 8 points.
    QFont fontti = m_otsikko->font();
    fontti.setPointSize(12);
    while (fontti.pointSize() > 8 && QFontMetrics(fontti).horizontalAdvance(m_otsikko->text()) > m_otsikko->width())
        fontti.setPointSize(fontti.pointSize() - 1);
    m_otsikko->setFont(fontti);
}

void frmNavigointi::Asettele()
{
    m_otsikko->setGeometry(Paikka("Lbl_Tab_Otsikko"));
    Sovita_otsikko();
    for (auto& [sivu, puu] : m_puut)
        puu->setGeometry(Paikka(Puun_nimi(sivu)));
    m_hakulaatikko->setGeometry(Paikka("TB_Etsi"));
    m_edistyminen->setGeometry(m_hakulaatikko->geometry());
    for (auto& [nimi, ruutu] : m_ruudut)
        ruutu->setGeometry(Paikka(nimi));
    for (auto& [nimi, nimike] : m_nimikkeet)
        nimike->setGeometry(Paikka(nimi));
}

void frmNavigointi::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Asettele();
}

void frmNavigointi::Piirrä_nappi(QPainter& p, const QString& nimi, bool painettu) const
{
    const QRect ala = Paikka(nimi);
    if (const auto kuvat = m_olemus.Napit.find(nimi); kuvat != m_olemus.Napit.end()) {
        const QImage& kuva = painettu ? kuvat->second.second : kuvat->second.first;
        if (!kuva.isNull()) {
            p.drawImage(ala, kuva);
            return;
        }
    }
    // The plain look: flat shapes in the reader's colours.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(painettu ? QColor(paperColour) : Korostus.lighter(125));
    p.drawRoundedRect(QRectF(ala).adjusted(1, 1, -1, -1), 4, 4);
    p.setPen(QPen(painettu ? Korostus.darker(140) : QColor(paperColour), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF s =
        QRectF(ala).adjusted(ala.width() * 0.28, ala.height() * 0.28, -ala.width() * 0.28, -ala.height() * 0.28);
    if (nimi == "Pic_Tab_Exit") {
        p.drawLine(s.topLeft(), s.bottomRight());
        p.drawLine(s.topRight(), s.bottomLeft());
    } else if (nimi == "Pic_Tab_Menu") {
        for (double y : {s.top(), s.center().y(), s.bottom()})
            p.drawLine(QPointF(s.left(), y), QPointF(s.right(), y));
    } else if (nimi == "Pic_Tab_Koko") {
        p.drawLine(s.bottomLeft(), s.topRight());
        p.drawLine(QPointF(s.center().x(), s.bottom()), QPointF(s.right(), s.center().y()));
    } else if (m_kuvakkeet) {
        static const std::map<QString, QString> kuvakkeet = {{"Pic_Tab_Nappi1", "sisällys"},
                                                             {"Pic_Tab_Nappi2", "salama"},
                                                             {"Pic_Tab_Nappi3", "lt"},
                                                             {"Pic_Tab_Nappi4", "info"},
                                                             {"Pic_Tab_Nappi5", "sivu"}};
        const int koko = std::min(ala.width(), ala.height()) * 2 / 3;
        m_kuvakkeet(kuvakkeet.at(nimi)).paint(&p, QRect(ala.center() - QPoint(koko / 2, koko / 2), QSize(koko, koko)));
    }
}

void frmNavigointi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_olemus.Tausta.isNull()) {
        p.drawImage(rect(), m_olemus.Tausta);
    } else {
        QLinearGradient liuku(0, 0, 0, height());
        liuku.setColorAt(0, Korostus.lighter(110));
        liuku.setColorAt(1, Korostus.darker(115));
        p.fillRect(rect(), liuku);
        p.setPen(QPen(inkColour, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.fillRect(Paikka(Puun_nimi(Paneelin_sivu::Sisällys)).adjusted(-2, -2, 2, 2), paperColour);
    }
    for (const Navigointisivu_tiedot& sivu : Navigointisivut())
        Piirrä_nappi(p, sivu.Painike, sivu.Painike == m_aktiivinen_nappi || sivu.Painike == m_painettu_nappi);
    for (const QString nimi : {"Pic_Tab_Menu", "Pic_Tab_Exit", "Pic_Tab_Koko"})
        Piirrä_nappi(p, nimi, nimi == m_painettu_nappi);
}

QString frmNavigointi::Napin_kohdalla(QPoint kohta) const
{
    for (const QString nimi : {"Pic_Tab_Exit", "Pic_Tab_Menu", "Pic_Tab_Koko"})
        if (Paikka(nimi).contains(kohta))
            return nimi;
    for (const Navigointisivu_tiedot& sivu : Navigointisivut())
        if (Paikka(sivu.Painike).contains(kohta))
            return sivu.Painike;
    return {};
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
        if (!std::exchange(m_skaalataan, true) && Skaalataan)
            Skaalataan(true);
        if (!m_ääriviiva)
            m_ääriviiva = std::make_unique<Ääriviiva>(parentWidget());
        m_ääriviiva->setGeometry(geometry());
        m_koon_tartunta = kohta;
        m_ääriviiva->show();
        m_ääriviiva->raise();
    } else if (nappi.isEmpty()) {
        if (letSystemDrag(*this))
            return;
        Aloita_raahaus(kohta);
    }
    m_painettu_nappi = nappi;
    update();
}

void frmNavigointi::Aloita_raahaus(QPoint kohta)
{
    const bool alkoi = !m_tarttumakohta;
    m_tarttumakohta = kohta;
    if (alkoi && Raahataan)
        Raahataan(true);
}

void frmNavigointi::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint kohta = event->position().toPoint();
    if (m_skaalataan && m_ääriviiva) {
        const QPoint alku = geometry().topLeft();
        m_ääriviiva->setGeometry(
            QRect(alku, Paneelin_koko(size(), event->globalPosition().toPoint() - alku, m_koon_tartunta)));
        return;
    }
    if (m_tarttumakohta && (event->buttons() & Qt::LeftButton)) {
        const QScreen* näyttö = screen();
        const QRect ala = näyttö ? näyttö->geometry() : QRect(0, 0, 1 << 15, 1 << 15);
        move(Tutki_formin_sijainti(geometry(), kohta - *m_tarttumakohta, ala));
        return;
    }
    setCursor(Napin_kohdalla(kohta) == "Pic_Tab_Koko"     ? Qt::SizeFDiagCursor
              : Paikka("Lbl_Tab_Otsikko").contains(kohta) ? Qt::SizeAllCursor
                                                          : Qt::ArrowCursor);
}

void frmNavigointi::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_tarttumakohta, std::nullopt) && Raahataan)
        Raahataan(false);
    const QString painettu = std::exchange(m_painettu_nappi, QString());
    if (std::exchange(m_skaalataan, false) && m_ääriviiva) {
        m_ääriviiva->hide();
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
    Näytä_sivu(Sivu_numerolla(sivu));
}

void frmNavigointi::Näytä_sivu(Paneelin_sivu sivu)
{
    const Navigointisivu_tiedot& tiedot = Navigointisivut()[int(sivu) - 1];
    m_sivu = sivu;
    m_aktiivinen_nappi = tiedot.Painike;
    if (!(Haku_käynnissä() && sivu == Paneelin_sivu::Etsi))
        Aseta_otsikko(tiedot.Otsikko);
    else
        Aseta_otsikko(Haun_otsikko(m_kirjahaku->Nykyinen_sana()));
    for (auto& [s, puu] : m_puut)
        puu->setVisible(s == sivu);
    const bool haku = sivu == Paneelin_sivu::Etsi;
    m_hakulaatikko->setVisible(haku && !Haku_käynnissä());
    m_edistyminen->setVisible(haku && Haku_käynnissä());
    for (auto& [nimi, ruutu] : m_ruudut)
        ruutu->setVisible(haku);
    for (auto& [nimi, nimike] : m_nimikkeet)
        nimike->setVisible(haku);
    m_puut[sivu]->raise();
    if (sivu == Paneelin_sivu::Muistilaput)
        Täytä_muistilaput();
    if (sivu == Paneelin_sivu::Historia)
        Täytä_historia();
    update();
}

void frmNavigointi::Kohdista_hakuun()
{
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
    return *m_puut[sivu];
}

} // namespace orvi
