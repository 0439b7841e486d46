#include "reader/services/panel_state.h"

#include "platform/base/numbers.h"
#include "reader/services/resource_texts.h"

#include <utility>

namespace orvi {
namespace {

const std::vector<std::pair<QString, int>>& Vihjetaulu()
{
    static const std::vector<std::pair<QString, int>> taulu{
        {"Pic_NaviB_Keski", 1000},  {"Pic_NaviB_Alas", 1002},   {"Pic_NaviB_Oikea", 1004}, {"Pic_NaviB_Vasen", 1006},
        {"Pic_NaviB_Ylös", 1008},   {"Pic_Tab1", 1010},         {"Pic_Tab2", 1012},        {"Pic_Tab3", 1014},
        {"Pic_Nappi1", 1016},       {"Pic_Nappi2", 1018},       {"Pic_Nappi5", 1024},      {"Pic_Nappi8", 1030},
        {"Pic_Info", 1066},         {"Pic_Minimize", 1058},     {"Pic_Maximize", 1060},    {"Pic_Poistu", 1064},
        {"Pic_Scrolli_alas", 1068}, {"Pic_Scrolli_ylös", 1070}, {"Pic_Tab_Nappi1", 1080},  {"Pic_Tab_Nappi2", 1082},
        {"Pic_Tab_Nappi3", 1084},   {"Pic_Tab_Nappi4", 1086},   {"Pic_Tab_Nappi5", 1088},  {"Pic_Tab_Exit", 1090},
        {"Pic_Tab_Menu", 1092},     {"Pic_Rec_Play", 1100},     {"Pic_Rec_Rec", 1102},     {"Pic_Rec_Stop", 1104},
    };
    return taulu;
}

} // namespace

QString Anna_työkaluvihje(const QString& kontrolli)
{
    for (const auto& [nimi, numero] : Vihjetaulu())
        if (nimi == kontrolli)
            return Lataa_resurssiteksti(numero);
    return {};
}

std::vector<Puun_solmutila> Ota_puun_tila(const Puun_näkymä& puu)
{
    std::vector<Puun_solmutila> tila{{.Auki = false, .Valittu = qint16(puu.Valittu.value_or(0))}};
    for (const bool auki : puu.Auki)
        tila.push_back({.Auki = auki});
    return tila;
}

Puun_näkymä Palauta_puun_tila(const std::vector<Puun_solmutila>& tila, const Puun_näkymä& nykyinen)
{
    Puun_näkymä puu = nykyinen;
    for (int n = 1; n < sizeOf(tila) && n <= sizeOf(puu.Auki); ++n)
        puu.Auki[n - 1] = tila[n].Auki;
    if (!tila.empty() && !puu.Auki.empty()) {
        const int valittu = tila[0].Valittu;
        puu.Valittu = valittu >= 1 && valittu <= sizeOf(puu.Auki) ? std::optional(valittu) : std::nullopt;
    }
    return puu;
}

} // namespace orvi
