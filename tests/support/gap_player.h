#pragma once

#include "exercises/gapfill/window/gap_window.h"
#include "support/journey.h"

namespace orvi {

/// The pupil's hand in the open gap window. Gaps are named by their item number, labels by their text.
class GapPlayer {
public:
    /// Closes the screen help if it has opened.
    explicit GapPlayer(Journey& journey);

    FrmAukko& window() const { return *m_window; }
    Aukkoharjoitus& model() const { return m_window->Harjoitus(); }
    Aukkonäkymä& view() const;
    QWidget& page() const { return *view().viewport(); }
    Sivupaneeli& panel() const;
    TextView& book() const;

    QString text() const { return model().Teksti().Teksti(); }
    /// Without its filler.
    QString gapText(int gap) const { return model().Teksti().Nykyinen_teksti(gap).trimmed(); }
    QStringList labels() const;

    /// These scroll the place into view and give its point on `page()`.
    QPoint gapPoint(int gap);
    QPoint caretPoint(int position);
    QPoint characterPoint(int position);
    QPoint wordPoint(const QString& word);
    QPoint linkPoint(Linkkilaji kind);
    /// The first label that ends in this text, on `panel()`.
    QPoint labelPoint(const QString& text) const;

    void clickGap(int gap, Qt::MouseButton button = Qt::LeftButton) { m_journey.click(page(), gapPoint(gap), button); }
    /// Clicks the gap and types; "\n" is Enter.
    void type(int gap, const QString& text);
    void dragLabel(const QString& text, QPoint to) { m_journey.drag(panel(), labelPoint(text), page(), to); }
    /// Takes up the label, which takes away the last answer's mark and may move the text, and then aims at the gap.
    void dragLabelToGap(const QString& text, int gap);
    void dragToBox(QPoint from, const QString& box) { m_journey.drag(page(), from, panel(), labelPoint(box)); }
    void selectInBook(const QString& passage);

    /// The first gap in the order of the text that the program judges: no free answer or passage of an analysis.
    /// Throws where there is none.
    int firstJudgedGap() const;
    bool hasJudgedGap() const;
    /// One wrong try, as a pupil makes it, at the gap: a wrong word typed and Enter, which the pupil then selects and
    /// writes again rightly.
    void typeWrong(int gap, const QString& wrong);
    /// A wrong option of the gap's alternatives in the text double-clicked.
    void chooseWrong(int gap, const QString& wrong);
    /// A word of the text that is no answer picked into the box of the gap's word.
    void pickWrong(int gap, int position);
    /// A word of the text's body that is no gap: its position.
    int wordOutsideGaps() const;
    /// One wrong first try at the first judged gap, by the gap's kind: a wrong word typed and Enter, a wrong bank word
    /// dragged to it or a wrong word to its place, a wrong option chosen, its word dragged to a wrong box, or a word
    /// that is no answer picked. False where the teacher judges every gap, so that no answer is wrong.
    bool tryWrong();

    /// Gives every open gap its model answer. The end timer then runs, except in an analysis or a composition, which
    /// the pupil must leave.
    void solve();

private:
    void solve(int gap);
    void tryWrong(int gap);

    Journey& m_journey;
    FrmAukko* m_window = nullptr;
};

/// Solves the gap exercise that has just been opened.
inline void solveGapExercise(Journey& journey)
{
    GapPlayer(journey).solve();
}

/// Gives the gap exercise that has just been opened one wrong first try; false where it has no wrong answer.
inline bool tryWrongInGapExercise(Journey& journey)
{
    return GapPlayer(journey).tryWrong();
}

} // namespace orvi
