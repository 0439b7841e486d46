#pragma once

#include "exercises/crossword/window/window.h"
#include "support/journey.h"

namespace orvi {

/// The pupil's hand in the open crossword. Cells are columns and rows from 0, words rows of the word table.
class CrosswordPlayer {
public:
    /// Closes the screen help if it has opened.
    explicit CrosswordPlayer(Journey& journey);

    frmIsoristikko& window() const { return *m_window; }
    const mIsoristikko& model() const { return m_window->Ristikko(); }
    Ristikkotaulu& board() const { return m_window->Taulu(); }

    QPoint centre(QPoint cell) const { return board().Näkymä().Ruudun_alue(cell).center(); }
    void click(QPoint cell, Qt::MouseButton button = Qt::LeftButton) { m_journey.click(board(), centre(cell), button); }

    /// Types the active word from its first letter and has it checked.
    void solveWord();
    /// Types this along the active word from its first letter and has it checked.
    void typeWord(const QString& text);
    /// Solves every word. The end timer then runs.
    void solve();

private:
    Journey& m_journey;
    frmIsoristikko* m_window = nullptr;
};

/// Solves the crossword that has just been opened.
inline void solveCrossword(Journey& journey)
{
    CrosswordPlayer(journey).solve();
}

} // namespace orvi
