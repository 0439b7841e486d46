/*
 * Holds the reader's Finnish texts under their numbers and fills in their numbered places.
 * Lataa_resurssiteksti turns the enumerator into its number, looks that up in the table and hands
 * the text with its arguments to Täytä_paikat, which can also be used alone on other text. The
 * table doesn't change once built. Nothing checks that the enumerators and the table agree: a
 * number without an entry gives an empty text, not an error, so change the two together.
 */
#include "reader/services/resource_texts.h"

#include <QStringList>

#include <map>

namespace orvi {
namespace {

/// The reader's own texts by number, as `Resurssiteksti` names those it shows.
const std::map<int, QString>& Tekstitaulu()
{
    // Built at the first call and kept until the process ends. Each number may stand here once,
    // since the map holds one text for a key and would drop a duplicate silently. The splash's
    // lines are reached by adding a step to a first number, so their runs must stay unbroken:
    // Kirjautumisen_tilarivi + 4 is 2024. Some wordings stand under several numbers, such as
    // "Virhe!" under 100 and 459, and changing one leaves the others. QString reads these literals
    // as UTF-8, which their letters "ä" and "ö" depend on.
    static const std::map<int, QString>& taulu = *new std::map<int, QString>{
        {100, "Virhe!"},
        {101, "Poista muistilappu"},
        {102, "LARGEFONTS on käytössä! Teksti saattaa rivittyä väärin..."},
        {103, "Formin latausvirhe!"},
        {104, "Haluatko varmasti poistaa muistilapun?"},
        {107, "Varoitus!"},
        {108, "Haluatko varmasti lopettaa ohjelman käytön?"},
        {109, "Lopetus"},
        {110, "Ohjetiedostoa |1 ei löydy."},
        {111, "Ohje ei ole käytettävissä."},
        {450, "Aseta 'Orvi-ohjelmat Lukumo - ruotsi CD-ROM' -levy asemaan |1 ja paina OK"},
        {451, "Aseta 'Orvi-ohjelmat Lukumo - englanti CD-ROM' -levy asemaan |1 ja paina OK"},
        {452, "Aseta 'Orvi-ohjelmat Lukumo - ranska CD-ROM' -levy asemaan |1 ja paina OK"},
        {453, "Aseta 'Orvi-ohjelmat Lukumo - saksa CD-ROM' -levy asemaan |1 ja paina OK"},
        {454, "CD:ltä lukeminen ei onnistunut."},
        {455, "Tarkista, että levy on asemassa, puhdas ja ettei siinä ole naarmuja."},
        {457, "Aseta CD"},
        {458, "Tiedostoa |1 ei löytynyt!"},
        {459, "Virhe!"},
        {460, "Aseta 'Orvi-ohjelmat Lukumo - suomi CD-ROM' -levy asemaan |1 ja paina OK"},
        {461, "Aseta 'Orvi-ohjelmat Lukumo - suomi kirjallisuus CD-ROM' -levy asemaan |1 ja paina OK"},
        {500, "Kielioppitiedostoa: |1 ei löytynyt!"},
        {501, "Tarkista |1 -tiedosto."},
        {502, "Virhe!"},
        {503, "Tiedoston lukeminen paketista epäonnistui!"},
        {504, "Kuvanlataus epäonnistui."},
        {505, "Kuva: |1"},
        {507, "Tulostus epäonnistui!"},
        {510, "Kokoelmasta löytyy jo otsikko, jolla on antamasi nimi."},
        {511, "Nimeä otsikko uudestaan."},
        {512, "Haluatko varmasti poistaa valitun otsikon sekä sen alle sijoitetut |1 pykälää?"},
        {513, "Poista pykälä"},
        {514, "Haluatko varmasti poistaa valitun otsikon sekä sen alle sijoitetun pykälän?"},
        {515, "Tämä pykälä on jo lisätty valitsemasi otsikon alle."},
        {516, "Pykälän lisäys ei onnistunut"},
        {517, "Haluatko varmasti poistaa valitun pykälän?"},
        {518, "Valittu pykälä: |1"},
        {519, "Poista otsikko"},
        {520, "Etsintä on suoritettu pykälästä:"},
        {521, "Haluatko siirtyä pykälään?"},
        {522, "Liikaa merkkejä!"},
        {523, "Maksimipituus on |1 merkkiä."},
        {524, "Otsikkoa ei voi luoda"},
        {525, "Omaan kokoelmaan voi luoda enintään |1 otsikkoa."},
        {526, "Toimintoa ei voi suorittaa"},
        {527, "Siirry ensin pykälään, josta haluat suorittaa etsinnän."},
        {528, "Sisällysluettelo"},
        {529, "Kuva"},
        {602, "Varmistus!"},
        {603, "Haluatko varmasti poistaa kaikki muistilaput pykälästä: |1"},
        {604, "Haluatko varmasti poistaa KAIKKI muistilaput?"},
        {650, "Virhe!"},
        {651, "Loppumerkin lisäämisessä tapahtui virhe!"},
        {652, "Syy:"},
        {700, "Virhe!"},
        {701, "Muistilappuja voi olla yhdessä pykälässä maksimissaan |1 kappaletta."},
        {702, "Muistilappua ei voi lisätä"},
        {703, "Muistilapun lisääminen epäonnistui!"},
        {704, "Käyttäjätietojen tallennus epäonnistui!"},
        {706, "Käyttäjätietojen lukeminen epäonnistui!"},
        {800, "Käyttäjätiedot"},
        {801, "Nimi:"},
        {802, "Valitse olemus"},
        {803, "Olemukset"},
        {804, "Esikatselu"},
        {805, "Satunnainen"},
        {806, "Salasana:"},
        {807, "Valitse olemus"},
        {808, "kpl"},
        {809, "Esikatselu:"},
        {810, "OK"},
        {811, "Peruuta"},
        {813, "Uusi käyttäjä"},
        {814, "Muuta käyttäjätiedot"},
        {815, "Olemus"},
        {816, "Lopeta"},
        {817, "Haluatko varmasti lopettaa ohjelman käytön?"},
        {818, "Salasanat eivät täsmää!"},
        {819, "Virhe!"},
        {820, "Olemusta ei ole valittu."},
        {821, "Anna salasana uudestaan"},
        {822, "Tiedot muutettu."},
        {824, "Väärä salasana!"},
        {825, "Muuta käyttäjätietoja"},
        {826, "Uusi käyttäjätunnus luotu."},
        {850, "Virhe!"},
        {851, "MCI-ajurin avaaminen ei onnistunut."},
        {852, "Äänityksen aloittaminen ei onnistunut."},
        {853, "Äänityksen lopettaminen ei onnistunut."},
        {1000, "Navigointi-ikkuna"},
        {1002, "Seuraava pykälä"},
        {1004, "Eteenpäin"},
        {1006, "Taaksepäin"},
        {1008, "Edellinen pykälä"},
        {1010, "1. välilehti"},
        {1012, "2. välilehti"},
        {1014, "3. välilehti"},
        {1016, "Työkalut"},
        {1018, "Tulostus"},
        {1024, "Ohje"},
        {1030, "Äänitys"},
        {1058, "Pienennä"},
        {1060, "Suurenna"},
        {1062, "Palauta"},
        {1064, "Lopeta"},
        {1066, "Tietoja ohjelmasta"},
        {1068, "Vieritä alaspäin"},
        {1070, "Vieritä ylöspäin"},
        {1080, "Sisällysluettelo"},
        {1082, "Etsi"},
        {1084, "Oma kokoelma"},
        {1086, "Muistilaput"},
        {1088, "Sivuhistoria"},
        {1090, "Sulje navigointi-ikkuna"},
        {1092, "Valikko"},
        {1100, "Kuuntele äänitys"},
        {1102, "Aloita äänitys"},
        {1104, "Pysäytä"},
        {1600, "Pienennä"},
        {1601, "Suurenna"},
        {1602, "Etsi"},
        {1603, "Keskeytä etsintä"},
        {1604, "VALITSE PYKÄLÄ:"},
        {2000, "Odota hetki..."},
        {2001, "Asetetaan sivuasetukset"},
        {2002, "Luetaan sisällysluettelo ja kohteet"},
        {2003, "Haetaan käyttäjäkohtaiset tiedot"},
        {2004, "Haetaan muistilaput"},
        {2005, "Haetaan omakokoelma"},
        {2006, "Tutkitaan laitteistoasetuksia"},
        {2007, "Asetetaan tooltip-tekstit"},
        {2008, "Skaalataan ikkuna"},
        {2020, "Valmistellaan kirjautumisnäyttöä..."},
        {2021, "Asetellaan napit..."},
        {2022, "Asetellaan tekstit..."},
        {2023, "Skaalataan taustakuva..."},
        {2024, "Etsitään olemukset..."},
        {2030, "Käynnistetään kielioppikirja..."},
        {2031, "Luetaan käyttäjäkohtaiset asetukset..."},
    };
    return taulu;
}

} // namespace

// "Tiedostoa |1 ei löytynyt!" with "kuva.ozz" becomes "Tiedostoa kuva.ozz ei löytynyt!". Every
// occurrence of a place is replaced. A place without a matching part stays visible in the text,
// and parts without a place are ignored.
QString Täytä_paikat(QString teksti, const QString& argumentit)
{
    // Needed because splitting an empty string gives one empty part, which would erase "|1" from
    // the text. This way the place remains as written.
    if (argumentit.isEmpty())
        return teksti;
    // Empty parts are kept, so the later ones hold their numbers: "a||c" gives "a" for "|1",
    // nothing for "|2" and "c" for "|3". An argument can't contain a bar of its own, as it would
    // be split there and shift all that follow.
    const QStringList osat = argumentit.split(u'|');
    // From the last one down, so that "|1" does not eat the front of "|12".
    for (qsizetype n = osat.size(); n >= 1; --n)
        teksti.replace(u'|' + QString::number(n), osat[n - 1]);
    return teksti;
}

// The returned text is a copy with its places filled; the table's own entry keeps them for the
// next call.
QString Lataa_resurssiteksti(Resurssiteksti numero, const QString& argumentit)
{
    const auto& taulu = Tekstitaulu();
    // An enumerator made by adding a step may have no entry: Ohjatun_tilarivi + 1 finds 2031, but
    // + 2 finds nothing.
    const auto teksti = taulu.find(int(numero));
    // Without an entry the arguments are dropped too. Kansiota_ei_voi_luoda, number 708, therefore
    // gives an empty string even when a folder is passed, and the caller has to show the folder
    // itself.
    return teksti == taulu.end() ? QString() : Täytä_paikat(teksti->second, argumentit);
}

} // namespace orvi
