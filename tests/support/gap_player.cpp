#include "support/gap_player.h"

#include <QScrollBar>

namespace orvi {

namespace {

/// Longer than the word bank waits after scrolling.
constexpr int settleMs = 400;

int found(qsizetype index, const QString& what)
{
    if (index < 0)
        throw std::runtime_error("the text does not hold " + what.toStdString());
    return static_cast<int>(index);
}

/// Scrolls a position to the middle, unless it is well in view.
void reveal(TextView& view, int position)
{
    const int y = qRound(view.positionRect(position).center().y());
    const int height = view.viewport()->height();
    if (y < height / 10 || y > height * 9 / 10)
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + y - height / 2);
}

} // namespace

GapPlayer::GapPlayer(Journey& journey) : m_journey(journey)
{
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
    m_journey.act([&] { reveal(view(), position); });
    return view().positionRect(position).center().toPoint();
}

QPoint GapPlayer::characterPoint(int position)
{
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
    const int start = found(documentText(book().document()).replace('\n', ' ').indexOf(passage), passage);
    m_journey.act([&] { reveal(book(), start); });
    const auto point = [&](qsizetype position) { return book().positionRect(int(position)).center().toPoint(); };
    m_journey.drag(*book().viewport(), point(start), *book().viewport(), point(start + passage.size()));
}

void GapPlayer::solve()
{
    for (const int gap : model().Teksti().Aukkojärjestys())
        if (!model().Aukko(gap).Ratkaistu)
            solve(gap);
}

void GapPlayer::solve(int gap)
{
    const QString answer = Mallisana(model().Kohta(gap));
    const Aukkokuvaus& exercise = model().Kuvaus();
    const Aukkotyyppi kind = model().Aukko(gap).Tyyppi;
    const QPoint point = gapPoint(gap);
    if (exercise.Laatikot()) {
        dragToBox(point, Laatikon_otsikko(model().Kohta(gap).Laatikkoavain()));
    } else if (kind == Aukkotyyppi::Cloze2) {
        m_journey.wait(settleMs);
        dragLabel(answer, point);
    } else if (kind == Aukkotyyppi::Valinta1) {
        m_journey.doubleClick(page(), point);
    } else if (kind == Aukkotyyppi::Valinta2) {
        clickGap(gap);
        for (const Vaihtoehtolappu& option : m_window->Ohjain().Listat()->Laput())
            if (option.Aukko == gap && option.Vaihtoehto.Numero == 0)
                m_journey.type(option.Otsikko().left(1) + '\n');
    } else if (kind == Aukkotyyppi::Katkelmat && exercise.Kirjateksti()) {
        clickGap(gap);
        selectInBook(answer);
    } else {
        type(gap, exercise.Kirjateksti() ? answer : answer + '\n');
    }
}

} // namespace orvi
