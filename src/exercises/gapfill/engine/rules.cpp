/*
 * Builds the rule set of each program. Two of them start from a shared set of separators and
 * change single fields, while the third starts from the bare defaults and fills in its own
 * separators. Fields that a builder leaves alone keep the defaults of the struct.
 */
#include "exercises/gapfill/engine/rules.h"

namespace orvi {

namespace {

Aukkosäännöt Yhteiset()
{
    Aukkosäännöt säännöt;
    säännöt.Sanat.Merkit = " .!?,;:\n\r-\"()/\u00a0\t“”";
    // Space, full stop, brackets and slash are left out here, so a phrase runs on across them
    // where a word would end.
    säännöt.Välimerkit.Merkit = "!?,;:\n\r-\"\u00a0\t“”";
    return säännöt;
}

Aukkosäännöt Kielivo()
{
    Aukkosäännöt säännöt = Yhteiset();
    säännöt.Kuuntelu_vain_maahanmuuttajille = true;
    säännöt.Konteksti_ja_sanasto = true;
    säännöt.Pankin_kuunteluvihje = "Kuuntele sana hiiren kakkospainikkeella";
    return säännöt;
}

Aukkosäännöt Tarinvo()
{
    Aukkosäännöt säännöt = Yhteiset();
    säännöt.Kirjallisuus = true;
    säännöt.Zoomin_vähennys = 12.5;
    säännöt.Vasen_reunus = 576;
    säännöt.Oppikirjavalikko = "Oppikirja";
    säännöt.Lisäohjekuva_alussa = säännöt.Lisäohjekuva_kiinni = "pic1.jpg";
    säännöt.Lisäohjekuva_auki = "pic2.jpg";
    return säännöt;
}

Aukkosäännöt Mettiset()
{
    const QString lisäkirjaimet = "ëéèÈÉíìÍÌ";
    Aukkosäännöt säännöt;
    säännöt.Ohjeet_tekstissä = false;
    säännöt.Oppikirja = false;
    säännöt.Ratkaisu_tarjotaan_aina = true;
    säännöt.Välilyönti_sijoitetaan = true;
    säännöt.Pankki_alatyypistä = false;
    säännöt.Näytön_ohje_alussa = true;
    säännöt.Poimitaan_napsauttamalla = true;
    säännöt.Virheet_korostetaan = true;
    säännöt.Valinnan_leveys = 2;
    säännöt.Valinnan_tila_säilyy = true;
    // The hyphen is no separator in either set here, unlike in Yhteiset.
    säännöt.Sanat = {" .!?,;:\n\r\"()/\u00a0\t“”", lisäkirjaimet};
    säännöt.Välimerkit = {";:\n\r\"()/\u00a0\t“”", lisäkirjaimet};
    säännöt.Lausekepoiminnat = {210, 211, 212, 218};
    säännöt.Pankin_rivit = 13;
    // Young pupils read and drag the words of the text itself: on a screen of 1024 x 768 they stay as large as on a
    // larger one.
    säännöt.Pienin_zoomi = 125;
    säännöt.Virkevalinta = "Kirjain/Sana/Virke";
    // Filled by position, so the order must follow the fields of Viestit; the 0 switches off
    // Pankkilapun_vihje.
    säännöt.Osoitus = {502, 179, 179, 0, 508, 509};
    return säännöt;
}

} // namespace

Aukkosäännöt Aukkosäännöt::Ohjelmalle(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Tarinvo:
        return Tarinvo();
    case Ohjelma::Mettiset:
        return Mettiset();
    case Ohjelma::Kielivo:
        break;
    }
    // Reached by the break above, and also by a value outside the three cases, which thus gets the
    // Kielivo rules.
    return Kielivo();
}

} // namespace orvi
