/*
 * Picks the settings in which one program's menus differ from the defaults of `Valikkosäännöt`;
 * fields not named keep those defaults.
 */
#include "framework/menu/rules.h"

namespace orvi {

Valikkosäännöt Valitse_valikkosäännöt(Ohjelma ohjelma)
{
    // Codes recur on purpose: "AK" stands in the first two lists, and the later one, class 1,
    // wins.
    const std::array<QString, 3> työkirjan_luokat{"A AK KA MA MKA MAK M VMA VMKA VMAK VM",
                                                  "AK KA K EK KE MKA MAK MK MKE MEK VMKA VMAK VMK VMKE VMEK",
                                                  "E ME VME"};
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        return {.Tasoluokat = työkirjan_luokat, .Maahanmuuttajaharjoitukset = true};
    case Ohjelma::Tarinvo:
        return {.Tekstilainaukset = true, .Pätkityt_tyypit = {"Tulkinta", "Analyysi"}, .Tasoluokat = työkirjan_luokat};
    case Ohjelma::Mettiset:
        return {.Tasoluokat = {"A AK KA", "AK KA K EK KE", "KE EK E"},
                .Alakoulu = true,
                .Sovitusrivit = 16,
                .Tyyppien_muut_nimet = {{"dialogi", "Keskustelu"}, {"monivalinta", "Valinta"}}};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace orvi
