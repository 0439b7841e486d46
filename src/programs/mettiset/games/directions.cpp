#include "programs/mettiset/games/directions.h"

#include <array>

namespace orvi {

QPoint Suunnan_askel(int suunta)
{
    static constexpr std::array<std::array<int, 2>, 8> Suuntien_askeleet{
        {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}};
    if (suunta < 1 || suunta > 8)
        return {};
    const auto& [sarake, rivi] = Suuntien_askeleet[static_cast<size_t>(suunta - 1)];
    return {sarake, rivi};
}

void Siirry_suuntaan(QPoint& ruutu, int suunta)
{
    ruutu += Suunnan_askel(suunta);
}

bool Samalla_linjalla(int suunta, int toinen)
{
    return suunta >= 1 && suunta <= 8 && toinen >= 1 && toinen <= 8 && (suunta - toinen) % 4 == 0;
}

} // namespace orvi
