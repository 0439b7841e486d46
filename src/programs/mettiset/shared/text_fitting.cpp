/*
 * Shrinks fonts until text fits a rectangle given in twips, and shades images. One function finds
 * a size for a whole label; another also works out where each word stands, and the drawing
 * function turns those positions into pixels. Text is measured through a function that the caller
 * supplies, and its results are converted to twips before they are compared.
 */
#include "programs/mettiset/shared/text_fitting.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QImage>
#include <QPainter>

namespace orvi {

// The steps get finer as the size falls: 34 gives 30, 30 gives 28 and 20 gives 19.
int Seuraava_pienempi_fonttikoko(int koko)
{
    if (koko > 30)
        return koko - 4;
    if (koko > 20)
        return koko - 2;
    return koko - 1;
}

namespace {

QSizeF Twipeinä(const TextMeasurer& mittaa, const QString& teksti, QFont fontti, double koko, int rivitys = 0)
{
    fontti.setPointSizeF(std::max(1.0, koko));
    return QSizeF(mittaa(teksti, fontti, rivitys)) * twipsPerPixel;
}

constexpr double Pienin_fonttikoko = 1;

} // namespace

double Sovita_teksti_labeliin(QSize kohde, const QFont& fontti, const QString& teksti, double alku,
                              const TextMeasurer& mittaa)
{
    const QString siisti = teksti.trimmed();
    if (siisti.isEmpty())
        return alku;
    const QStringList sanat = siisti.split(u' ');
    double koko = alku;
    const auto pienennä = [&] {
        // The lower bound matters at size 1, where the next step would be 0.
        koko = std::max(Pienin_fonttikoko, double(Seuraava_pienempi_fonttikoko(roundToEven(koko))));
    };
    // At least 1, because 0 is what the unwrapped measurements pass.
    const int rivitys = std::max(1, toPixels(kohde.width()));
    for (;;) {
        QString kertyvä;
        for (const QString& sana : sanat) {
            kertyvä += sana + u' ';
            // Words are measured unwrapped, so that each fits the label's width whole. The size
            // only falls, so words already checked need no second look.
            while (koko > Pienin_fonttikoko && Twipeinä(mittaa, sana, fontti, koko).width() > kohde.width())
                pienennä();
        }
        // The height must be strictly less than the label's. At the smallest size the search ends
        // whether or not the text fits.
        if (Twipeinä(mittaa, kertyvä, fontti, koko, rivitys).height() < kohde.height() || koko <= Pienin_fonttikoko)
            return koko;
        pienennä();
    }
}

Rivitetty_teksti Rivitä_teksti(const QRect& alue, const QString& teksti, QFont fontti, double vähin, double alku,
                               const TextMeasurer& mittaa, double askel)
{
    const QStringList sanat = teksti.split(u' ');
    const double x = alue.x(), y = alue.y();
    Rivitetty_teksti tulos;
    double s = alku;
    const auto leveys = [&](const QString& t) { return Twipeinä(mittaa, t, fontti, s).width(); };
    const auto rivi = [&] { return Twipeinä(mittaa, QStringLiteral("Åy"), fontti, s).height(); };

    // The widest word is picked once, at the starting size, and stands for the rest while the
    // width is fitted.
    QString levein;
    for (const QString& sana : sanat)
        if (leveys(sana) > leveys(levein))
            levein = sana;
    // Compared with the width alone, not with x + width, as it always has been.
    while (s >= vähin && leveys(levein) + x > alue.width())
        s -= askel;

    // Places the words from the top left at the current size, starting a new row when a word would
    // reach the right edge. Each attempt discards the positions of the one before.
    const auto asettele = [&](bool korkeustesti) {
        tulos.sanat.clear();
        QPointF kynä(x, y);
        for (const QString& sana : sanat) {
            if (kynä.x() + leveys(sana) >= x + alue.width())
                kynä = {x, kynä.y() + rivi()};
            tulos.sanat.emplace_back(sana, kynä);
            kynä.rx() += leveys(sana + u' ');
        }
        return !korkeustesti || kynä.y() + rivi() <= y + alue.height();
    };
    while (s >= vähin && !asettele(true))
        s -= askel;
    // No size down to vähin fitted, so the words are laid out at vähin without the height test and
    // may run below the area.
    if (s < vähin) {
        s = vähin;
        asettele(false);
    }
    tulos.koko = s;
    return tulos;
}

void Piirrä_teksti_rivitettynä(QPainter& piirtäjä, const QRect& alue, const QString& teksti, QFont fontti, double vähin,
                               double alku, const TextMeasurer& mittaa, double askel)
{
    const Rivitetty_teksti rivitetty = Rivitä_teksti(alue, teksti, fontti, vähin, alku, mittaa, askel);
    fontti.setPointSizeF(std::max(1.0, rivitetty.koko));
    piirtäjä.save();
    piirtäjä.setFont(fontti);
    // The box is far larger than a word, so Qt neither wraps nor clips it; only its top left
    // corner matters.
    for (const auto& [sana, paikka] : rivitetty.sanat)
        piirtäjä.drawText(QRect(toPixels(paikka.x()), toPixels(paikka.y()), 100'000, 100'000),
                          Qt::AlignLeft | Qt::AlignTop, sana);
    piirtäjä.restore();
}

const QString Sävytysvirhe = QStringLiteral("Parametrin 'sävytyssuhde' arvo täytyy olla välillä 0-255");

bool Sävytä_kuva(QImage& kuva, int tapa, int määrä)
{
    if (määrä < 0 || määrä > 255)
        return false;
    // An unknown tapa counts as success and leaves the picture unchanged; only a määrä out of
    // range returns false.
    if (tapa != 0 && tapa != 1)
        return true;
    // The loop below reads each pixel as a 32-bit QRgb, so other formats are converted first,
    // keeping any alpha channel.
    if (kuva.format() != QImage::Format_ARGB32 && kuva.format() != QImage::Format_RGB32)
        kuva = kuva.convertToFormat(kuva.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int muutos = tapa == 0 ? määrä : -määrä;
    for (int y = 0; y < kuva.height(); ++y) {
        auto* rivi = reinterpret_cast<QRgb*>(kuva.scanLine(y));
        for (int x = 0; x < kuva.width(); ++x) {
            const QRgb p = rivi[x];
            // Channels stop at the ends of their range: 200 lightened by 100 gives 255. Alpha is
            // kept.
            rivi[x] = qRgba(std::clamp(qRed(p) + muutos, 0, 255), std::clamp(qGreen(p) + muutos, 0, 255),
                            std::clamp(qBlue(p) + muutos, 0, 255), qAlpha(p));
        }
    }
    return true;
}

} // namespace orvi
