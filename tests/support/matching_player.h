#pragma once

#include "exercises/matching/window.h"
#include "support/journey.h"

namespace orvi {

/// The pupil's hand in the open matching window. Words are named by their text, sentences by their row from 0.
class MatchingPlayer {
public:
    using Label = Yhdistelytaulu::Nimiö;

    /// Closes the screen help if it has opened.
    explicit MatchingPlayer(Journey& journey);

    frmYhdistely& window() const { return *m_window; }
    const Yhdistely& model() const { return m_window->Harjoitus(); }
    Yhdistelytaulu& board() const { return m_window->Taulu(); }

    /// The first word with this text, an open one before a solved one.
    Label word(const QString& text) const;
    static Label sentence(int row) { return {false, row}; }
    QPoint centre(Label label) const { return board().Alue(label).center(); }

    void click(Label label, Qt::MouseButton button = Qt::LeftButton)
    {
        m_journey.click(board(), centre(label), button);
    }
    void drag(Label from, Label to) { m_journey.drag(board(), centre(from), board(), centre(to)); }
    /// Drags the right word to every open sentence. The end timer then runs.
    void solve();

private:
    Journey& m_journey;
    frmYhdistely* m_window = nullptr;
};

/// Solves the matching exercise that has just been opened.
inline void solveMatching(Journey& journey)
{
    MatchingPlayer(journey).solve();
}

} // namespace orvi
