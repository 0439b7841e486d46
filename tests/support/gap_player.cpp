/*
 * Plays an open gap exercise with mouse and keyboard, the way a pupil would, either rightly or
 * with one mistake. A place in the text is scrolled into view, turned into a point on the page,
 * panel or book, and handed to the journey to click or drag. Scrolling moves the text, so a point
 * is good only until another place is revealed. Which gesture answers a gap follows from the
 * exercise's description first and the gap's own kind after that.
 */
#include "support/gap_player.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>

namespace orvi {

namespace {

/// Longer than the word bank waits after scrolling.
constexpr int settleMs = 400;

// Turns the -1 that indexOf gives for missing text into an exception naming it, so that no caller
// goes on with a negative position.
int found(qsizetype index, const QString& what)
{
    if (index < 0)
        throw std::runtime_error("the text does not hold " + what.toStdString());
    return static_cast<int>(index);
}

/// Scrolls a position to the middle, unless it is well in view.
void reveal(TextView& view, int position)
{
    // Here y counts from the top of the viewport, so a place above it is negative. With a height
    // of 600, a y from 60 to 540 is left alone, while 900 adds 900 - 300 = 600 to the scroll bar
    // and brings the place to 300. The bar clamps its value, so near the ends of the text the
    // place may stay off the middle.
    const int y = qRound(view.positionRect(position).center().y());
    const int height = view.viewport()->height();
    if (y < height / 10 || y > height * 9 / 10)
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + y - height / 2);
}

} // namespace

GapPlayer::GapPlayer(Journey& journey) : m_journey(journey)
{
    // The help may come up only once events have run. If no gap window is found after that, the
    // window that is up is closed, and only then can the gap window be fetched.
    journey.wait(1);
    if (!journey.find<FrmAukko>())
        journey.act([&] { journey.window()->close(); });
    m_window = &journey.get<FrmAukko>();
}

Aukkonäkymä& GapPlayer::view() const
{
    return *static_cast<Aukkonäkymä*>(m_window->findChild<QWidget*>("TXa"));
}

Sivupaneeli& GapPlayer::panel() const
{
    return m_journey.get<Sivupaneeli>();
}

TextView& GapPlayer::book() const
{
    return m_journey.get<Kirjanäkymä>();
}

QStringList GapPlayer::labels() const
{
    QStringList texts;
    for (const Sivupaneeli::Lappu& label : panel().Laput())
        texts << label.Teksti;
    return texts;
}

QPoint GapPlayer::caretPoint(int position)
{
    // The rectangle is read after the scroll, since one read before it would tell where the place
    // used to be.
    m_journey.act([&] { reveal(view(), position); });
    return view().positionRect(position).center().toPoint();
}

QPoint GapPlayer::characterPoint(int position)
{
    // Called for its scrolling alone. The point itself comes from the character's own rectangle,
    // because a caret stands between two characters and could hit either.
    caretPoint(position);
    return view().rangeRects(position, position + 1).at(0).center().toPoint();
}

QPoint GapPlayer::gapPoint(int gap)
{
    caretPoint(model().Aukko(gap).Aukon_alku);
    return view().Hae_aukon_sijainti(gap).center().toPoint();
}

QPoint GapPlayer::wordPoint(const QString& word)
{
    // Aims at the middle of the first occurrence: a word of five letters at 20 gives the character
    // at 22.
    return characterPoint(found(text().indexOf(word), word) + static_cast<int>(word.size()) / 2);
}

QPoint GapPlayer::linkPoint(Linkkilaji kind)
{
    for (const Field& field : fields(view().document()))
        if (Linkin_laji(field) == kind)
            return characterPoint(field.start);
    throw std::runtime_error("the text has no such link");
}

QPoint GapPlayer::labelPoint(const QString& text) const
{
    // A label may carry a number, so "talo" also finds "3) talo", but not "kivitalo". The first
    // match wins.
    for (const Sivupaneeli::Lappu& label : panel().Laput())
        if (label.Teksti == text || label.Teksti.endsWith(") " + text))
            return label.Alue.center();
    throw std::runtime_error("no label reads " + text.toStdString());
}

void GapPlayer::type(int gap, const QString& text)
{
    clickGap(gap);
    m_journey.type(text);
}

void GapPlayer::selectInBook(const QString& passage)
{
    // Each line break becomes one space, so indexes still fit the document, and a passage that
    // runs over a break is found when it is written with a space.
    const int start = found(documentText(book().document()).replace('\n', ' ').indexOf(passage), passage);
    m_journey.act([&] { reveal(book(), start); });
    // Measured at each call and so after the scroll. A passage of 6 characters at 40 is dragged
    // from caret 40 to caret 46, which takes in its last character.
    const auto point = [&](qsizetype position) { return book().positionRect(int(position)).center().toPoint(); };
    m_journey.drag(*book().viewport(), point(start), *book().viewport(), point(start + passage.size()));
}

namespace {

std::optional<int> judgedGap(const Aukkoharjoitus& exercise)
{
    // Solved gaps are passed over, so the answer changes as the exercise goes on.
    for (const int gap : exercise.Teksti().Aukkojärjestys()) {
        const Aukkotyyppi kind = exercise.Aukko(gap).Tyyppi;
        if (!exercise.Aukko(gap).Ratkaistu && kind != Aukkotyyppi::Vapaa && kind != Aukkotyyppi::Katkelmat)
            return gap;
    }
    return std::nullopt;
}

} // namespace

int GapPlayer::firstJudgedGap() const
{
    if (const std::optional<int> gap = judgedGap(model()))
        return *gap;
    throw std::runtime_error("the exercise judges no open gap");
}

bool GapPlayer::hasJudgedGap() const
{
    return judgedGap(model()).has_value();
}

void GapPlayer::typeWrong(int gap, const QString& wrong)
{
    const bool book = model().Kuvaus().Kirjateksti();
    type(gap, wrong + '\n');
    // Has to stand between the Enter and the correction, which would wipe out what a test wants to
    // look at.
    m_journey.mistakeMade();
    // The wrong answer stays in the gap to be mended; the pupil selects it and writes it again.
    clickGap(gap);
    // Selects the wrong answer so that the right one replaces it instead of being added to it. In
    // a book text the right one goes in without Enter, as in solve.
    m_journey.key(Qt::Key_A, Qt::ControlModifier);
    m_journey.type(book ? Mallisana(model().Kohta(gap)) : Mallisana(model().Kohta(gap)) + '\n');
}

void GapPlayer::chooseWrong(int gap, const QString& wrong)
{
    // The options stand in the text around the gap, so the search is held to that stretch. With a
    // gap from 100 to 105, 12 characters of options before it and 9 after, it starts at 88 and
    // refuses a hit at 114 or later, where the same word would belong to other text.
    const Aukkotietue& place = model().Aukko(gap);
    const int start = place.Aukon_alku - place.Vaihtoehdot_ennen;
    const int at = found(text().indexOf(wrong, start), wrong);
    if (at >= place.Aukon_loppu + place.Vaihtoehdot_jälkeen)
        throw std::runtime_error("the gap has no option " + wrong.toStdString());
    caretPoint(at);
    m_journey.doubleClick(page(), view().rangeRects(at, at + int(wrong.size())).at(0).center().toPoint());
}

void GapPlayer::pickWrong(int gap, int position)
{
    dragToBox(characterPoint(position), Laatikon_otsikko(model().Kohta(gap).Laatikkoavain()));
}

int GapPlayer::wordOutsideGaps() const
{
    static const QRegularExpression word(R"(\w{3,})");
    const Aukkoteksti& body = model().Teksti();
    for (auto match = word.globalMatch(text(), body.Rungon_alku()); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        const auto start = int(next.capturedStart()), end = int(next.capturedEnd());
        // Zero means no gap. Both ends are asked about, as a gap may cover just a part of the
        // word. A word from 30 to 36 is tested at 31 and 36 and gives 33, well inside it.
        if (body.Hae_aukko_kohdasta(start + 1) == 0 && body.Hae_aukko_kohdasta(end) == 0)
            return start + (end - start) / 2;
    }
    throw std::runtime_error("every word of the text is a gap");
}

bool GapPlayer::tryWrong()
{
    // Asked first because firstJudgedGap throws when there is none.
    if (!hasJudgedGap())
        return false;
    tryWrong(firstJudgedGap());
    // The pupil sees the wrong mark go before going on.
    m_journey.wait(1500);
    return true;
}

void GapPlayer::tryWrong(int gap)
{
    const Tehtäväkohta& item = model().Kohta(gap);
    const QString answer = Mallisana(item);
    const Aukkotyyppi kind = model().Aukko(gap).Tyyppi;
    // The exercise's own way of answering is settled before the gap's kind is looked at, since
    // picking, sorting and placing have gestures of their own.
    if (model().Kuvaus().Poiminta()) {
        pickWrong(gap, wordOutsideGaps());
    } else if (model().Kuvaus().Luokittelu()) {
        for (const Laatikkotietue& box : window().Ohjain().Laatikosto()->Laatikkolista())
            if (box.Avain != item.Laatikkoavain())
                return dragToBox(gapPoint(gap), box.Otsikko);
    } else if (model().Kuvaus().Sijoittelu()) {
        // A mark dropped into the middle of a word that is no place of it.
        m_journey.wait(settleMs);
        dragLabel(answer, characterPoint(wordOutsideGaps()));
    } else if (kind == Aukkotyyppi::Cloze2) {
        m_journey.wait(settleMs);
        // Compared with and without a number, as in labelPoint, or "2) talo" would pass for a
        // wrong word when the answer is "talo".
        for (const Sivupaneeli::Lappu& label : panel().Laput())
            if (label.Teksti != answer && !label.Teksti.endsWith(") " + answer))
                return dragLabel(label.Teksti, gapPoint(gap));
        throw std::runtime_error("the bank has no wrong word");
    } else if (kind == Aukkotyyppi::Valinta1) {
        chooseWrong(gap, item.Vaihtoehdot.at(0).Teksti);
    } else if (kind == Aukkotyyppi::Valinta2) {
        clickGap(gap);
        // Numero 0 marks the right option, the one solve types, so another number is a wrong one.
        // The first character of its heading is the key that chooses it.
        for (const Vaihtoehtolappu& option : window().Ohjain().Listat()->Laput())
            if (option.Aukko == gap && option.Vaihtoehto.Numero != 0)
                return m_journey.type(option.Otsikko().left(1) + '\n');
    } else {
        typeWrong(gap, "qqqq");
    }
}

void GapPlayer::dragLabelToGap(const QString& text, int gap)
{
    const QPoint start = labelPoint(text);
    m_journey.press(panel(), start);
    // Moving twice Qt's drag distance makes sure the drag has begun before the gap is measured
    // below.
    m_journey.hover(panel(), start + QPoint(0, 2 * QApplication::startDragDistance()));
    const QPoint to = gapPoint(gap);
    m_journey.hover(page(), to);
    m_journey.release(page(), to);
}

void GapPlayer::solve()
{
    // Ratkaistu is read anew for each gap, so an exercise already begun can be finished.
    for (const int gap : model().Teksti().Aukkojärjestys())
        if (!model().Aukko(gap).Ratkaistu)
            solve(gap);
}

void GapPlayer::solve(int gap)
{
    const QString answer = Mallisana(model().Kohta(gap));
    const Aukkokuvaus& exercise = model().Kuvaus();
    const Aukkotyyppi kind = model().Aukko(gap).Tyyppi;
    // Brings the gap into view whichever branch follows. The word bank branch measures it again
    // after its wait.
    const QPoint point = gapPoint(gap);
    if (exercise.Laatikot()) {
        dragToBox(point, Laatikon_otsikko(model().Kohta(gap).Laatikkoavain()));
    } else if (kind == Aukkotyyppi::Cloze2) {
        m_journey.wait(settleMs);
        dragLabelToGap(answer, gap);
    } else if (kind == Aukkotyyppi::Valinta1) {
        // The right option stands in the gap itself, the wrong ones beside it.
        m_journey.doubleClick(page(), point);
    } else if (kind == Aukkotyyppi::Valinta2) {
        clickGap(gap);
        for (const Vaihtoehtolappu& option : m_window->Ohjain().Listat()->Laput())
            if (option.Aukko == gap && option.Vaihtoehto.Numero == 0)
                m_journey.type(option.Otsikko().left(1) + '\n');
    } else if (kind == Aukkotyyppi::Katkelmat && exercise.Kirjateksti()) {
        // The click makes this gap the current one before its passage is selected in the book.
        clickGap(gap);
        selectInBook(answer);
    } else {
        type(gap, exercise.Kirjateksti() ? answer : answer + '\n');
    }
}

} // namespace orvi
