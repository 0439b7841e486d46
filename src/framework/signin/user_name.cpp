#include "framework/signin/user_name.h"

#include "platform/base/text.h"

namespace orvi {
namespace {

constexpr QStringView Sallitut_nimimerkit = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ -";

// Changing any of these would lose every user file. The alphabet ends with its own first eight characters, so that
// no two name characters share a code.
constexpr QStringView Tunnusaakkosto = u"KÄRMEVZ-TOBJXÅSNF UHDWÖLPAGYCIQKÄRMEVZ-";
constexpr QStringView Täyteteksti = u"QXWZPFGBCDJVKHRMTNLSYUOIEAZQBXCWDFPGVJHKMRNTSLUYIOAEXBQDWCGZFJPKV";
constexpr int Tunnuksen_siirtojakso = 9;
constexpr int Salauksen_siirtojakso = 7;
static_assert(Tunnusaakkosto.size() == 39 && Täyteteksti.size() == 65);

constexpr int Tunnusluvun_pituus = 50;
constexpr int Salatun_vähimmäispituus = 20;

QString Täytettynä(const QString& teksti, qsizetype pituus)
{
    const QString alku = upper(trimBlanks(teksti));
    return QString(alku + Täyteteksti.toString()).left(pituus);
}

} // namespace

QString Siisti_nimi(const QString& teksti)
{
    QString nimi;
    for (const QChar merkki : teksti) {
        const bool sanan_alku = nimi.isEmpty() || nimi.endsWith(u' ');
        if (!Sallitut_nimimerkit.contains(merkki.toUpper()) || (merkki == u' ' && sanan_alku))
            continue;
        nimi += sanan_alku || nimi.endsWith(u'-') ? merkki.toUpper() : merkki.toUpper().toLower();
    }
    return nimi.left(Nimen_enimmäispituus);
}

QString Laske_Tunnusluku(const QString& nimi)
{
    QString tunnus = Täytettynä(nimi, Tunnusluvun_pituus);
    for (qsizetype i = 0; i < tunnus.size(); ++i) {
        const qsizetype paikka = Tunnusaakkosto.indexOf(tunnus[i]) + (i + 1) % Tunnuksen_siirtojakso;
        tunnus[i] = Tunnusaakkosto[std::max<qsizetype>(paikka, 0)];
    }
    return lower(tunnus);
}

QString Sala_salasana(const QString& teksti)
{
    QByteArray salattu;
    int i = 0;
    for (const char tavu : encode(Täytettynä(teksti, std::max<qsizetype>(teksti.size(), Salatun_vähimmäispituus))))
        if (const int koodi = static_cast<uchar>(tavu) + ++i % Salauksen_siirtojakso; koodi <= 255)
            salattu += static_cast<char>(koodi);
    return decode(salattu);
}

} // namespace orvi
