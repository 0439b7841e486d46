/*
 * Fetches the button and background pictures for two kinds of window. Message boxes need a
 * complete set, so their loader gives up at the first missing picture and sets `Ladattu` at the
 * very end. The sign-in loader accepts gaps and asks a lookup function for each member, with names
 * built from the button word and a state number.
 */
#include "reader/services/dialog_pictures.h"

#include "platform/base/text.h"
#include "reader/services/packages.h"

namespace orvi {

QImage Dialogikuvat::Napin_kuva(const QString& nappi, bool painettu) const
{
    const auto kuvat = Napit.find(lower(nappi));
    return kuvat == Napit.end() ? QImage() : kuvat->second[painettu ? 1 : 0];
}

Dialogikuvat Lataa_dialogikuvat(Lukijan_paketit& paketit)
{
    Dialogikuvat kuvat;
    kuvat.Tausta = paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "tausta.jpg");
    if (kuvat.Tausta.isNull())
        return kuvat;
    // "kyllä" holds a letter outside ASCII, so the words are read as UTF-8 and match the lowered
    // word in `Napin_kuva`.
    for (const char* nappi : {"ok", "peruuta", "ei", "kyllä"}) {
        const QString sana = QString::fromUtf8(nappi);
        for (int painettu = 0; painettu < 2; ++painettu) {
            const QImage kuva = paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, sana + (painettu ? "_b.jpg" : "_a.jpg"));
            if (kuva.isNull())
                return kuvat;
            kuvat.Napit[sana][painettu] = kuva;
        }
    }
    kuvat.Ladattu = true;
    return kuvat;
}

Kirjautumiskuvat Lataa_kirjautumiskuvat(const Kirjautumiskuvahaku& kuvat)
{
    Kirjautumiskuvat setti{.Tausta = kuvat("tausta.jpg"), .Kehys = kuvat("kehystausta.jpg"), .Napit = {}};
    for (const char* nappi : {"ok", "peruuta", "uusi", "muuta", "olemus", "lopeta"})
        setti.Napit[nappi] = Napin_kuvat(kuvat, nappi);
    return setti;
}

std::array<QImage, 3> Napin_kuvat(const Kirjautumiskuvahaku& kuvat, const QString& nappi)
{
    // The array runs normal, pressed, not available, which is the state numbers backwards: index 0
    // holds state 2.
    return {kuvat(Kirjautumisnapin_jäsen(nappi, 2)), kuvat(Kirjautumisnapin_jäsen(nappi, 1)),
            kuvat(Kirjautumisnapin_jäsen(nappi, 0))};
}

QString Kirjautumisnapin_jäsen(const QString& nappi, int tila)
{
    const char* pääte = tila == 2 ? "_a" : tila == 1 ? "_b" : "_c";
    return lower(nappi) + QString::fromLatin1(pääte) + ".jpg";
}

} // namespace orvi
