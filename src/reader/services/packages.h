#pragma once

#include "platform/base/package.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <future>
#include <map>
#include <memory>
#include <optional>

namespace orvi {

class Lukijan_ilmoitukset;
struct Painos;

/// Whether the content file exists; when it does not, the pupil is told its name and folder, and the file that
/// named it when one did.
bool Tarkista_tiedostopolku(const QString& polku, Lukijan_ilmoitukset& ilmoitukset, const QString& nimen_lähde = {});

/// The folders that the edition's packages lie in; located, without a final separator.
struct Painoksen_kansiot {
    const Painos* painos = nullptr;
    QString Olemuskansio;
    QString Kuvat;
    QString Äänet;
    QString Tekstit;
};

enum class Paketin_tyyppi {
    Olemus = 0,
    Yhteinen = 1,
    Kirjautuminen = 2,
    JV = 3,
    WP = 4,
    Haku = 5,
    Tiedot = 6,
    Äänet = 7
};

/// "WP12" and "JV7" name the numbered members "0012" and "0007"; other names stay as they are.
QString Kuvan_jäsennimi(const QString& nimi);

/// A picture's bytes decoded on a thread of its own; null when there are none or they are no picture.
std::shared_future<QImage> Pura_taustalla(std::optional<QByteArray> tavut, const QString& nimi);

/// The members of the edition's packages. A package's tables are kept while its file stays as it was; each call
/// reads its one member from the file.
class Lukijan_paketit {
public:
    Lukijan_paketit(Painoksen_kansiot kansiot, Lukijan_ilmoitukset& ilmoitukset);

    /// The skin package's file name, from the pupil's state.
    QString Olemuksen_nimi;
    /// The pupil's state file when the name came from it, so that a name that finds no package is told with it.
    QString Olemuksen_lähde;

    /// The package of a type; the picture road takes the common pictures of other languages from "BCommon".
    /// Empty for a type that names none, or a skin name that is no plain file name.
    QString Paketin_polku(Paketin_tyyppi tyyppi, bool kuville = true) const;

    /// A picture's bytes by name, or by number when the name is empty. A missing member is told in a box that
    /// the pupil can switch off for the run; a missing package is told by name and folder.
    std::optional<QByteArray> Pura_kuva_paketista(Paketin_tyyppi tyyppi, const QString& nimi, int numero = 0);
    /// The same, decoded; null when it cannot be.
    QImage Pura_kuva(Paketin_tyyppi tyyppi, const QString& nimi, int numero = 0);
    /// The same, read here (where a missing one is told) and decoded on a thread of its own.
    std::shared_future<QImage> Pura_kuva_taustalla(Paketin_tyyppi tyyppi, const QString& nimi);

    /// A member as Windows-1252 text, found quietly; empty on any failure.
    QString Lue_paketin_tiedosto(Paketin_tyyppi tyyppi, const QString& nimi, int numero = 0);

    /// A spoken word of the sound package; nothing when it cannot be read.
    std::optional<QByteArray> Äänen_tavut(int numero);

    bool Puuttuvista_ilmoitetaan() const { return m_ilmoita_puuttuvat; }

private:
    QString Nimen_lähde(Paketin_tyyppi tyyppi) const;
    /// The package's tables, read again when its file has changed; throws FileError.
    const Ohjelmapaketti& Avaa(const QString& polku);

    struct Avattu {
        qint64 koko = 0;
        QDateTime muutettu;
        std::unique_ptr<Ohjelmapaketti> paketti;
    };
    std::map<QString, Avattu> m_avatut;
    Painoksen_kansiot m_kansiot;
    Lukijan_ilmoitukset& m_ilmoitukset;
    bool m_ilmoita_puuttuvat = true;
};

} // namespace orvi
