#include "framework/menu/box_painter.h"

#include "framework/menu/shades.h"
#include "platform/base/numbers.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRegion>

#include <algorithm>

namespace orvi {

namespace {

constexpr int Varjon_leveys = 10;
constexpr int Varjon_siirto = 3;

constexpr int Kulman_säde = 7;
/// The raised and sunken edges are only hinted at, to sit well with the flat look of the bars.
constexpr double Reunan_peitto = 0.2;

QColor Häivytä(QColor väri, double peitto)
{
    väri.setAlphaF(float(peitto));
    return väri;
}

/// Fills between two corners given in any order. The far edge is left out, but a rectangle is never thinner than a
/// pixel.
void Täytä(QPainter& painter, int x1, int y1, int x2, int y2, QColor väri)
{
    painter.fillRect(std::min(x1, x2), std::min(y1, y2), std::max(1, std::abs(x2 - x1)), std::max(1, std::abs(y2 - y1)),
                     väri);
}

/// What a row's picture holds besides its name and its result: all that many rows of a column share, so that a column
/// scrolled anew costs little more than its names and results.
struct Rivin_pohjan_avain {
    int w = 0, h = 0, R = 0;
    qreal tiheys = 1;
    bool päätaso = false, aktiivinen = false, liukuvärjäys = false, koholla = false;
    QString fontti;
    double koko = 0;
    bool kursiivi = false;
    int yläväli = 0;
    QColor tausta, nuolen_väri;
    bool otsikko = false, harjoitus = false, palkkikenttä = false;
    QString merkki;
    QColor merkin_väri;
    bool alleviivattu = false;

    bool operator==(const Rivin_pohjan_avain&) const = default;
};

/// The last row pictures painted, newest last, within a small budget: a column shows only a few looks.
class Rivipohjat {
public:
    template <class Piirrä>
    const QImage& Hae(const Rivin_pohjan_avain& avain, QSize koko, Piirrä piirrä)
    {
        for (auto kohta = m_kuvat.rbegin(); kohta != m_kuvat.rend(); ++kohta) {
            if (kohta->first == avain)
                return kohta->second;
        }
        QImage kuva(koko * avain.tiheys, QImage::Format_ARGB32_Premultiplied);
        kuva.setDevicePixelRatio(avain.tiheys);
        kuva.fill(Qt::transparent);
        {
            QPainter painter(&kuva);
            painter.setRenderHint(QPainter::Antialiasing);
            piirrä(painter);
        }
        m_tavuja += kuva.sizeInBytes();
        m_kuvat.emplace_back(avain, std::move(kuva));
        while (m_tavuja > Tavuja_enintään && m_kuvat.size() > 1) {
            m_tavuja -= m_kuvat.front().second.sizeInBytes();
            m_kuvat.erase(m_kuvat.begin());
        }
        return m_kuvat.back().second;
    }

private:
    /// Some fifteen looks of a column a fifth of the screen wide, which a lesson's memory can spare.
    static constexpr qsizetype Tavuja_enintään = 1 << 19;
    std::vector<std::pair<Rivin_pohjan_avain, QImage>> m_kuvat;
    qsizetype m_tavuja = 0;
};

Rivipohjat& Rivien_pohjat()
{
    static Rivipohjat& pohjat = *new Rivipohjat;
    return pohjat;
}

/// Paints one row. `t` and `b` are its top and bottom, `w` and `h` its size and `R` the width of the result column.
class Rivinpiirtäjä {
public:
    Rivinpiirtäjä(QPainter& painter, const Valikkolaatikko& laatikko, int numero, const Valikkotyyli& tyyli,
                  bool koholla, int t_siirto = 0)
        : m_painter(painter), m_laatikko(laatikko), m_rivi(laatikko.Rivit[numero - 1]), m_tyyli(tyyli),
          m_sävyt(Laske_sävyt(m_rivi.Tausta)), m_varjo(Häivytä(m_sävyt.Tumma50, Reunan_peitto)),
          m_valo(Häivytä(m_sävyt.Vaalea50, Reunan_peitto)), m_numero(numero), m_koholla(koholla),
          w(laatikko.Mitat.Valikkoleveys), h(laatikko.Mitat.Rivikorkeus), R(laatikko.Mitat.Tulosleveys),
          t((numero - 1 - laatikko.Mitat.Vieritys) * h + 1 - t_siirto), b(t + h)
    {
    }

    void Piirrä_valikkorivi(bool liukuvärjäys)
    {
        const auto& mitat = m_laatikko.Mitat;
        // The first row shown fills the frame's line above it, and the last the line below it.
        if (m_numero == mitat.Ensimmäinen_näkyvä())
            Täytä(0, 0, w + 2, t, m_sävyt.Perus);
        if (m_numero == mitat.Viimeinen_näkyvä())
            Täytä(0, b, w + 2, b + 1, m_sävyt.Perus);
        const QImage& pohja = Rivien_pohjat().Hae(Pohjan_avain(liukuvärjäys), QSize(w + 2, h), [&](QPainter& painter) {
            Rivinpiirtäjä(painter, m_laatikko, m_numero, m_tyyli, m_koholla, t).Piirrä_pohja(liukuvärjäys);
        });
        m_painter.drawImage(0, t, pohja);
        Nimi();
        if (m_rivi.Harjoitus)
            Tulos(*m_rivi.Harjoitus);
    }

private:
    Rivin_pohjan_avain Pohjan_avain(bool liukuvärjäys) const
    {
        Rivin_pohjan_avain avain{.w = w,
                                 .h = h,
                                 .R = R,
                                 .tiheys = m_painter.device()->devicePixelRatioF(),
                                 .päätaso = m_laatikko.Taso == 0,
                                 .aktiivinen = m_laatikko.Aktiivinen,
                                 .liukuvärjäys = liukuvärjäys,
                                 .koholla = m_koholla,
                                 .fontti = m_tyyli.ValikkoTxt.FontName,
                                 .koko = m_tyyli.ValikkoTxt.FontSize,
                                 .kursiivi = m_tyyli.ValikkoTxt.FontItalic,
                                 .yläväli = m_tyyli.Marginaali.Top,
                                 .tausta = m_rivi.Tausta,
                                 .otsikko = m_rivi.Otsikko,
                                 .harjoitus = m_rivi.Harjoitus.has_value()};
        if (const auto& harjoitus = m_rivi.Harjoitus) {
            avain.palkkikenttä = Palkkikenttä_pohjassa(*harjoitus);
            avain.merkki = harjoitus->Merkki;
            avain.merkin_väri = harjoitus->Merkin_väri;
            avain.alleviivattu = harjoitus->Alleviivattu;
        } else if (!m_rivi.Otsikko) {
            avain.nuolen_väri = m_rivi.Tekstiväri;
        }
        return avain;
    }

    /// The bar's sunken field goes over a result text, so it joins the row's picture only where the row has none.
    static bool Palkkikenttä_pohjassa(const Harjoitusrivin_ulkoasu& harjoitus)
    {
        return harjoitus.Palkkikenttä && harjoitus.Tulosteksti.isEmpty();
    }

    /// All of the row but its name and its result.
    void Piirrä_pohja(bool liukuvärjäys)
    {
        Täytä(0, t, w + 2, b, m_sävyt.Perus);
        if (liukuvärjäys)
            Liukuvärjää();
        if (m_rivi.Harjoitus)
            Syvennys(w - 2 - R, w - 2, m_sävyt.Tumma10);
        if (m_koholla)
            Kohoreunat();
        else if (m_rivi.Harjoitus || m_rivi.Otsikko)
            Reunat();
        if (m_rivi.Harjoitus) {
            Tyyppimerkki(*m_rivi.Harjoitus);
            if (Palkkikenttä_pohjassa(*m_rivi.Harjoitus))
                Palkkikenttä();
        } else if (!m_rivi.Otsikko) {
            Nuoli();
        }
    }

    void Täytä(int x1, int y1, int x2, int y2, QColor väri) { orvi::Täytä(m_painter, x1, y1, x2, y2, väri); }

    void Kirjoita(int x, int yläreuna, const QString& teksti, QColor väri, bool keskitetty)
    {
        const auto mitat = m_painter.fontMetrics();
        m_painter.setPen(väri);
        m_painter.drawText(keskitetty ? x - mitat.horizontalAdvance(teksti) / 2 : x, yläreuna + mitat.ascent(), teksti);
    }

    void Aseta_fontti(bool lihavoitu, bool alleviivattu = false)
    {
        QFont fontti = Valikon_fontti(m_tyyli, lihavoitu);
        fontti.setItalic(m_koholla && m_tyyli.ValikkoTxt.FontItalic);
        fontti.setUnderline(alleviivattu);
        m_painter.setFont(fontti);
    }

    /// Fades a shade from the row's edge towards its middle.
    void Häivytä_reunasta(int reuna, int keskikohta, QColor väri)
    {
        QLinearGradient liuku(0, reuna, 0, keskikohta);
        liuku.setStops({{0, väri}, {1, Häivytä(väri, 0)}});
        m_painter.fillRect(0, std::min(reuna, keskikohta), w + 2, std::abs(keskikohta - reuna), liuku);
    }

    void Liukuvärjää()
    {
        const auto ylhäällä = [&](QColor väri) { Häivytä_reunasta(t, t + h / 2, väri); };
        const auto alhaalla = [&](QColor väri) { Häivytä_reunasta(b, b - h / 2, väri); };
        if (!m_koholla && !m_rivi.Harjoitus) {
            alhaalla(m_sävyt.Vaalea10);
        } else if (m_laatikko.Aktiivinen) {
            ylhäällä(m_sävyt.Vaalea10);
            alhaalla(m_sävyt.Tumma5);
        } else {
            ylhäällä(m_sävyt.Tumma5);
            if (m_koholla)
                alhaalla(m_sävyt.Vaalea10);
        }
    }

    /// A sunken field between two columns of the row.
    void Syvennys(int vasen, int oikea, QColor väri, int reunus = 3)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(väri);
        m_painter.drawRoundedRect(QRect(vasen, t + reunus, oikea - vasen, h - 2 * reunus), 4, 4);
    }

    void Reunat()
    {
        Täytä(0, t, w + 2, t, m_valo);
        Täytä(0, b - 1, w + 2, b, m_varjo);
    }

    void Kohoreunat()
    {
        Täytä(2, t, w - 2, t + 1, m_valo);
        Täytä(2, t, 4, b - 2, m_valo);
        Täytä(2, b - 2, w, b, m_varjo);
        Täytä(w - 2, t + 2, w, b, m_varjo);
    }

    void Nimi()
    {
        const int yläväli = m_tyyli.Marginaali.Top;
        Aseta_fontti(m_rivi.Lihavoitu);
        if (m_rivi.Otsikko)
            Kirjoita((w + 3) / 2, t + yläväli, m_rivi.Teksti, m_rivi.Tekstiväri, true);
        else
            Kirjoita(m_laatikko.Mitat.Tekstisarake + (m_koholla ? 0 : 3), t + yläväli, m_rivi.Teksti, m_rivi.Tekstiväri,
                     false);
    }

    void Tyyppimerkki(const Harjoitusrivin_ulkoasu& harjoitus)
    {
        const int x = m_koholla ? -4 : 0;
        Syvennys(x + 7, x + h + 1, m_varjo);
        Aseta_fontti(true, harjoitus.Alleviivattu);
        const int keskikohta = x + 4 + h / 2, yläreuna = t + m_tyyli.Marginaali.Top;
        Kirjoita(keskikohta + 1, yläreuna + 1, harjoitus.Merkki, Häivytä(Qt::black, Reunan_peitto), true);
        Kirjoita(keskikohta, yläreuna, harjoitus.Merkki, harjoitus.Merkin_väri, true);
    }

    void Tulos(const Harjoitusrivin_ulkoasu& harjoitus)
    {
        if (!harjoitus.Tulosteksti.isEmpty()) {
            Aseta_fontti(false);
            Kirjoita(roundToEven(w - R / 2.0 - 2), t + m_tyyli.Marginaali.Top, harjoitus.Tulosteksti, Qt::white, true);
            if (harjoitus.Palkkikenttä)
                Palkkikenttä();
        }
        if (harjoitus.Palkkikenttä && harjoitus.Palkki)
            Palkki(*harjoitus.Palkki);
    }

    void Palkkikenttä() { Syvennys(w - R + 1, w - 5, Häivytä(m_sävyt.Tumma50, 0.6), h / 3 - 2); }

    void Palkki(const Tulospalkki& palkki)
    {
        const int pituus = R - 11;
        const int alku = w - R + 3;
        const int loppu = alku + 1 + palkki.Prosentti * pituus / 100;
        Täytä(alku, t + h / 3, loppu, b - h / 3, palkki.Väri);
        // One separator ends each full fifth, the last at the bar's end when it is full.
        const int pätkän_leveys = pituus / 5;
        for (int pätkä = 1; pätkä <= palkki.Pätkiä; ++pätkä)
            Täytä(alku + pätkä * pätkän_leveys, t + h / 3, alku + pätkä * pätkän_leveys, b - h / 3, m_sävyt.Tumma50);
    }

    void Nuoli()
    {
        const double reuna = m_laatikko.Taso == 0 && !m_koholla ? w - 2 : w;
        const double keskellä = t + h / 2.0, koko = h / 5.0;
        const QPointF kulmat[] = {
            {reuna - 8, keskellä}, {reuna - 8 - koko, keskellä - koko}, {reuna - 8 - koko, keskellä + koko}};
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_rivi.Tekstiväri);
        m_painter.drawPolygon(kulmat, 3);
    }

    QPainter& m_painter;
    const Valikkolaatikko& m_laatikko;
    const Rivin_ulkoasu& m_rivi;
    const Valikkotyyli& m_tyyli;
    const Sävysarja m_sävyt;
    const QColor m_varjo, m_valo;
    const int m_numero;
    const bool m_koholla;
    const int w, h, R, t, b;
};

/// Paints a shape as tall as a column in bands of `korkeus` lines: the toolkit shares a fill of more than some
/// hundred spans among threads, whose waking takes far longer than a thin shape's pixels. A line of a shape has a span
/// for each shade of its edges and one between them.
template <class Piirrä>
void Kaistoittain(QPainter& painter, const QRect& alue, int korkeus, Piirrä piirrä)
{
    for (int y = alue.top(); y <= alue.bottom(); y += korkeus) {
        painter.save();
        painter.setClipRect(QRect(alue.left(), y, alue.width(), std::min(korkeus, alue.bottom() + 1 - y)),
                            Qt::IntersectClip);
        piirrä();
        painter.restore();
    }
}

/// The thumb of a column that scrolls; kept, as a column keeps its length while it scrolls.
QPixmap Vierityksen_osoitin(QSize koko, qreal tiheys)
{
    const QString avain = QString("valikon osoitin %1 %2 %3").arg(koko.width()).arg(koko.height()).arg(tiheys);
    QPixmap osoitin;
    if (QPixmapCache::find(avain, &osoitin))
        return osoitin;
    osoitin = QPixmap(koko * tiheys);
    osoitin.setDevicePixelRatio(tiheys);
    osoitin.fill(Qt::transparent);
    {
        QPainter painter(&osoitin);
        painter.setRenderHint(QPainter::Antialiasing);
        // Dark with a light edge, so that it shows on the light rows and the dark ones of every style.
        painter.setPen(QColor(255, 255, 255, 150));
        painter.setBrush(QColor(30, 30, 30, 170));
        const QRectF reunat = QRectF(QRect({}, koko)).adjusted(0.5, 0.5, -0.5, -0.5);
        Kaistoittain(painter, QRect({}, koko), 16,
                     [&] { painter.drawRoundedRect(reunat, reunat.width() / 2, reunat.width() / 2); });
    }
    QPixmapCache::insert(avain, osoitin);
    return osoitin;
}

void Piirrä_vierityksen_osoitin(QPainter& painter, const Valikon_mitat& mitat)
{
    const QRect paikka = mitat.Vierityksen_osoitin();
    painter.drawPixmap(paikka.topLeft(), Vierityksen_osoitin(paikka.size(), painter.device()->devicePixelRatioF()));
}

/// The side of a corner's square, which holds all of its curve.
constexpr int Kulman_sivu = Kulman_säde + 1;

/// Paints with `piirrä` into each corner of a box of `koko` what it paints for a box of two corners' sides: a round
/// corner does not change with the box's size, and a path as tall as a column is slow to fill.
template <class Piirrä>
void Kulmiin(QPainter& painter, QSize koko, Piirrä piirrä)
{
    constexpr int k = Kulman_sivu;
    if (koko.width() < 2 * k || koko.height() < 2 * k) {
        piirrä(koko);
        return;
    }
    for (const int x : {0, koko.width() - k}) {
        for (const int y : {0, koko.height() - k}) {
            painter.save();
            painter.setClipRect(QRect(x, y, k, k), Qt::IntersectClip);
            painter.translate(x == 0 ? 0 : koko.width() - 2 * k, y == 0 ? 0 : koko.height() - 2 * k);
            piirrä(QSize(2 * k, 2 * k));
            painter.restore();
        }
    }
}

void Piirrä_kehys(QPainter& painter, QSize koko)
{
    const QColor väri = Häivytä(QColor(150, 150, 150), 0.5);
    painter.setPen(väri);
    painter.setBrush(Qt::NoBrush);
    Kulmiin(painter, koko, [&](QSize kulmat) {
        painter.drawRoundedRect(QRectF({}, kulmat).adjusted(0.5, 0.5, -0.5, -0.5), Kulman_säde, Kulman_säde);
    });
    // Between the corners the line lies whole on a pixel's row or column.
    constexpr int k = Kulman_sivu;
    const int leveys = koko.width() - 2 * k, korkeus = koko.height() - 2 * k;
    if (leveys > 0 && korkeus > 0) {
        painter.fillRect(k, 0, leveys, 1, väri);
        painter.fillRect(k, koko.height() - 1, leveys, 1, väri);
        for (const int x : {0, koko.width() - 1}) {
            const QRect sivu(x, k, 1, korkeus);
            Kaistoittain(painter, sivu, 64, [&] { painter.fillRect(sivu, väri); });
        }
    }
}

void Pyöristä_kulmat(QPainter& painter, QSize koko)
{
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    Kulmiin(painter, koko, [&](QSize kulmat) {
        QPainterPath ulkopuoli;
        ulkopuoli.addRect(QRect({}, kulmat));
        ulkopuoli.addRoundedRect(QRect({}, kulmat), Kulman_säde, Kulman_säde);
        painter.fillPath(ulkopuoli, Qt::black);
    });
}

/// The shadow's layers, each a little smaller and rounder than the one under it.
QImage Varjon_kerrokset(QSize koko, qreal tiheys)
{
    QImage kerrokset(koko * tiheys, QImage::Format_ARGB32_Premultiplied);
    kerrokset.setDevicePixelRatio(tiheys);
    kerrokset.fill(Qt::transparent);
    QPainter painter(&kerrokset);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 16, 36, 5));
    for (int sisään = 0; sisään < Varjon_leveys; ++sisään) {
        const qreal säde = Kulman_säde + Varjon_leveys - sisään;
        painter.drawRoundedRect(QRect({}, koko).adjusted(sisään, sisään, -sisään, -sisään), säde, säde);
    }
    return kerrokset;
}

/// Lifts the box off the picture and off the boxes under it. Its layers' curves end within a corner's square and the
/// shadow's width, and between them every line across an edge is alike: the shadow is painted for a small box and its
/// middle lines repeated, as layers as tall as a column are slow to paint.
QPixmap Varjo(QSize koko, qreal tiheys)
{
    const QString avain = QString("valikon varjo %1 %2 %3").arg(koko.width()).arg(koko.height()).arg(tiheys);
    QPixmap varjo;
    if (QPixmapCache::find(avain, &varjo))
        return varjo;
    const int kulma = Varjon_leveys + Kulman_sivu;
    const QSize pieni(2 * kulma + 1, 2 * kulma + 1);
    if (koko.width() <= pieni.width() || koko.height() <= pieni.height()) {
        varjo = QPixmap::fromImage(Varjon_kerrokset(koko, tiheys));
    } else {
        const QImage malli = Varjon_kerrokset(pieni, tiheys);
        QImage koottu(koko * tiheys, QImage::Format_ARGB32_Premultiplied);
        koottu.setDevicePixelRatio(tiheys);
        // A pixel of the whole from the small one: the first half and the last as they are, the middle line between.
        const auto lähde = [](int kohta, int pituus, int mallin_pituus) {
            const int keski = mallin_pituus / 2;
            return kohta < keski                               ? kohta
                   : kohta >= pituus - (mallin_pituus - keski) ? kohta - (pituus - mallin_pituus)
                                                               : keski;
        };
        const int leveys = koottu.width(), mallin_leveys = malli.width();
        for (int y = 0; y < koottu.height(); ++y) {
            const auto* rivi =
                reinterpret_cast<const QRgb*>(malli.constScanLine(lähde(y, koottu.height(), malli.height())));
            auto* kohde = reinterpret_cast<QRgb*>(koottu.scanLine(y));
            const int keski = mallin_leveys / 2, oikea = leveys - (mallin_leveys - keski);
            std::copy_n(rivi, keski, kohde);
            std::fill(kohde + keski, kohde + oikea, rivi[keski]);
            std::copy_n(rivi + keski, mallin_leveys - keski, kohde + oikea);
        }
        varjo = QPixmap::fromImage(std::move(koottu));
    }
    QPixmapCache::insert(avain, varjo);
    return varjo;
}

/// The shadow where it shows: around the box and in its round corners, not under its rows.
void Piirrä_varjo(QPainter& painter, const Valikkolaatikko& laatikko, const QRect& likainen, qreal tiheys)
{
    const QRect alue = laatikko.Alue(), varjon_alue = laatikko.Alue_varjoineen();
    const QRegion näkyvä = QRegion(varjon_alue.intersected(likainen))
                               .subtracted(alue.adjusted(0, Kulman_sivu, 0, -Kulman_sivu))
                               .subtracted(alue.adjusted(Kulman_sivu, 0, -Kulman_sivu, 0));
    if (näkyvä.isEmpty())
        return;
    const QPixmap varjo = Varjo(varjon_alue.size(), tiheys);
    for (const QRect& osa : näkyvä) {
        const QRect lähde = osa.translated(-varjon_alue.topLeft());
        painter.drawPixmap(
            osa, varjo,
            QRectF(lähde.x() * tiheys, lähde.y() * tiheys, lähde.width() * tiheys, lähde.height() * tiheys));
    }
}

} // namespace

QRect Valikkolaatikko::Alue_varjoineen() const
{
    return Alue().translated(0, Varjon_siirto).adjusted(-Varjon_leveys, -Varjon_leveys, Varjon_leveys, Varjon_leveys);
}

void Piirrä_valikko(QPainter& painter, const Valikkolaatikko& laatikko, const QRect& likainen,
                    const Valikkotyyli& tyyli, bool liukuvärjäys, bool kohorivit)
{
    if (laatikko.Rivit.empty() || !laatikko.Alue_varjoineen().intersects(likainen))
        return;
    // The box is painted apart, because a clip would leave its round corners jagged; only the part that the paint
    // needs, so that a hover over a column as tall as the screen costs the two rows that it changes.
    const QRect osa = likainen.intersected(laatikko.Alue()).translated(-laatikko.Paikka);
    const qreal tiheys = painter.device()->devicePixelRatioF();
    Piirrä_varjo(painter, laatikko, likainen, tiheys);
    if (osa.isEmpty())
        return;
    QPixmap pinta(osa.size() * tiheys);
    pinta.setDevicePixelRatio(tiheys);
    pinta.fill(Qt::transparent);
    {
        QPainter pinnalle(&pinta);
        pinnalle.setRenderHint(QPainter::Antialiasing);
        pinnalle.translate(-osa.topLeft());
        for (int rivi = laatikko.Mitat.Ensimmäinen_näkyvä(); rivi <= laatikko.Mitat.Viimeinen_näkyvä(); ++rivi) {
            if (laatikko.Mitat.Rivin_alue(rivi).intersects(osa))
                Rivinpiirtäjä(pinnalle, laatikko, rivi, tyyli, kohorivit).Piirrä_valikkorivi(liukuvärjäys);
        }
        if (laatikko.Mitat.Vierittyy())
            Piirrä_vierityksen_osoitin(pinnalle, laatikko.Mitat);
        Piirrä_kehys(pinnalle, laatikko.Mitat.Koko());
        Pyöristä_kulmat(pinnalle, laatikko.Mitat.Koko());
    }
    painter.drawPixmap(laatikko.Paikka + osa.topLeft(), pinta);
}

} // namespace orvi
