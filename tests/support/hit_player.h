#pragma once

#include "programs/kielivo/hit/window.h"
#include "support/journey.h"

namespace orvi {

/// The pupil's hand in the open hit window.
class HitPlayer {
public:
    using Kind = Osumapaneeli::Laji;
    using Part = Osumapaneeli::Osa;

    /// Closes the screen help if it has opened.
    explicit HitPlayer(Journey& journey);

    frmOsuma& window() const { return *m_window; }
    const Osuma& model() const { return m_window->Harjoitus(); }
    Osumapaneeli& panel() const { return m_window->Paneeli(); }
    const Osumakohde& currentItem() const { return model().Osumapaikat()[model().Valittu_paikka().value()]; }

    bool shows(Part part) const { return !panel().Alue(part).isEmpty(); }
    QPoint centre(Part part) const { return panel().Alue(part).center(); }
    void click(Part part, Qt::MouseButton button = Qt::LeftButton) { m_journey.click(panel(), centre(part), button); }
    void drag(Part from, Part to) { m_journey.drag(panel(), centre(from), panel(), centre(to)); }

    /// Waits for the mode chooser to take clicks, and presses one of its buttons if it is there.
    void chooseMode(Kind button);
    /// Waits until the band shows the slot's picture.
    Part awaitPicture(int slot);
    /// Hits the right picture for every word in the text mode. The end timer then runs.
    void solve();
    /// Drags a word that has its picture in the band onto another picture.
    void hitWrong();

private:
    int labelWithPicture() const;
    void speedUp() { m_journey.drag(panel(), centre({Kind::Liuku}), panel(), centre({Kind::Plus})); }

    Journey& m_journey;
    frmOsuma* m_window = nullptr;
};

/// Solves the hit exercise that has just been opened.
void solveHit(Journey& journey);

} // namespace orvi
