/*
 * Runs the code that builds and shows a window under a shared flag, so that a second request made
 * meanwhile is dropped, not queued. Varaa adds the toolbar's lock around the same reservation.
 */
#include "framework/assessment/window_guard.h"

#include "framework/assessment/small_window.h"
#include "platform/base/cipher.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QScreen>

namespace orvi {

void Palauteikkunat::Varaa(const std::function<void()>& avaa)
{
    // Tested before the lock is taken, so that a refused call leaves the toolbar as it is.
    if (Palauteikkuna_varattu)
        return;
    const Modaalisulku sulku(palkki);
    Varaa_ilman_palkkia(avaa);
}

void Palauteikkunat::Varaa_ilman_palkkia(const std::function<void()>& avaa)
{
    if (Palauteikkuna_varattu)
        return;
    // Declared outside the try, so the flag stays set while an error is reported and is cleared on
    // every way out, also when another kind of exception passes through.
    const QScopedValueRollback varaus(Palauteikkuna_varattu, true);
    try {
        avaa();
    } catch (const FileError& virhe) {
        palvelut.Ilmoita_virhe(
            Tiedoston_virhe("Virhe",
                            "Ikkunaa ei voi näyttää, koska tämä tiedosto puuttuu tai on vioittunut:\n" +
                                QDir::toNativeSeparators(virhe.path()),
                            "Ikkunan näyttäminen", virhe));
    }
}

void Palauteikkunat::Lataa_pohja(Pienikkuna& ikkuna, const QString& nimi) const
{
    const QString polku = palvelut.asetukset.Datapolku(palvelut.asetukset.tuote.Pohjien_etuliite + nimi);
    if (!ikkuna.Teksti().setRtf(PuraTekstinSalaus(polku)))
        throw FileError::damaged(polku, "not a document");
}

void Palauteikkunat::Näytä(Pienikkuna& ikkuna) const
{
    ikkuna.Aseta_tausta(palvelut.kuvat.Arvottu_pinta("PalPin.KIZ"));
    ikkuna.move(ikkuna.screen()->geometry().center() - ikkuna.rect().center());
    ikkuna.exec();
}

void Palauteikkunat::Avaa_pykälä(const QString& pykälä) const
{
    palvelut.oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, pykälä);
}

} // namespace orvi
