#pragma once

#include "platform/base/text.h"

#include <vector>

// The word book's files in the data folder: the Finnish word list and one translation file a language.

namespace orvi {

inline constexpr QLatin1StringView Sanalistan_tiedosto("fin.dat");
inline constexpr int Suurin_kielinumero = 100;
inline constexpr int Kielen_nimen_enimmäispituus = 10;
inline constexpr int Kyrillinen_merkistö = 204;

/// Leads from a word form to one base form in one word class.
struct Sanatietue {
    QString Sanamuoto;
    QString Perusmuoto;
    QString Sanaluokka;
    QString Varattu{};
};

struct Käännöstietue {
    QString Perusmuoto;
    QStringList Käännökset;
    QString Varattu{};
    QString Huomautus{}; ///< shown after each of the translations
};

struct Kielitietue {
    QString Nimi;
    int Merkistö = 0; ///< of the translations and notes; the name and the Finnish base forms are Western
    std::vector<Käännöstietue> Sanat{};

    CodePage Koodisivu() const { return Merkistö == Kyrillinen_merkistö ? CodePage::Cyrillic : CodePage::Western; }
};

/// The readers throw FileError.
std::vector<Sanatietue> Lue_sanalista(const QString& polku);
Kielitietue Lue_kielitiedosto(const QString& polku);
/// Reads only the start of a translation file, where a name of the greatest length just fits.
QString Lue_kielen_nimi(const QString& polku);

QByteArray Kirjoita_sanalista(const std::vector<Sanatietue>& sanat);
QByteArray Kirjoita_kielitiedosto(const Kielitietue& kieli);

} // namespace orvi
