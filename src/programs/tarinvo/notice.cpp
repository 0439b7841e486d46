#include "programs/tarinvo/notice.h"

namespace orvi {

Virheen_syy Anna_syy(const FileError& virhe)
{
    switch (virhe.kind()) {
    case FileError::Kind::Missing:
        return {1, "Tiedostoa ei löytynyt"};
    case FileError::Kind::Unreadable:
        return {2, "Tiedostoa ei voitu avata"};
    case FileError::Kind::Damaged:
        return {3, "Tiedosto osoittautui vioittuneeksi"};
    case FileError::Kind::Unwritable:
        break;
    }
    return {4, "Kirjoittaminen epäonnistui"};
}

Ilmoitus Virheilmoitus(const FileError& virhe, int vaihe, const QString& yhteys)
{
    Ilmoitus ilmoitus = Virheilmoitus(Anna_syy(virhe), vaihe, yhteys);
    // A file that is refused has a message of its own, which says why and what to do.
    if (!virhe.ownMessage.isEmpty())
        ilmoitus.Teksti += "\n\n" + virhe.path() + ": " + virhe.ownMessage;
    ilmoitus.Syy = virhe.what();
    return ilmoitus;
}

Ilmoitus Virheilmoitus(const Virheen_syy& syy, int vaihe, const QString& yhteys)
{
    return {QString("Virhe %1.%2 ").arg(syy.Numero).arg(vaihe) + syy.Kuvaus + u' ' + yhteys};
}

} // namespace orvi
