/*
 * Builds a section's label from its key, title and number, with the spacing that the asking view
 * expects.
 */
#include "reader/services/labels.h"

namespace orvi {

QString Pykälän_nimike(const Aiheindeksi::Aihe& aihe, int indeksi, bool numerointi, Nimikemuoto muoto)
{
    if (!numerointi)
        return aihe.Otsikko;
    const QString numero = QString::number(indeksi);
    switch (muoto) {
    case Nimikemuoto::Luku:
        return aihe.Avain + u' ' + aihe.Otsikko + QString::fromUtf8("  § ") + numero;
    case Nimikemuoto::Pykälä:
        return aihe.Avain + u' ' + aihe.Otsikko + QString::fromUtf8("   §") + numero;
    case Nimikemuoto::Monilinkki:
        return aihe.Avain + u' ' + aihe.Otsikko + QString::fromUtf8("   § ") + numero;
    case Nimikemuoto::Muistilaput:
        return aihe.Avain + QStringLiteral("  ") + aihe.Otsikko + QString::fromUtf8("  § ") + numero;
    }
    // Reached when `muoto` holds none of the named values; the switch has no default, so compilers
    // can warn of an unhandled new form.
    return aihe.Otsikko;
}

} // namespace orvi
