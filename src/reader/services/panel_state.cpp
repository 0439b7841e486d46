/*
 * Gives the tooltips of named controls and carries a tree's state between its view and its stored
 * record. The two tree functions mirror each other and must agree on the layout: the record keeps
 * node n at index n, because element 0 holds the selection, while the view keeps it at n - 1.
 * Tooltips come from a table of text numbers, whose wording is loaded at each request.
 */
#include "reader/services/panel_state.h"

#include "platform/base/numbers.h"
#include "reader/services/resource_texts.h"

#include <utility>

namespace orvi {
namespace {

const std::vector<std::pair<QString, Resurssiteksti>>& Vihjetaulu()
{
    // Built at the first call and never freed, so it has no destructor to run at exit and stays
    // usable until the process ends.
    static const std::vector<std::pair<QString, Resurssiteksti>>& taulu =
        *new std::vector<std::pair<QString, Resurssiteksti>>{
            {"Pic_NaviB_Keski", Resurssiteksti::Navigointi_ikkuna},
            {"Pic_NaviB_Alas", Resurssiteksti::Seuraava_pykälä},
            {"Pic_NaviB_Oikea", Resurssiteksti::Eteenpäin},
            {"Pic_NaviB_Vasen", Resurssiteksti::Taaksepäin},
            {"Pic_NaviB_Ylös", Resurssiteksti::Edellinen_pykälä},
            {"Pic_Tab1", Resurssiteksti::Välilehti_1},
            {"Pic_Tab2", Resurssiteksti::Välilehti_2},
            {"Pic_Tab3", Resurssiteksti::Välilehti_3},
            {"Pic_Nappi1", Resurssiteksti::Työkalut},
            {"Pic_Nappi2", Resurssiteksti::Tulostus},
            {"Pic_Nappi5", Resurssiteksti::Ohje},
            {"Pic_Nappi8", Resurssiteksti::Äänitys},
            {"Pic_Info", Resurssiteksti::Tietoja_ohjelmasta},
            {"Pic_Minimize", Resurssiteksti::Pienennä},
            {"Pic_Maximize", Resurssiteksti::Suurenna},
            {"Pic_Poistu", Resurssiteksti::Lopeta},
            {"Pic_Scrolli_alas", Resurssiteksti::Vieritä_alaspäin},
            {"Pic_Scrolli_ylös", Resurssiteksti::Vieritä_ylöspäin},
            {"Pic_Tab_Nappi1", Resurssiteksti::Sisällysluettelon_sivu},
            {"Pic_Tab_Nappi2", Resurssiteksti::Etsinnän_sivu},
            {"Pic_Tab_Nappi3", Resurssiteksti::Oman_kokoelman_sivu},
            {"Pic_Tab_Nappi4", Resurssiteksti::Muistilappujen_sivu},
            {"Pic_Tab_Nappi5", Resurssiteksti::Sivuhistorian_sivu},
            {"Pic_Tab_Exit", Resurssiteksti::Sulje_navigointi_ikkuna},
            {"Pic_Tab_Menu", Resurssiteksti::Valikko},
            {"Pic_Rec_Play", Resurssiteksti::Kuuntele_äänitys},
            {"Pic_Rec_Rec", Resurssiteksti::Aloita_äänitys},
            {"Pic_Rec_Stop", Resurssiteksti::Pysäytä},
        };
    return taulu;
}

} // namespace

// Names are compared exactly, case included.
QString Anna_työkaluvihje(const QString& kontrolli)
{
    for (const auto& [nimi, numero] : Vihjetaulu())
        if (nimi == kontrolli)
            return Lataa_resurssiteksti(numero);
    return {};
}

std::vector<Puun_solmutila> Ota_puun_tila(const Puun_näkymä& puu)
{
    // No selection is stored as 0, which no node uses. Two nodes, the first open and the second
    // selected, become three elements: selection 2, open, closed.
    std::vector<Puun_solmutila> tila{{.Auki = false, .Valittu = qint16(puu.Valittu.value_or(0))}};
    for (const bool auki : puu.Auki)
        tila.push_back({.Auki = auki});
    return tila;
}

Puun_näkymä Palauta_puun_tila(const std::vector<Puun_solmutila>& tila, const Puun_näkymä& nykyinen)
{
    Puun_näkymä puu = nykyinen;
    // Both lengths bound the loop, so a record from a shorter or longer tree does no harm. With
    // three stored elements and five nodes, nodes 1 and 2 are set and 3 to 5 keep their flags.
    for (int n = 1; n < sizeOf(tila) && n <= sizeOf(puu.Auki); ++n)
        puu.Auki[n - 1] = tila[n].Auki;
    // With an empty record or a tree without nodes, the present selection is kept.
    if (!tila.empty() && !puu.Auki.empty()) {
        const int valittu = tila[0].Valittu;
        // A stored 0 fails the lower bound and comes back as no selection.
        puu.Valittu = valittu >= 1 && valittu <= sizeOf(puu.Auki) ? std::optional(valittu) : std::nullopt;
    }
    return puu;
}

} // namespace orvi
