/*
 * Plays a dictation through the journey's mouse, keys and clock, either by typing rows of text or
 * by clicking pictures. The constructor gets the dictation window to the front and keeps a pointer
 * to it; the solving methods then read the right answers from that window's own model. The free
 * functions at the end build their own player, so the dictation must already be open.
 */
#include "support/dictation_player.h"
#include "support/players.h"

namespace orvi {

DictationPlayer::DictationPlayer(Journey& journey) : m_journey(journey)
{
    journey.wait(frmSanelu::Aloituksen_viive);
    // find() searches the front window alone, so null here means that another window covers the
    // dictation.
    if (!journey.find<frmSanelu>())
        journey.act([&journey] { journey.window()->close(); });
    m_window = &journey.get<frmSanelu>();
}

void DictationPlayer::solve()
{
    if (const Kuvasanelu* pictures = m_window->Kuvat())
        return solvePictures(*pictures);
    if (model().Ratkaistu(model().Nykyinen_kohta()))
        m_journey.key(Qt::Key_Tab);
    // At most one round for each row, so a row that will not accept its answer cannot keep the
    // loop going.
    for (int left = model().Sanelurivien_määrä(); left > 0 && !model().Valmis(); --left) {
        m_journey.key(Qt::Key_End);
        // End and then Shift+Home selects what the box already holds, and the typing replaces it.
        m_journey.key(Qt::Key_Home, Qt::ShiftModifier);
        m_journey.type(model().Rivi(model().Nykyinen_kohta()).Malli + u'\n');
    }
}

void DictationPlayer::solvePictures(const Kuvasanelu& pictures)
{
    // Each word is asked after the pause that follows an answer; bounded, so that a stuck run fails.
    for (int step = 0; step < 200 && !pictures.Valmis(); ++step) {
        const int asked = pictures.Kysyttävä_kohta();
        m_journey.click(window().Kuvataulu(), window().Kuvataulu().Kuvan_alue(asked).center());
        if (pictures.Kuvan_kehys(asked) == Kuvasanelu::Kehys::Vihreä) {
            m_journey.type(model().Rivi(asked).Malli);
            m_journey.key(Qt::Key_Return);
        }
        m_journey.wait(3000);
    }
}

int DictationPlayer::clickWrongPicture()
{
    const Kuvasanelu& pictures = *window().Kuvat();
    // Wraps round at the end: with 4 pictures and number 3 asked, 0 is clicked. There must be at
    // least two pictures.
    const int wrong = (pictures.Kysyttävä_kohta() + 1) % pictures.Kuvia();
    m_journey.click(window().Kuvataulu(), window().Kuvataulu().Kuvan_alue(wrong).center());
    m_journey.wait(200);
    return wrong;
}

void solve(Journey& journey, std::type_identity<frmSanelu>)
{
    solveDictation(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmSanelu>)
{
    DictationPlayer player(journey);
    if (player.window().Kuvat()) {
        // This call lets 200 ms pass itself, so with the 2800 below the pause is the 3000 of
        // solvePictures().
        player.clickWrongPicture();
        // The next word is asked after the pause.
        journey.wait(2800);
    } else {
        journey.type("Qqqq qqqq.\n");
    }
    return true;
}

} // namespace orvi
