#pragma once

#include "exercises/dictation/window.h"
#include "support/journey.h"

namespace orvi {

/// The pupil's hand in the open dictation window. Rows count from 0.
class DictationPlayer {
public:
    /// Waits for the start, and closes the screen help if it opens.
    explicit DictationPlayer(Journey& journey);

    frmSanelu& window() const { return *m_window; }
    const Sanelu& model() const { return m_window->Harjoitus(); }
    Sanelutaulu& board() const { return m_window->Taulu(); }
    Vastauslaatikko& box(int row) const { return board().Teksti(row); }

    void clickBox(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        m_journey.click(box(row), box(row).rect().center(), button);
    }
    void clickSpeaker(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        m_journey.click(board(), board().Kaiutin(row).center(), button);
    }
    /// Writes the model into every open box. The end timer then runs.
    void solve();
    /// Clicks a picture that is not the one asked, and gives its cross a moment to show: the picture clicked.
    int clickWrongPicture();

private:
    /// Clicks each word's picture when it is asked, and types it when typing follows.
    void solvePictures(const Kuvasanelu& pictures);

    Journey& m_journey;
    frmSanelu* m_window = nullptr;
};

/// Solves the dictation that has just been opened.
inline void solveDictation(Journey& journey)
{
    DictationPlayer(journey).solve();
}

} // namespace orvi
