#pragma once

#include "framework/content/menu_files.h"
#include "framework/signin/pupil_record.h"
#include "platform/ui/fonts.h"
#include "programs/mettiset/menu/catalogue.h"

#include <QImage>

#include <array>

class QPainter;

namespace orvi {

/// What the diploma says of the pupil.
struct Todistus {
    QString nimi;     ///< "Oletus", the default user, is not written
    int tehdyt = 0;   ///< exercises tried, in every section of every grade
    QString arvosana; ///< of the rounded average of their results
};

Todistus Laske_todistus(const QString& nimi, const Luokkataulu& luokat, const Luokkaharjoitukset& taulukko,
                        const Oppilastiedosto& tulokset, const Arvosteluasteikko& asteikko);

/// The five lines under the name; the second is bold.
std::array<QString, 5> Todistuksen_rivit(const Todistus& todistus);

/// Where the name and the lines stand on a page of this size, in its pixels: the name from 100 points down in the
/// middle third, above 46 % of the height; the lines from 48 % down, at the size at which the widest fits.
struct Todistuksen_asettelu {
    int nimen_koko = 100;
    QPoint nimi;
    int rivien_koko = 8;
    std::array<QPoint, 5> rivit;
};
Todistuksen_asettelu Asettele_todistus(const Todistus& todistus, QSize sivu, const TextMeasurer& mittaa = measureText);

/// Paints the diploma on the screen or straight on a printer page of any size: the page of `sivu` pixels is scaled
/// to the painter's device.
void Piirrä_todistus(QPainter& piirtäjä, QSize sivu, const QImage& tausta, const Todistus& todistus,
                     const TextMeasurer& mittaa = measureText);

} // namespace orvi
