/*
 * Derives values from a pupil's choices: the cleaned level letters, the filter of level codes and
 * the colours that suit the background.
 */
#include "framework/content/pupil_options.h"

namespace orvi {

QString Tunnetut_tasot(QStringView kirjaimet)
{
    QString tasot;
    // Looping over the known levels fixes order and drops repeats: "eaa" gives "AE".
    for (const QChar taso : Kaikki_tasot)
        if (kirjaimet.contains(taso, Qt::CaseInsensitive))
            tasot += taso;
    return tasot.isEmpty() ? QString(Kaikki_tasot) : tasot;
}

QString Oppilasasetukset::Tasosuodatin() const
{
    QString suodatin;
    if (Tasokirjaimet.contains(u'A'))
        suodatin += "A AK KA MA MKA M";
    // Codes shared by two levels, such as AK, occur twice when both are chosen.
    if (Tasokirjaimet.contains(u'K'))
        suodatin += " K AK KA EK KE MKA MK MEK";
    if (Tasokirjaimet.contains(u'E'))
        suodatin += " E EK KE MEK ME";
    return suodatin;
}

Väripaletti Oppilasasetukset::Värit() const
{
    if (Taustojen_vaalennus)
        return {{0, 128, 0}, {0, 0, 255}, {192, 0, 0}, {0, 0, 192}, {112, 92, 0}, {192, 0, 0}};
    return {{0, 255, 0}, {128, 128, 255}, {255, 0, 0}, {255, 255, 255}, {255, 255, 0}, {255, 0, 0}};
}

} // namespace orvi
