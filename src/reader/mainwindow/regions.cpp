/*
 * Reads a skin's region file into a size and a polygon, and turns these into a window region
 * scaled to a target's size.
 */
#include "reader/mainwindow/regions.h"

#include "platform/base/numbers.h"

#include <QStringList>

namespace orvi {

namespace {
constexpr int Enimmäispisteet = 10001;
}

std::optional<Aluetiedosto> Lue_aluetiedosto(const QString& teksti)
{
    if (teksti.isEmpty())
        return std::nullopt;
    const QStringList rivit = teksti.split(u'\n');
    Aluetiedosto alue;
    const QStringList otsake = rivit.front().split(u',');
    // value gives an empty string for a missing field, so a short first line is not an error here.
    alue.koko = {roundToEven(leadingNumber(otsake.value(0))), roundToEven(leadingNumber(otsake.value(1)))};
    // The limit counts the points kept, not the lines read, so skipped lines such as an empty last
    // one use none of it.
    for (qsizetype i = 1; i < rivit.size() && alue.pisteet.size() < Enimmäispisteet; ++i) {
        const QStringList kentät = rivit[i].split(u',');
        if (kentät.size() != 2)
            continue;
        alue.pisteet << QPoint(roundToEven(leadingNumber(kentät[0])), roundToEven(leadingNumber(kentät[1])));
    }
    return alue;
}

bool Käänteinen_alue(const QString& nimi)
{
    return nimi.endsWith(u".inv");
}

std::optional<QRegion> Skaalattu_alue(const Aluetiedosto& alue, QSize kohde, bool käänteinen)
{
    if (alue.koko.width() <= 0 || alue.koko.height() <= 0 || kohde.isEmpty())
        return std::nullopt;
    QPolygon pisteet;
    // Multiplying as double first keeps the fraction: with a drawing 200 wide and a target 300
    // wide, x 50 becomes 75, and x 3 becomes 4.5 and then 4.
    for (const QPoint& piste : alue.pisteet)
        pisteet << QPoint(roundToEven(double(kohde.width()) * piste.x() / alue.koko.width()),
                          roundToEven(double(kohde.height()) * piste.y() / alue.koko.height()));
    if (käänteinen)
        return QRegion(QRect(QPoint(), kohde)).subtracted(QRegion(pisteet, Qt::OddEvenFill));
    return QRegion(pisteet, Qt::WindingFill);
}

} // namespace orvi
