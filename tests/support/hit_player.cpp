/*
 * Plays the hit exercise by dragging words onto the pictures in the panel's band. The constructor
 * clears the way to the window and chooseMode picks the mode, after which solve or hitWrong speeds
 * up the band and drags. Pictures come with time, so the model and the panel are asked again after
 * each wait.
 */
#include "support/hit_player.h"
#include "support/players.h"

namespace orvi {

HitPlayer::HitPlayer(Journey& journey) : m_journey(journey)
{
    journey.wait(1);
    if (!journey.find<frmOsuma>())
        journey.act([&journey] { journey.window()->close(); });
    m_window = &journey.get<frmOsuma>();
}

void HitPlayer::chooseMode(Kind button)
{
    m_journey.wait(500);
    if (shows({button}))
        click({button});
}

HitPlayer::Part HitPlayer::awaitPicture(int slot)
{
    // The rounds are bounded, so a picture that stays away fails the test instead of hanging it.
    for (int round = 0; round < 200; ++round) {
        for (int picture = 0; picture < sizeOf(model().Kuvat()); ++picture) {
            if (model().Kuvat()[picture].Paikka == slot && shows({Kind::Kuva, picture}))
                return {Kind::Kuva, picture};
        }
        m_journey.wait(100);
    }
    throw std::runtime_error("the picture never came");
}

int HitPlayer::labelWithPicture() const
{
    // Vaihdettava, when set, takes the place of Paikka: a picture with 4 and 7 matches the word of
    // slot 7. A word without a slot matches nothing, so callers may dereference the result's slot.
    for (int label = 0; label < sizeOf(model().Tekstit()); ++label) {
        for (const Osuma::Kuva& picture : model().Kuvat()) {
            if (model().Tekstit()[label] == picture.Vaihdettava.value_or(picture.Paikka))
                return label;
        }
    }
    throw std::runtime_error("no word has a picture");
}

void HitPlayer::hitWrong()
{
    speedUp();
    const int label = labelWithPicture();
    const int sought = *model().Tekstit()[label];
    for (int round = 0; round < 200; ++round) {
        for (int picture = 0; picture < sizeOf(model().Kuvat()); ++picture) {
            const Osuma::Kuva& shown = model().Kuvat()[picture];
            // Both slots must differ, or the hit could count as right.
            if (shown.Paikka != sought && shown.Vaihdettava.value_or(shown.Paikka) != sought &&
                shows({Kind::Kuva, picture}))
                return drag({Kind::Teksti, label}, {Kind::Kuva, picture});
        }
        m_journey.wait(100);
    }
    throw std::runtime_error("no other picture came");
}

void HitPlayer::solve()
{
    speedUp();
    // The count is taken once, and each round makes one hit.
    for (int left = model().Osumapaikkojen_määrä() - model().Ratkaistut(); left > 0; --left) {
        const int label = labelWithPicture();
        drag({Kind::Teksti, label}, awaitPicture(*model().Tekstit()[label]));
    }
}

void solveHit(Journey& journey)
{
    HitPlayer player(journey);
    player.chooseMode(HitPlayer::Kind::Tekstityyppi);
    player.solve();
}

void solve(Journey& journey, std::type_identity<frmOsuma>)
{
    solveHit(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmOsuma>)
{
    HitPlayer player(journey);
    player.chooseMode(HitPlayer::Kind::Tekstityyppi);
    player.hitWrong();
    return true;
}

} // namespace orvi
