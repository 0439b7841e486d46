/*
 * Shows the skins as a tree with a preview and passes what the pupil does to m_valitsin, which
 * holds the choice. The widgets are built once in the constructor; Avaa then starts a visit,
 * clicks lead through Näytä_valinta to keep the preview in step, and Sulje accepts or cancels,
 * hides the panel and tells the owner through m_suljettu.
 */
#include "reader/start/skin_chooser_panel.h"

#include "platform/ui/fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

namespace orvi {
namespace {

// Tree items carry their index in Solmut() under this role, which leads from a clicked item back
// to its node.
constexpr int Solmun_rooli = Qt::UserRole;

QLabel* Luo_nimiö(QWidget* parent, const QString& teksti, QRect paikka, int koko, bool lihava)
{
    auto* nimiö = new QLabel(teksti, parent);
    QFont fontti = sansFont(koko);
    fontti.setBold(lihava);
    nimiö->setFont(fontti);
    nimiö->setGeometry(paikka);
    nimiö->setAttribute(Qt::WA_TranslucentBackground);
    return nimiö;
}

} // namespace

// The background is loaded through m_lähteet because the parameter has been moved from; m_lähteet
// must therefore be initialised before m_tausta.
Olemuspaneeli::Olemuspaneeli(Olemusvalitsin& valitsin, Lähteet lähteet, std::function<void()> suljettu, QWidget* parent)
    : QWidget(parent), m_valitsin(valitsin), m_lähteet(std::move(lähteet)), m_suljettu(std::move(suljettu)),
      m_tausta(m_lähteet.kuvat("kehystausta.jpg"))
{
    setObjectName("PictureSkini");
    // A first size, needed for laying out the heading; both are set again once the OK button's
    // width is known.
    resize(481, 211);
    auto* otsikko = Luo_nimiö(this, "Valitse olemus", {120, 15, width() - 128, 25}, 16, false);
    otsikko->setAlignment(Qt::AlignCenter);

    const auto nappi = [&](const char* laji, const char* nimi, const QString& vihje, int ylä, bool ok) {
        auto* n = new Kuvanappi(
            Napin_kuvat(m_lähteet.kuvat, laji), [this, ok] { Sulje(ok); }, this);
        n->setObjectName(nimi);
        n->setToolTip(vihje);
        n->move(24, ylä);
        return n;
    };
    const Kuvanappi* ok = nappi("ok", "btnOKP0", "OK", 32, true);
    nappi("peruuta", "btnOKP1", "Peruuta", 64, false);

    m_satunnainen = new QCheckBox("Satunnainen", this);
    m_satunnainen->setObjectName("chkRandomSkini");
    QFont lihava = sansFont(8);
    lihava.setBold(true);
    m_satunnainen->setFont(lihava);
    m_satunnainen->setGeometry(23, 112, ok->width() + 20, 18);
    m_satunnainen->setToolTip("Asettamalla tämän valinnan, ohjelma valitsee satunnaisesti käytettävän skinin.");
    m_satunnainen->setVisible(m_valitsin.Satunnainen_näkyy());
    connect(m_satunnainen, &QCheckBox::toggled, [this](bool päällä) { m_valitsin.satunnainen = päällä; });

    // The tree and the preview stand right of the buttons, however wide the package's pictures are.
    const int vasen = std::max(120, ok->geometry().right() + 16);
    // Two boxes of 167, a gap of 9 and a margin of 14 stand right of vasen. At 120 that makes 477
    // and the width stays 481; an OK button 100 wide at 24 gives vasen 139 and a width of 496.
    resize(std::max(width(), vasen + 2 * 167 + 9 + 14), height());
    otsikko->setGeometry(vasen, 15, width() - vasen - 8, 25);
    m_puu = new QTreeWidget(this);
    m_puu->setObjectName("TV_Skinit");
    m_puu->setHeaderHidden(true);
    m_puu->setToolTip("Valitse olemus");
    m_puu->setGeometry(vasen, 48, 167, 133);
    // A title's group and the skins under it have their pictures; a skin without a title stands bare.
    const QIcon ryhmän_kuva(QPixmap::fromImage(m_lähteet.kuvat("puu_parent.png")));
    const QIcon olemuksen_kuva(QPixmap::fromImage(m_lähteet.kuvat("puu_skini.png")));
    std::vector<QTreeWidgetItem*> kohdat;
    // A parent has to come before its children in Solmut(), as its item is looked up in kohdat by
    // index.
    for (int i = 0; i < static_cast<int>(m_valitsin.Solmut().size()); ++i) {
        const Olemusvalitsin::Solmu& solmu = m_valitsin.Solmut()[static_cast<size_t>(i)];
        auto* kohta = solmu.vanhempi < 0 ? new QTreeWidgetItem(m_puu)
                                         : new QTreeWidgetItem(kohdat[static_cast<size_t>(solmu.vanhempi)]);
        kohta->setText(0, solmu.teksti);
        if (solmu.Ryhmä())
            kohta->setIcon(0, ryhmän_kuva);
        else if (solmu.vanhempi >= 0)
            kohta->setIcon(0, olemuksen_kuva);
        kohta->setData(0, Solmun_rooli, i);
        kohdat.push_back(kohta);
    }
    m_puu->expandAll();
    connect(m_puu, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* kohta) {
        m_valitsin.Napsauta(kohta->data(0, Solmun_rooli).toInt());
        Näytä_valinta();
    });
    Luo_nimiö(this, m_valitsin.Määräteksti(), {vasen, 184, 169, 17}, 8, true);

    m_esikatselu = new QLabel(this);
    m_esikatselu->setObjectName("PicPreview");
    m_esikatselu->setGeometry(vasen + 176, 48, 167, 133);
    m_esikatselu->setFrameShape(QFrame::Box);
    m_esikatselu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_esikatselun_otsikko = Luo_nimiö(this, "Esikatselu:", {vasen + 176, 184, 166, 17}, 8, true);
    m_esikatselun_otsikko->setObjectName("lblEsikatselu");
    m_esikatselu->hide();
    hide();
}

void Olemuspaneeli::Avaa(const Olemusvalitsin::Valinta& nykyinen)
{
    const std::optional<int> valittu = m_valitsin.Avaa(m_lähteet.listaa(), nykyinen);
    // A change here emits toggled, which only writes the same value back.
    m_satunnainen->setChecked(m_valitsin.satunnainen);
    // With nothing to select, the tree keeps the current item it had.
    for (QTreeWidgetItemIterator i(m_puu); *i; ++i)
        if (valittu && (*i)->data(0, Solmun_rooli).toInt() == *valittu) {
            m_puu->setCurrentItem(*i);
            m_puu->scrollToItem(*i);
        }
    Näytä_valinta();
    show();
    raise();
    m_puu->setFocus();
}

// An empty package name hides the preview box. A named package whose picture is null still shows
// the box, empty, since the visibility follows the name and not the image.
void Olemuspaneeli::Näytä_valinta()
{
    const QString& paketti = m_valitsin.Esikatselun_paketti();
    const QImage kuva = paketti.isEmpty() ? QImage() : m_lähteet.esikatselu(paketti);
    m_esikatselu->setPixmap(QPixmap::fromImage(kuva)); // the box does not stretch it
    m_esikatselu->setVisible(!paketti.isEmpty());
    m_esikatselun_otsikko->setText(m_valitsin.Esikatselun_otsikko());
}

void Olemuspaneeli::Peruuta()
{
    Sulje(false);
}

// The choice is settled and the panel hidden before m_suljettu runs, because the owner then
// repaints and places its frame by whether the panel is visible. Accepting dereferences
// m_lähteet.random, so that must be set.
void Olemuspaneeli::Sulje(bool ok)
{
    if (ok)
        m_valitsin.OK(*m_lähteet.random);
    else
        m_valitsin.Peruuta();
    hide();
    m_suljettu();
}

void Olemuspaneeli::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_tausta.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(rect(), m_tausta);
}

} // namespace orvi
