#include "support/dictation_player.h"

namespace orvi {

DictationPlayer::DictationPlayer(Journey& journey) : m_journey(journey)
{
    journey.wait(frmSanelu::Aloituksen_viive);
    if (!journey.find<frmSanelu>())
        journey.act([&journey] { journey.window()->close(); });
    m_window = &journey.get<frmSanelu>();
}

void DictationPlayer::solve()
{
    if (model().Ratkaistu(model().Nykyinen_kohta()))
        m_journey.key(Qt::Key_Tab);
    for (int left = model().Sanelurivien_määrä(); left > 0 && !model().Valmis(); --left) {
        m_journey.key(Qt::Key_End);
        m_journey.key(Qt::Key_Home, Qt::ShiftModifier);
        m_journey.type(model().Rivi(model().Nykyinen_kohta()).Malli + u'\n');
    }
}

} // namespace orvi
