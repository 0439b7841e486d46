#pragma once

#include <QString>

namespace orvi {

/// The reader's own texts that it shows, by name. The value is the text's number, its key in the table of texts.
enum class Resurssiteksti {
    // Messages of the window
    Virhe = 100,
    Poista_muistilappu = 101,
    Suuret_fontit = 102,
    Lomakkeen_latausvirhe = 103,
    Poistetaanko_muistilappu = 104,
    Varoitus = 107,
    Lopetetaanko = 108,
    Lopetus = 109,
    Ohjetiedostoa_ei_löydy = 110,
    Ohje_ei_käytettävissä = 111,
    // Packages
    Tiedostoa_ei_löytynyt = 458,
    Paketin_virhe = 459,
    // Sections and the collection
    Pykälän_virhe = 502,
    Paketin_luku_epäonnistui = 503,
    Kuvanlataus_epäonnistui = 504,
    Kuvan_nimi = 505,
    Otsikko_on_jo = 510,
    Nimeä_otsikko_uudestaan = 511,
    Poistetaanko_otsikko_pykälineen = 512,
    Poista_pykälä = 513,
    Poistetaanko_otsikko_pykälänsä = 514,
    Pykälä_on_jo_otsikon_alla = 515,
    Poistetaanko_pykälä = 517,
    Valittu_pykälä = 518,
    Poista_otsikko = 519,
    Etsintä_pykälästä = 520,
    Siirrytäänkö_pykälään = 521,
    Liikaa_merkkejä = 522,
    Enimmäispituus = 523,
    Otsikkoa_ei_voi_luoda = 524,
    Otsikoita_enintään = 525,
    Toimintoa_ei_voi_suorittaa = 526,
    Siirry_ensin_pykälään = 527,
    Sisällysluettelo = 528,
    Kuva = 529,
    // Notes
    Varmistus = 602,
    Poistetaanko_pykälän_muistilaput = 603,
    Poistetaanko_kaikki_muistilaput = 604,
    // The pupil's state
    Tilan_virhe = 700,
    Muistilappuja_enintään = 701,
    Muistilappua_ei_voi_lisätä = 702,
    Tilan_tallennus_epäonnistui = 704,
    Tilan_luku_epäonnistui = 706,
    Kansiota_ei_voi_luoda = 708, ///< no text stands under this number: the message is the folder alone
    // The skin chooser
    Olemukset = 803,
    Valitse_olemus = 807,
    Kappaletta = 808,
    Esikatselu = 809,
    // Tooltips
    Navigointi_ikkuna = 1000,
    Seuraava_pykälä = 1002,
    Eteenpäin = 1004,
    Taaksepäin = 1006,
    Edellinen_pykälä = 1008,
    Välilehti_1 = 1010,
    Välilehti_2 = 1012,
    Välilehti_3 = 1014,
    Työkalut = 1016,
    Tulostus = 1018,
    Ohje = 1024,
    Äänitys = 1030,
    Pienennä = 1058,
    Suurenna = 1060,
    Palauta = 1062,
    Lopeta = 1064,
    Tietoja_ohjelmasta = 1066,
    Vieritä_alaspäin = 1068,
    Vieritä_ylöspäin = 1070,
    Sisällysluettelon_sivu = 1080,
    Etsinnän_sivu = 1082,
    Oman_kokoelman_sivu = 1084,
    Muistilappujen_sivu = 1086,
    Sivuhistorian_sivu = 1088,
    Sulje_navigointi_ikkuna = 1090,
    Valikko = 1092,
    Kuuntele_äänitys = 1100,
    Aloita_äänitys = 1102,
    Pysäytä = 1104,
    // Menus
    Pienennä_muistilappu = 1600,
    Suurenna_muistilappu = 1601,
    Keskeytä_etsintä = 1603,
    Valitse_pykälä = 1604,
    // The steps of the start
    Odota_hetki = 2000,
    Sivuasetukset = 2001,
    Sisällys_ja_kohteet = 2002,
    Käyttäjän_tiedot = 2003,
    Muistilaput_haetaan = 2004,
    Oma_kokoelma_haetaan = 2005,
    Laitteistoasetukset = 2006,
    Työkaluvihjeet = 2007,
    Kirjautumisen_tilarivi = 2020, ///< the splash's five status lines before the sign-in follow from here
    Ohjatun_tilarivi = 2030,       ///< and those of a start guided by a workbook
};

/// The text `askel` numbers after `teksti`, for the splash's status lines, which stand in a run.
constexpr Resurssiteksti operator+(Resurssiteksti teksti, int askel)
{
    return Resurssiteksti(int(teksti) + askel);
}

/// The reader's text with "|1", "|2" … replaced in order by the "|"-separated parts of the arguments; empty for a
/// number that has no text.
QString Lataa_resurssiteksti(Resurssiteksti teksti, const QString& argumentit = {});

/// "|n" replaced by the n-th part of the arguments; an empty argument text replaces nothing.
QString Täytä_paikat(QString teksti, const QString& argumentit);

} // namespace orvi
