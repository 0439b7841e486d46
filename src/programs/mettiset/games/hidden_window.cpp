#include "programs/mettiset/games/hidden_window.h"

#include "platform/ui/colours.h"

#include "framework/assessment/help.h"
#include "framework/content/messages.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace orvi {

namespace {

// The puzzle's colours.
constexpr QColor Ruudun_väri(255, 255, 128);
constexpr QColor Kirjaimen_väri(0, 0, 128);
constexpr QColor Alkuruudun_väri(192, 0, 0);
constexpr QColor Kursorin_väri(255, 128, 128);
constexpr QColor Vihjeiden_tausta(255, 255, 224);
constexpr QColor Löydetyn_palkki(0, 128, 0);

const QString Latausvirheen_teksti = QStringLiteral("Tehtävää ei saada ladattua!");

/// The largest bold sans font whose "Äy" fits the box.
QFont Sovitettu_fontti(const QString& teksti, QSize tila)
{
    QFont fontti = sansFont(8, true);
    for (int koko = 4; koko < 400; ++koko) {
        fontti.setPixelSize(koko + 1);
        const QSize mitat = QFontMetrics(fontti).size(Qt::TextSingleLine, teksti);
        if (mitat.width() > tila.width() || mitat.height() > tila.height()) {
            fontti.setPixelSize(koko);
            break;
        }
    }
    return fontti;
}

} // namespace

/// The letter grid: letters on yellow, the cursor in salmon, and the picture where all words are found.
class frmPiilosana::Ruudukko : public QWidget {
public:
    Ruudukko(frmPiilosana& ikkuna, QWidget* vanhempi) : QWidget(vanhempi), m_ikkuna(ikkuna) { setMouseTracking(true); }

    int Sivu() const { return m_ikkuna.m_peli ? width() / m_ikkuna.m_peli->Koko() : 1; }
    QRect Ruutu(QPoint ruutu) const { return {ruutu * Sivu(), QSize(Sivu(), Sivu())}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_ikkuna.m_peli)
            return;
        const Piilosana& peli = *m_ikkuna.m_peli;
        QPainter piirtäjä(this);
        const QFont fontti = Sovitettu_fontti("Äy", QSize(Sivu(), Sivu()));
        piirtäjä.setFont(fontti);
        const int n = peli.Koko();
        const QImage& kuva = m_ikkuna.m_piilokuva;
        for (int rivi = 0; rivi < n; ++rivi)
            for (int sarake = 0; sarake < n; ++sarake) {
                const QPoint paikka(sarake, rivi);
                const QRect alue = Ruutu(paikka);
                // The last word uncovers the whole picture, fillers too.
                if (peli.Paljastettu(paikka) || peli.Valmis()) {
                    const QRectF lähde(kuva.width() * sarake / double(n), kuva.height() * rivi / double(n),
                                       kuva.width() / double(n), kuva.height() / double(n));
                    piirtäjä.drawImage(alue, kuva, lähde);
                    continue;
                }
                const bool kursori = paikka == peli.Kursori() && !peli.Valmis();
                piirtäjä.fillRect(alue, kursori ? Kursorin_väri : Ruudun_väri);
                piirtäjä.setPen(peli.Merkinnän_alku() == paikka ? Alkuruudun_väri : Kirjaimen_väri);
                // The letters stand in small letters, as the words beside them do.
                piirtäjä.drawText(alue, Qt::AlignHCenter | Qt::AlignTop, peli.Ruutu(paikka).Kirjain.toLower());
            }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!m_ikkuna.m_peli || Sivu() <= 0)
            return;
        // Whole squares counted down, not rounded: a point anywhere on a letter's square is that letter's.
        const QPointF kohta = event->position();
        const QPoint ruutu(int(std::floor(kohta.x() / Sivu())), int(std::floor(kohta.y() / Sivu())));
        if (ruutu.x() < 0 || ruutu.y() < 0 || ruutu.x() >= m_ikkuna.m_peli->Koko() ||
            ruutu.y() >= m_ikkuna.m_peli->Koko())
            return;
        const auto painike = event->button() == Qt::LeftButton    ? Piilosana::Painike::Vasen
                             : event->button() == Qt::RightButton ? Piilosana::Painike::Oikea
                                                                  : Piilosana::Painike::Muu;
        m_ikkuna.Toteuta(m_ikkuna.m_peli->Napsauta(ruutu, painike));
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_ikkuna.m_peli)
            return;
        const auto& peli = *m_ikkuna.m_peli;
        const bool alussa =
            Ruutu(peli.Kursori()).contains(event->position().toPoint()) && peli.Merkinnän_alku() == peli.Kursori();
        const int viesti = alussa ? 286 : peli.Merkinnän_alku() ? 285 : 284;
        m_ikkuna.Aseta_tooltip(*this, m_ikkuna.m_palvelut.viestit.Hae_viesti(viesti));
        m_ikkuna.Palkki().Näytä_infoteksti("#c099" + m_ikkuna.m_palvelut.viestit.Hae_viesti(281));
    }

private:
    frmPiilosana& m_ikkuna;
};

/// The hint words, one line each; a found word is white on a green bar.
class frmPiilosana::Vihjeet : public QWidget {
public:
    Vihjeet(frmPiilosana& ikkuna, QWidget* vanhempi) : QWidget(vanhempi), m_ikkuna(ikkuna) { setMouseTracking(true); }

    QRect Rivi(int k) const
    {
        const int n = std::max(1, m_ikkuna.m_peli ? m_ikkuna.m_peli->Sanojen_määrä() : 1);
        const int korkeus = height() / n;
        return {0, k * korkeus, width(), korkeus};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter piirtäjä(this);
        piirtäjä.fillRect(rect(), Vihjeiden_tausta);
        if (!m_ikkuna.m_peli)
            return;
        const auto& peli = *m_ikkuna.m_peli;
        // The widest word in the panel's font, not the one of most letters: "palomies" is wider than "viljelijä".
        const QFontMetrics mitat(font());
        QString levein;
        for (const auto& sana : peli.Sanat())
            if (const QString teksti = "  " + sana.Näyttöteksti;
                levein.isEmpty() || mitat.horizontalAdvance(teksti) > mitat.horizontalAdvance(levein))
                levein = teksti;
        const QSize tila(width() * 9 / 10, std::max(1, static_cast<int>(Rivi(0).height() * 0.9)));
        QFont fontti = Sovitettu_fontti(levein, tila);
        fontti.setPixelSize(std::min(fontti.pixelSize(), 48));
        piirtäjä.setFont(fontti);
        for (int k = 0; k < peli.Sanojen_määrä(); ++k) {
            const QRect rivi = Rivi(k);
            QString teksti = peli.Sanat()[static_cast<size_t>(k)].Näyttöteksti;
            if (peli.Löydetty(k)) {
                piirtäjä.fillRect(rivi, Löydetyn_palkki);
                teksti.prepend(u' ');
            }
            piirtäjä.setPen(peli.Löydetty(k) ? Qt::white : Qt::black);
            piirtäjä.drawText(rivi.adjusted(width() / 20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, teksti);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!m_ikkuna.m_peli || event->button() != Qt::LeftButton)
            return;
        const int k = event->position().toPoint().y() / std::max(1, Rivi(0).height());
        if (k >= 0 && k < m_ikkuna.m_peli->Sanojen_määrä())
            m_ikkuna.Toteuta(m_ikkuna.m_peli->Vihjettä_napsautettu(k));
    }
    void mouseMoveEvent(QMouseEvent*) override
    {
        m_ikkuna.Aseta_tooltip(*this, m_ikkuna.m_palvelut.viestit.Hae_viesti(287));
        m_ikkuna.Palkki().Näytä_infoteksti("#c099" + m_ikkuna.m_palvelut.viestit.Hae_viesti(288));
    }

private:
    frmPiilosana& m_ikkuna;
};

frmPiilosana::frmPiilosana(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_ruudukko(nullptr), m_vihjeet(new Vihjeet(*this, this)),
      m_kyltti(new QWidget(this)), m_tausta(new QWidget(this))
{
    setObjectName("frmPiilosana");
    m_tausta->setAutoFillBackground(true);
    m_tausta->lower();
    m_ruudukko = new Ruudukko(*this, m_kyltti);
    m_kyltti->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

bool frmPiilosana::Lataa()
{
    m_peli.reset();
    const int luokka = std::clamp(m_ympäristö.apu.Alakoulun_paikka.Valittu_luokka, 1, 6);
    const int koko = Piilosanan_koko(luokka, m_palvelut.random);
    auto sanat =
        Luo_ruudukko(Lue_sanat(m_palvelut.harjoitus.Tietue.Harjoituskohteet, koko), koko, koko, m_palvelut.random);
    if (sanat.empty()) {
        m_palvelut.odotus.Sulje();
        return Latausvirhe(Palkki().Ohjelman_otsikko(), Latausvirheen_teksti, Failure::Box::Information);
    }
    m_peli.emplace(std::move(sanat), koko, m_palvelut.random);
    m_alkuperäinen_piilokuva = m_palvelut.kuvat.Harjoitustausta();
    m_ympäristö.pisteytys.Alusta_pisteytys(m_peli->Sanojen_määrä());
    const auto& tulokset = m_ympäristö.pisteytys.Kohtatulokset();
    Palkki().Aseta_edistyminen(tulokset.at(1).Arvo, tulokset.front().Arvo);
    return true;
}

void frmPiilosana::Asettele_näkymä()
{
    const QRect alue = Työalue();
    const int reuna = alue.height() * 3 / 100;
    const QRect vihjeet(alue.left() + reuna, alue.top() + reuna, alue.width() / 5, alue.height() - 2 * reuna);
    m_vihjeet->setGeometry(vihjeet);
    // The sign keeps its proportions; the square grid starts at 8.5 % of its width and 5.5 % of its height and is
    // 83 % of its width. Without a sign picture a plain square stands in.
    const QString kyltin_polku = pathIn(m_palvelut.asetukset.Kuvakansio, "Piilokyltti.emf");
    const QImage kyltti = QFileInfo::exists(kyltin_polku) ? readPicture(kyltin_polku) : QImage();
    const int korkeus = vihjeet.height();
    const int tilaa = alue.right() - vihjeet.right() - 3 * reuna;
    const int leveys =
        std::min(tilaa, kyltti.isNull() ? korkeus : korkeus * kyltti.width() / std::max(1, kyltti.height()));
    m_kyltti->setGeometry(vihjeet.right() + 2 * reuna, vihjeet.top(), leveys, korkeus);
    QPalette paletti = m_kyltti->palette();
    if (kyltti.isNull())
        paletti.setColor(QPalette::Window, QColor(0x3E, 0x8E, 0x4F));
    else
        paletti.setBrush(QPalette::Window, stretched(kyltti, m_kyltti->size()));
    m_kyltti->setPalette(paletti);
    const int n = m_peli->Koko();
    const int ruutu = std::min(leveys, korkeus) * 83 / 100 / n;
    const int ruudukko = ruutu * n;
    const QPoint kulma = kyltti.isNull() ? QPoint((leveys - ruudukko) / 2, (korkeus - ruudukko) / 2)
                                         : QPoint(leveys * 85 / 1000, korkeus * 55 / 1000);
    m_ruudukko->setGeometry(QRect(kulma, QSize(ruudukko, ruudukko)));
    // From the picture as loaded, so that a smaller window met on the way leaves no blur, and at the screen's own
    // resolution.
    m_piilokuva = m_alkuperäinen_piilokuva.isNull()
                      ? QImage()
                      : m_alkuperäinen_piilokuva.scaled(QSize(ruudukko, ruudukko) * devicePixelRatioF(),
                                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_piilokuva.setDevicePixelRatio(devicePixelRatioF());
    QPalette tausta = palette();
    tausta.setColor(QPalette::Window, inkColour);
    setPalette(tausta);
    setAutoFillBackground(true);
    // The background picture lies over the whole play area, beside the sign as well as under it.
    m_tausta->setGeometry(alue);
    QPalette pohja = m_tausta->palette();
    const QString paketti = QStringLiteral("muu.kiz"), nimi = QStringLiteral("Piilojpg.jpg");
    if (m_palvelut.kuvat.Onko_kuvaa(paketti, nimi)) {
        QImage kuva = m_palvelut.kuvat.Venytetty(paketti, nimi, alue.size() * devicePixelRatioF());
        kuva.setDevicePixelRatio(devicePixelRatioF());
        pohja.setBrush(QPalette::Window, kuva);
    } else {
        pohja.setColor(QPalette::Window, inkColour);
    }
    m_tausta->setPalette(pohja);
}

QRect frmPiilosana::Ruudun_alue(QPoint ruutu) const
{
    return m_ruudukko->Ruutu(ruutu).translated(m_ruudukko->mapTo(this, QPoint()));
}

QRect frmPiilosana::Vihjeen_alue(int k) const
{
    return m_vihjeet->Rivi(k).translated(m_vihjeet->pos());
}

void frmPiilosana::AsetaINFO()
{
    Näytä_pysyvä_inforivi(m_peli->Löydettyjä(), m_peli->Virheitä());
}

void frmPiilosana::Päivitä()
{
    m_ruudukko->update();
    m_vihjeet->update();
}

void frmPiilosana::Toteuta(const Piilosanan_vaikutus& vaikutus)
{
    for (const auto& kirjaus : vaikutus.tapahtumat)
        Kirjaa(kirjaus.kohta, kirjaus.tapahtuma);
    // The last word's message comes once the run is stored.
    if (vaikutus.valmis)
        Tallenna_valmis_suoritus();
    if (!vaikutus.viesti.isEmpty())
        showInformation("Löysit oikean sanan!", vaikutus.viesti);
    if (vaikutus.leike) {
        m_palvelut.äänet.Pysäytä_äänet();
        m_palvelut.äänet.Soita_leike(*vaikutus.leike);
    }
    if (vaikutus.edistyminen) {
        const auto& tulokset = m_ympäristö.pisteytys.Kohtatulokset();
        Palkki().Aseta_edistyminen(tulokset.at(*vaikutus.edistyminen).Arvo, tulokset.front().Arvo);
    }
    Päivitä();
    if (vaikutus.valmis)
        Harjoitus_valmis();
}

void frmPiilosana::keyPressEvent(QKeyEvent* event)
{
    if (!m_peli)
        return Harjoituslomake::keyPressEvent(event);
    using enum Piilosana::Siirto;
    // The arrows and their neighbours move at once; the number pad's digits only with the pad.
    struct Siirtonäppäin {
        Qt::Key näppäin;
        Piilosana::Siirto siirto;
        bool vain_numeronäppäimistöltä;
    };
    static constexpr Siirtonäppäin Siirtonäppäimet[] = {
        {Qt::Key_Down, Alas, false},
        {Qt::Key_Up, Ylös, false},
        {Qt::Key_Left, Vasemmalle, false},
        {Qt::Key_Right, Oikealle, false},
        {Qt::Key_Home, Ylävasemmalle, false},
        {Qt::Key_End, Alavasemmalle, false},
        {Qt::Key_PageUp, Yläoikealle, false},
        {Qt::Key_PageDown, Alaoikealle, false},
        {Qt::Key_2, Alas, true},
        {Qt::Key_8, Ylös, true},
        {Qt::Key_4, Vasemmalle, true},
        {Qt::Key_6, Oikealle, true},
        {Qt::Key_7, Ylävasemmalle, true},
        {Qt::Key_1, Alavasemmalle, true},
        {Qt::Key_9, Yläoikealle, true},
        {Qt::Key_3, Alaoikealle, true},
    };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Toteuta(m_peli->Enter());
    case Qt::Key_Escape:
        m_peli->Escape();
        return Päivitä();
    default:
        break;
    }
    const bool numero = event->modifiers().testFlag(Qt::KeypadModifier);
    std::optional<Piilosana::Siirto> siirto;
    for (const Siirtonäppäin& n : Siirtonäppäimet)
        if (n.näppäin == event->key() && (numero || !n.vain_numeronäppäimistöltä))
            siirto = n.siirto;
    if (!siirto)
        return Harjoituslomake::keyPressEvent(event);
    m_peli->Siirrä(*siirto);
    Päivitä();
}

void frmPiilosana::ppApunäyttö()
{
    const int kohta = m_peli->Nykyinen_kohta();
    const auto& sana = m_peli->Sanat()[static_cast<size_t>(m_peli->Näytä_vastaus())];
    Päivitä();
    Näytä_apunäyttö(kohta,
                    {.Oikea_ratkaisu = sana.Näyttöteksti,
                     .Ratkaisun_ääni = sana.Äänileike,
                     .Kuvan_numero = sana.Rivin_arvo,
                     .Lisävihje_1 = sana.Osan_teksti},
                    {});
}

void frmPiilosana::ppKuuntelu()
{
    Toteuta(m_peli->Kuuntele());
}

void frmPiilosana::ppSanakirja()
{
    const auto kohta = m_peli->Sanakirjan_kohta();
    Hae_sanastosta(kohta ? m_peli->Sanat()[static_cast<size_t>(*kohta - 1)].Rivin_teksti : QString(), kohta);
}

} // namespace orvi
