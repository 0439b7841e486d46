#include "framework/menu/box_painter.h"

#include "framework/menu/shades.h"
#include "platform/base/numbers.h"

#include <QPainter>

#include <algorithm>

namespace orvi {

namespace {

constexpr int Varjon_leveys = 10;
constexpr int Varjon_siirto = 3;

QColor Harmaa(int sävy)
{
    return {sävy, sävy, sävy};
}

/// Fills between two corners given in any order. The far edge is left out, but a rectangle is never thinner than a
/// pixel.
void Täytä(QPainter& painter, int x1, int y1, int x2, int y2, QColor väri)
{
    painter.fillRect(std::min(x1, x2), std::min(y1, y2), std::max(1, std::abs(x2 - x1)), std::max(1, std::abs(y2 - y1)),
                     väri);
}

/// Paints one row. `t` and `b` are its top and bottom, `w` and `h` its size and `R` the width of the result column.
class Rivinpiirtäjä {
public:
    Rivinpiirtäjä(QPainter& painter, const Valikkolaatikko& laatikko, int numero, const Valikkotyyli& tyyli,
                  bool koholla)
        : m_painter(painter), m_laatikko(laatikko), m_rivi(laatikko.Rivit[numero - 1]), m_tyyli(tyyli),
          m_sävyt(Laske_sävyt(m_rivi.Tausta)), m_numero(numero), m_koholla(koholla), w(laatikko.Mitat.Valikkoleveys),
          h(laatikko.Mitat.Rivikorkeus), R(laatikko.Mitat.Tulosleveys), t((numero - 1) * h + 1), b(t + h)
    {
    }

    void Piirrä_valikkorivi(bool liukuvärjäys)
    {
        Täytä(0, t, w, b, m_sävyt.Perus);
        if (liukuvärjäys)
            Liukuvärjää();
        if (m_rivi.Harjoitus)
            Täytä(w - 2 - R, t + 2, w - 2, b - 2, m_sävyt.Tumma10);
        if (m_koholla)
            Kohoreunat();
        else if (m_rivi.Otsikko)
            Otsikon_reunat();
        else
            Reunat();
        Nimi();
        if (m_rivi.Harjoitus) {
            Tyyppimerkki(*m_rivi.Harjoitus);
            Tulos(*m_rivi.Harjoitus);
        } else if (!m_rivi.Otsikko) {
            Nuoli();
        }
    }

private:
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

    void Liukuvärjää()
    {
        const auto ylhäällä = [&](QColor väri) { Täytä(m_koholla ? 0 : 4, t, w, t + h / 4, väri); };
        const auto alhaalla = [&](QColor väri) { Täytä(m_koholla ? 0 : 4, b - h / 4, w, b, väri); };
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

    void Reunat()
    {
        if (m_rivi.Harjoitus || m_numero == m_laatikko.Mitat.Rivimäärä)
            Täytä(6, b - 1, w - 2, b, m_sävyt.Tumma50);
        Täytä(w - 2, t, w, b, m_sävyt.Tumma50);
        Täytä(4, t, 3, b, m_sävyt.Vaalea50);
        if (m_rivi.Harjoitus)
            Täytä(6, t, w - 4, t, m_sävyt.Vaalea50);
        if (m_numero == 1)
            Täytä(3, t + 2, w - 4, t + 3, m_sävyt.Vaalea50);
    }

    void Otsikon_reunat()
    {
        Täytä(3, t + 2, w - 2, t + 4, m_sävyt.Tumma50);
        Täytä(w - 2, t + 8, w, b, m_sävyt.Tumma50);
        Täytä(w - 2, t, w, t + 3, m_sävyt.Tumma50);
        Täytä(4, t + 8, 3, b, m_sävyt.Vaalea50);
        Täytä(4, t, 3, t + 1, m_sävyt.Vaalea50);
        Täytä(3, t + 8, w - 4, t + 9, m_sävyt.Vaalea50);
    }

    void Kohoreunat()
    {
        Täytä(2, t, w - 2, t + 1, m_sävyt.Vaalea50);
        Täytä(2, t, 4, b - 2, m_sävyt.Vaalea50);
        Täytä(2, b - 2, w, b, m_sävyt.Tumma50);
        Täytä(w - 2, t + 2, w, b, m_sävyt.Tumma50);
    }

    void Nimi()
    {
        const int yläväli = m_tyyli.Marginaali.Top;
        Aseta_fontti(m_rivi.Lihavoitu);
        if (m_rivi.Otsikko)
            Kirjoita((w + 3) / 2, roundToEven(t + 1.2 * yläväli) + yläväli, m_rivi.Teksti, m_rivi.Tekstiväri, true);
        else
            Kirjoita(m_laatikko.Mitat.Tekstisarake + (m_koholla ? 0 : 3), t + yläväli, m_rivi.Teksti, m_rivi.Tekstiväri,
                     false);
    }

    void Tyyppimerkki(const Harjoitusrivin_ulkoasu& harjoitus)
    {
        const int x = m_koholla ? -4 : 0;
        Täytä(x + 8, t + 4, x + h + 1, t + 5, m_sävyt.Tumma50);
        Täytä(x + 8, t + 4, x + 9, b - 7, m_sävyt.Tumma50);
        Täytä(x + 10, b - 6, x + h + 3, b - 5, m_sävyt.Vaalea50);
        Täytä(x + h + 2, t + 6, x + h + 3, b - 5, m_sävyt.Vaalea50);

        Aseta_fontti(true, harjoitus.Alleviivattu);
        int syvyys = 2;
        for (const QColor& väri : {QColor(Qt::black), Harmaa(128), harjoitus.Merkin_väri}) {
            Kirjoita(roundToEven(h / 2.0 + 5) + x + syvyys, t + m_tyyli.Marginaali.Top - 1 + syvyys, harjoitus.Merkki,
                     väri, true);
            --syvyys;
        }
    }

    void Tulos(const Harjoitusrivin_ulkoasu& harjoitus)
    {
        Aseta_fontti(false);
        Kirjoita(roundToEven(w - R / 2.0 - 2), t + m_tyyli.Marginaali.Top, harjoitus.Tulosteksti, Qt::white, true);
        if (!harjoitus.Palkkikenttä)
            return;
        Täytä(w - R + 2, t + 4, w - 6, t + 5, m_sävyt.Tumma50);
        Täytä(w - R + 1, t + 4, w - R + 2, b - 6, m_sävyt.Tumma50);
        Täytä(w - R + 3, b - 6, w - 5, b - 5, m_sävyt.Vaalea50);
        Täytä(w - 6, t + 6, w - 5, b - 5, m_sävyt.Vaalea50);
        if (harjoitus.Palkki)
            Palkki(*harjoitus.Palkki);
    }

    void Palkki(const Tulospalkki& palkki)
    {
        const int pituus = R - 11;
        const int alku = w - R + 3;
        const int loppu = alku + 1 + palkki.Prosentti * pituus / 100;
        Täytä(alku, t + 6, loppu, b - 6, Harmaa(210));
        if (palkki.Prosentti == 0)
            return;
        Täytä(alku + 1, t + 7, loppu - 1, b - 7, palkki.Väri);
        Täytä(alku + 2, b - 8, loppu - 1, b - 7, Harmaa(150));
        Täytä(loppu - 1, t + 8, loppu - 1, b - 7, Harmaa(150));
        for (int pätkä = 1; pätkä <= palkki.Pätkiä; ++pätkä)
            Täytä(alku + pätkä * (pituus / 5), t + 8, alku + pätkä * (pituus / 5) + 1, b - 7, Harmaa(150));
        Täytä(alku, t + 6, alku + 1, b - 9, Harmaa(240));
        Täytä(alku, t + 6, loppu - 2, t + 7, Harmaa(240));
    }

    void Nuoli()
    {
        const double reuna = m_laatikko.Taso == 0 && !m_koholla ? w - 2 : w;
        const QPointF kulmat[] = {
            {reuna - 6, t + h / 2.0}, {reuna - h / 3.0, t + h / 6.0 + 4}, {reuna - h / 3.0, b - h / 6.0 - 4}};
        const QColor väri = m_rivi.Valittu ? Qt::white : Qt::black;
        m_painter.setPen(väri);
        m_painter.setBrush(väri);
        m_painter.drawPolygon(kulmat, 3);
    }

    QPainter& m_painter;
    const Valikkolaatikko& m_laatikko;
    const Rivin_ulkoasu& m_rivi;
    const Valikkotyyli& m_tyyli;
    const Sävysarja m_sävyt;
    const int m_numero;
    const bool m_koholla;
    const int w, h, R, t, b;
};

void Piirrä_kehys(QPainter& painter, const Valikkolaatikko& laatikko, bool kohorivit)
{
    const QSize koko = laatikko.Mitat.Koko();
    const bool koholla = kohorivit && laatikko.Aktiivinen;
    const QColor ylävasen = Harmaa(koholla ? 240 : 150);
    const QColor alaoikea = Harmaa(koholla ? 150 : laatikko.Aktiivinen ? 240 : 235);
    const int alku = laatikko.Aktiivinen && !kohorivit ? 2 : 0;
    Täytä(painter, 0, 0, koko.width(), 2, ylävasen);
    Täytä(painter, 0, 0, 2, koko.height(), ylävasen);
    Täytä(painter, alku, koko.height() - 2, koko.width(), koko.height(), alaoikea);
    Täytä(painter, koko.width() - 2, alku, koko.width(), koko.height(), alaoikea);
}

/// Lifts the box off the picture and off the boxes under it.
void Piirrä_varjo(QPainter& painter, const QRect& laatikko)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 16, 36, 9));
    for (int reuna = Varjon_leveys; reuna > 0; reuna -= 2)
        painter.drawRoundedRect(laatikko.translated(0, Varjon_siirto).adjusted(-reuna, -reuna, reuna, reuna), reuna,
                                reuna);
}

} // namespace

QRect Valikkolaatikko::Alue_varjoineen() const
{
    return Alue().translated(0, Varjon_siirto).adjusted(-Varjon_leveys, -Varjon_leveys, Varjon_leveys, Varjon_leveys);
}

void Piirrä_valikko(QPainter& painter, const Valikkolaatikko& laatikko, const QRect& likainen,
                    const Valikkotyyli& tyyli, bool liukuvärjäys, bool kohorivit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Piirrä_varjo(painter, laatikko.Alue());
    painter.translate(laatikko.Paikka);
    for (int rivi = 1; rivi <= laatikko.Mitat.Rivimäärä; ++rivi) {
        if (laatikko.Mitat.Rivin_alue(rivi).translated(laatikko.Paikka).intersects(likainen))
            Rivinpiirtäjä(painter, laatikko, rivi, tyyli, kohorivit).Piirrä_valikkorivi(liukuvärjäys);
    }
    Piirrä_kehys(painter, laatikko, kohorivit);
    painter.restore();
}

} // namespace orvi
