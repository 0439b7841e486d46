/*
 * Runs the memory game as a modal window: it reads the section's content, scatters the cards over
 * a grid and lets the pupil turn them until every pair is found or the window is closed. The rules
 * live in the model m_peli; the window only paints what the model reports and passes clicks and
 * timer ticks to it. A click travels from the board through Napsautettu to the model and starts
 * the timer, and each tick then advances the model and repaints. The constructor shuffles the
 * places, and the first Asettele creates the model, so nothing may read m_peli before that layout.
 */
#include "programs/mettiset/games/memory_window.h"

#include "framework/exercise/answer_marks.h"
#include "framework/media/package_pictures.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/numbers.h"
#include "platform/ui/colours.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/early_keys.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "programs/mettiset/controls/progress_bar.h"
#include "programs/mettiset/shared/text_fitting.h"

#include <QDate>
#include <QMouseEvent>
#include <QPainter>

#include <numeric>

namespace orvi {

namespace {

/// The frame of a turned card, drawn inside its square.
int Kehyksen_paksuus(int sivu)
{
    // A 160 pixel card gets a frame of 10; cards under 48 pixels keep the minimum of 2, so the
    // mark stays visible.
    return std::max(2, sivu / 16);
}

/// A member of "pin.kiz" tiled over a size.
QPixmap Laatoitettu(mKuvaPaketti& kuvat, int jäsen, QSize koko)
{
    // At least 1 by 1, because a painter cannot open on a pixmap of size zero.
    QPixmap kuva(koko.expandedTo(QSize(1, 1)));
    // A new QPixmap has undefined content, so it gets a ground colour before the tiles go over it.
    kuva.fill(paperColour);
    QPainter piirtäjä(&kuva);
    drawTiled(piirtäjä, kuva.rect(), kuvat.Pinnoite(jäsen));
    return kuva;
}

const QString Ohjeteksti = QStringLiteral("Etsi parit. Käännä kortti napsauttamalla sitä.");
constexpr QColor Löydetty(0, 128, 0);
} // namespace

/// The cards, each painted from its saved face and the back as the model says.
class frmMuistipeli::Lauta : public QWidget {
public:
    // Runs inside the window's initialiser list, when m_peli is still empty, so it may only keep
    // the reference.
    Lauta(frmMuistipeli& ikkuna, QWidget* vanhempi) : QWidget(vanhempi), m_ikkuna(ikkuna) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter piirtäjä(this);
        const auto& peli = *m_ikkuna.m_peli;
        for (int k = 0; k < peli.Korttien_määrä(); ++k) {
            // Two lookups: card k gives its shuffled place, and the place gives the rectangle in
            // board coordinates.
            const QRect alue =
                m_ikkuna.m_ruudukko.paikat[static_cast<size_t>(m_ikkuna.m_paikat[static_cast<size_t>(k)])];
            // The back goes down first, since during a turn the face covers only a strip of it.
            piirtäjä.drawPixmap(alue, m_ikkuna.m_selkä);
            const auto kuva = peli.Kuva(k);
            // The whole face is squeezed into the strip, not cropped, which makes the card seem to
            // rotate. A strip of width 0 leaves just the back.
            if (kuva.etupuoli && kuva.leveys > 0)
                piirtäjä.drawPixmap(QRect(alue.left() + kuva.x, alue.top(), kuva.leveys, alue.height()),
                                    m_ikkuna.m_etupuolet[static_cast<size_t>(k)]);
            if (kuva.kehys != Muistipeli::Kehys::Ei) {
                const int paksuus = Kehyksen_paksuus(alue.width());
                piirtäjä.setPen(
                    QPen(kuva.kehys == Muistipeli::Kehys::Vihreä ? Löydetty : Kuvan_virhemerkki.Väri, paksuus));
                piirtäjä.setBrush(Qt::NoBrush);
                // The pen is centred on the outline, so the rectangle is inset by half its
                // thickness, and by one more at the right and bottom. On a 160 pixel card with a
                // pen of 10 the outline runs from 5 to 154, and the frame stays inside the card.
                piirtäjä.drawRect(alue.adjusted(paksuus / 2, paksuus / 2, -paksuus / 2 - 1, -paksuus / 2 - 1));
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Kortin_alue answers in window coordinates while the event is relative to the board, so
        // the board's position is taken off again. A click in a gap between cards hits none and
        // does nothing.
        for (int k = 0; k < m_ikkuna.m_peli->Korttien_määrä(); ++k)
            if (m_ikkuna.Kortin_alue(k).translated(-pos()).contains(event->position().toPoint()))
                return m_ikkuna.Napsautettu(k);
    }

private:
    frmMuistipeli& m_ikkuna;
};

/// The instructions, the score and its bar, and the best results.
class frmMuistipeli::Paneeli : public QWidget {
public:
    Paneeli(frmMuistipeli& ikkuna, QWidget* vanhempi) : QWidget(vanhempi), m_ikkuna(ikkuna)
    {
        setObjectName("picOhjeet");
    }
    QPixmap tausta;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter piirtäjä(this);
        piirtäjä.drawPixmap(0, 0, tausta);
        const int W = width(), H = height();
        const int m = W / 20;
        piirtäjä.setPen(inkColour);
        const QRect ohje(m, H / 100, W - 2 * m, H * 32 / 100);
        // The instructions keep to even sizes.
        Piirrä_teksti_rivitettynä(piirtäjä, QRect(ohje.topLeft() * 15, ohje.size() * 15), Ohjeteksti, sansFont(8), 6,
                                  40, measureText, 2);

        const double pisteet = m_ikkuna.m_peli->Pistesumma();
        QFont fontti = sansFont(8);
        fontti.setPixelSize(std::max(8, W / 10));
        piirtäjä.setFont(fontti);
        const int rivi = QFontMetrics(fontti).height();
        const int y = H * 35 / 100;
        piirtäjä.drawText(W / 10, y, W - W / 5, rivi, Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("Pisteet: %1").arg(roundToEven(pisteet)));
        const QRect palkki(m, y + rivi * 3 / 2, W - 2 * m, std::max(6, H / 25));
        // The buttons' bevelled bar, green up to the score's share of a thousand.
        Edistymispalkin_mitat mitat;
        mitat.L = palkki.x();
        mitat.T = palkki.y();
        mitat.A = palkki.height();
        mitat.B = palkki.width();
        mitat.c = roundToEven(mitat.A / 9.0);
        mitat.n = mitat.B - 2 * mitat.c - 3;
        // The bar takes a percentage: 437 points give 43.7, shown as 44. The clamp keeps the bar
        // full, not overrun, above 1000 points.
        mitat.V = std::clamp(roundToEven(pisteet / 10), 0, 100);
        mitat.väri = QColor(0, 255, 0);
        Piirrä_edistymispalkki(piirtäjä, mitat);

        // The box takes the height left under the bar, less a margin of m at the bottom.
        const QRect laatikko(m, palkki.bottom() + rivi, W - 2 * m, H - palkki.bottom() - rivi - m);
        piirtäjä.setBrush(QColor(255, 255, 128));
        piirtäjä.setPen(Qt::black);
        piirtäjä.drawRect(laatikko);
        QFont otsikko = sansFont(8, true);
        otsikko.setPixelSize(std::max(8, laatikko.width() / 9));
        piirtäjä.setFont(otsikko);
        int ylä = laatikko.top() + m / 2;
        const int otsikon_korkeus = QFontMetrics(otsikko).height();
        piirtäjä.drawText(QRect(laatikko.left(), ylä, laatikko.width(), otsikon_korkeus), Qt::AlignCenter,
                          QStringLiteral("Parhaat tulokset"));
        ylä += otsikon_korkeus;
        const QString nimi = m_ikkuna.m_palvelut.oppilas.Käyttäjä().Nimi;
        // The default user's name is not shown, and ylä then stays put, which leaves the rows more
        // height.
        if (nimi != Oletuskäyttäjä) {
            piirtäjä.drawText(QRect(laatikko.left(), ylä, laatikko.width(), otsikon_korkeus), Qt::AlignCenter, nimi);
            ylä += otsikon_korkeus;
        }
        piirtäjä.setPen(QPen(Qt::black, 2));
        piirtäjä.drawLine(laatikko.left() + m / 2, ylä + 2, laatikko.right() - m / 2, ylä + 2);
        QFont rivit = sansFont(8);
        // Dividing by 11 for ten rows keeps the letters lower than a row. With 330 pixels left, m
        // at 20 and a heading of 40, the font is min(26, 30) = 26 and a row is 32 high.
        rivit.setPixelSize(std::max(6, std::min(otsikko.pixelSize() * 2 / 3, (laatikko.bottom() - ylä) / 11)));
        piirtäjä.setFont(rivit);
        const int rivin_korkeus = (laatikko.bottom() - ylä - m / 2) / 10;
        int i = 0;
        for (const auto& tulos : m_ikkuna.m_parhaat.Tulokset()) {
            if (tulos.Tulospisteet > 0)
                piirtäjä.drawText(
                    QRect(laatikko.left() + m / 2, ylä + m / 2 + i * rivin_korkeus, laatikko.width(), rivin_korkeus),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Pisteet: %1   (%2)").arg(tulos.Tulospisteet).arg(tulos.Tulospäivä));
            // Empty entries are counted too, so a result's row follows from its place in the list.
            ++i;
        }
    }

private:
    frmMuistipeli& m_ikkuna;
};

// The board and the panel belong to the window as their Qt parent. The timer's callback is only
// bound here; the first accepted click starts it. The model has to wait for Asettele, because it
// needs the card width.
frmMuistipeli::frmMuistipeli(Muistipelin_palvelut palvelut, mRamoPalkkiKoodi& palkki, Muistipelin_sisältö sisältö,
                             Muistipelin_parhaat& parhaat, QWidget* parent)
    : Palkkilomake(palkki, parent), m_palvelut(palvelut), m_sisältö(std::move(sisältö)), m_parhaat(parhaat),
      m_lauta(new Lauta(*this, this)), m_paneeli(new Paneeli(*this, this)), m_kello(palvelut.clock, [this] { Tikki(); })
{
    setObjectName("frmMuistipeli");
    setWindowTitle(QStringLiteral("Nopeuspeli"));
    // As in every exercise, a key pressed before the child saw the game is none of its.
    new EarlyKeys(*this, palvelut.clock);
    // Done once, here and not in Asettele, so that a new layout leaves the cards where they were.
    // Asettele also takes the number of cards from m_paikat.
    Sekoita_kortit();
}

/// Each card gets a place of the grid at random.
void frmMuistipeli::Sekoita_kortit()
{
    // Two cards for each pair line: 8 lines give 16 cards, with places 0 to 15 before the shuffle.
    const int n = 2 * static_cast<int>(m_sisältö.Paririvit.size());
    m_paikat.resize(static_cast<size_t>(n));
    std::iota(m_paikat.begin(), m_paikat.end(), 0);
    m_palvelut.random.shuffle(m_paikat);
}

QRect frmMuistipeli::Kortin_alue(int k) const
{
    // A k outside the cards throws std::out_of_range instead of reading past the vector.
    return m_ruudukko.paikat.at(static_cast<size_t>(m_paikat.at(static_cast<size_t>(k)))).translated(m_lauta->pos());
}

// Works out everything that depends on the window's size, and may run again. The grid comes first,
// since the panel's margins, the back and the faces are all measured from it.
void frmMuistipeli::Asettele()
{
    const QRect alue = Työalue();
    // The board gets 70 percent of the width less a ninetieth: 1260 - 20 = 1240 of 1800 pixels.
    // The panel takes the rest.
    const int W = roundToEven(width() * 0.7 - roundToEven(width() / 90.0));
    const int n = static_cast<int>(m_paikat.size());
    m_ruudukko = Asettele_kortit(n, W, alue.height());
    m_lauta->setGeometry(alue.left(), alue.top(), W, alue.height());
    m_paneeli->setGeometry(alue.left() + W, alue.top() + m_ruudukko.väli_y, alue.width() - W - m_ruudukko.väli_x,
                           alue.height() - 2 * m_ruudukko.väli_y);
    QPalette tausta = palette();
    tausta.setBrush(QPalette::Window, Laatoitettu(m_palvelut.kuvat, 64, size()));
    setPalette(tausta);
    setAutoFillBackground(true);
    m_paneeli->tausta = Laatoitettu(m_palvelut.kuvat, 56, m_paneeli->size());
    const QSize kortti(m_ruudukko.sivu, m_ruudukko.sivu);
    m_selkä = Laatoitettu(m_palvelut.kuvat, 19, kortti);
    // Created only at the first layout; a later one keeps the running game with its score and open
    // cards.
    if (!m_peli)
        m_peli.emplace(n / 2, kortti.width());
    Piirrä_etupuolet();
}

/// Faces are drawn once, so that turning only copies pictures.
void frmMuistipeli::Piirrä_etupuolet()
{
    const int n = static_cast<int>(m_paikat.size());
    const QSize koko(m_ruudukko.sivu, m_ruudukko.sivu);
    m_etupuolet.assign(static_cast<size_t>(n), QPixmap());
    for (int k = 0; k < n; ++k) {
        const auto [vasen, oikea] = Parin_puolet(m_sisältö.Paririvit[k % (n / 2)]);
        const bool oikea_puoli = k >= n / 2;
        const QString puoli = oikea_puoli ? oikea : vasen;
        // Way 3 draws pictures on both halves, way 2 on the right half only, and any other way
        // shows words.
        const bool kuva = m_sisältö.Pelitapa == 3 || (m_sisältö.Pelitapa == 2 && oikea_puoli);
        // At the screen's own resolution, so that a scaled screen shows the word and the picture sharp.
        QPixmap etupuoli(koko * devicePixelRatioF());
        // Set before any painting, so that the code below can go on in logical pixels: at a ratio
        // of 1.5 a 160 pixel card has 240 real pixels but is still addressed as 160.
        etupuoli.setDevicePixelRatio(devicePixelRatioF());
        etupuoli.fill(Qt::white);
        const QRect alue(QPoint(), koko);
        if (kuva) {
            // For a picture, the half's text starts with the picture's number. If the package
            // yields no picture, the face stays white and the card can still be played, as pairs
            // are judged by number.
            const QPixmap piirros = m_palvelut.kuvat.Näytä_pakettikuva("PW.KIZ", leadingInt(puoli), koko);
            if (!piirros.isNull())
                QPainter(&etupuoli).drawPixmap(alue, piirros);
        } else {
            QPainter piirtäjä(&etupuoli);
            // The word fits inside the frame that a turned card gets, so that the frame never covers it.
            const int kehys = 2 * Kehyksen_paksuus(koko.width());
            piirtäjä.setFont(sansFont(Kortin_fonttikoko(puoli, koko - QSize(kehys, kehys))));
            piirtäjä.setPen(inkColour);
            piirtäjä.drawText(alue, Qt::AlignCenter, puoli);
        }
        m_etupuolet[static_cast<size_t>(k)] = etupuoli;
    }
}

void frmMuistipeli::Napsautettu(int kortti)
{
    // A click that the model turns down must not touch the timer, or it would cut short the
    // interval already running.
    if (m_peli->Napsauta(kortti)) {
        m_kello.start(Muistipeli::Askelväli);
        m_lauta->update();
    }
}

void frmMuistipeli::Tikki()
{
    // The model moves first, and the repaint and the score below then show its new state. It also
    // picks the next interval, a short step within a turn or the longer pause.
    const auto tikki = m_peli->Tikitä();
    if (tikki.ajastin)
        m_kello.start(*tikki.ajastin);
    m_lauta->update();
    if (tikki.pisteet_muuttuivat)
        m_paneeli->update();
    if (!tikki.valmis)
        return;
    // Stored before the message and the close, with the score unrounded, because the list ranks by
    // the exact value. The panel is then asked to repaint so that its list includes this game.
    m_parhaat.Tallenna_paras_tulos(m_peli->Pistesumma(), m_palvelut.clock.now().date());
    m_paneeli->update();
    showInformation(Palkki().Ohjelman_otsikko(), QStringLiteral("Onneksi olkoon!\r\n\r\nLöysit kaikki parit!"));
    close();
}

bool Pelaa_muistipeliä(Muistipelin_palvelut palvelut, mRamoPalkkiKoodi& palkki, const QStringList& pelisisältö,
                       int luokka, int jakso, Muistipelin_parhaat& parhaat, QWidget* valikko)
{
    // Read before any window exists, so content that cannot be played ends in a message and uses
    // up no play.
    auto sisältö = Lue_pelisisältö(pelisisältö, luokka, jakso, palvelut.random);
    if (!sisältö) {
        palvelut.ilmoita(
            {.title = palkki.Ohjelman_otsikko(),
             .text = Pelisisällön_virhe,
             .doing = "Muistipeli",
             .reason =
                 QString("Muistipelin sisältö luokan %1 jaksolle %2 puuttuu tai on vioittunut.").arg(luokka).arg(jakso),
             .box = Failure::Box::Information});
        return false;
    }
    // Shown by exec alone, full screen as every bar window: a window already shown would not run modally, and the
    // screen help would then hand the keyboard to the board under the game.
    frmMuistipeli peli(palvelut, palkki, std::move(*sisältö), parhaat, valikko);
    peli.exec();
    // The window is a local object and outlives exec, so its model can still be asked. Leaving
    // early also counts as a play once a pair has brought points.
    return peli.Peli().Käytti_pelikerran();
}

} // namespace orvi
