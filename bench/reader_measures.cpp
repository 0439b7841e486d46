/*
 * Measures how long the reader's window takes to open sections, search the whole book, rescale and
 * grow. The offscreen measures drive a Kirjaikkuna through its driver: they set up the state
 * untimed, time just the act, then check that the window reached the expected state before the
 * sample counts. The measure on a real display cannot ask the other process where its controls
 * stand. It therefore rehearses in an offscreen window first, notes the points in global
 * coordinates, and clicks those points through RealDisplay. Failed checks throw, so a click that
 * missed never passes for a quick one.
 */
#include "framework/common/reader_channel.h"
#include "measures.h"
#include "platform/richtext/fields.h"
#include "reader/content/book.h"
#include "reader/navigation/book_text.h"
#include "reader/services/packages.h"
#include "reader/text/links.h"
#include "reader/text/section_view.h"
#include "real_display.h"
#include "support/book_window.h"
#include "support/desktop_pupil.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// The reader's own window offscreen, with its navigation panel, as a plain start of the grammar book opens it.

namespace orvi {
namespace {

constexpr int samples = 21;

/// The book's sections in the order of its table.
QStringList sections(const Kirjaikkuna& book)
{
    QStringList numbers;
    const Aiheindeksi& table = book.ikkuna->Kirja().Pykälät();
    // The table counts from 1 up to and including Määrä(), while the returned list counts from 0:
    // entry 1 of the table becomes numbers[0].
    for (int i = 1; i <= table.Määrä(); ++i)
        numbers << table[i].Avain;
    return numbers;
}

/// Opens another section than `number` first, so that each sample opens one anew.
void openElsewhere(Kirjaikkuna& book, const QStringList& numbers, const QString& number)
{
    // Takes the next section, and the first one after the last: with ten sections, index 9 gives
    // (9 + 1) % 10 = 0. The list must hold at least two sections, or the "other" one would be the
    // same.
    const QString& other = numbers.at((numbers.indexOf(number) + 1) % numbers.size());
    book.driver.act([&] { book.ikkuna->Avaa_pykälä(other); });
}

// Finds the row whose user data is "key" followed by the section number, walking the tree at all
// its levels. Gives null when no row matches, so the caller must test it.
QTreeWidgetItem* contentsRow(QTreeWidget& tree, const QString& number)
{
    for (QTreeWidgetItemIterator i(&tree); *i; ++i)
        if ((*i)->data(0, Qt::UserRole).toString() == "key" + number)
            return *i;
    return nullptr;
}

double openFromTree(Kirjaikkuna& book)
{
    const QStringList numbers = sections(book);
    book.navigointi->Näytä(true);
    book.navigointi->Aktivoi_sivu(int(Paneelin_sivu::Sisällys));
    QTreeWidget& tree = book.navigointi->Puu(Paneelin_sivu::Sisällys);
    // A row under a closed parent has no rectangle to click, so all are opened before the first
    // sample.
    tree.expandAll();
    int next = 0;
    return median(samples, [&] {
        // The increment comes first, so sampling starts at index 1 and wraps round when there are
        // more samples than sections.
        const QString& number = numbers.at(++next % numbers.size());
        openElsewhere(book, numbers, number);
        QTreeWidgetItem* row = contentsRow(tree, number);
        if (!row)
            throw std::runtime_error("no row for " + number.toStdString());
        // The rectangle below is in the viewport's coordinates and depends on the scroll position,
        // so the scrolling must come first. Neither step is within the timed part.
        tree.scrollToItem(row);
        const QPoint point = tree.visualItemRect(row).center();
        const double time = milliseconds([&] { book.driver.click(*tree.viewport(), point); });
        // Without this check a click that hit no row would return at once and pull the median
        // down.
        if (book.Avoin() != number)
            throw std::runtime_error("the tree did not open " + number.toStdString());
        return time;
    });
}

/// A section's links to other whole sections, and where each is on the screen once the section is open.
struct SectionLink {
    // Just the two section numbers are kept. openFromLink looks up the field and its place again
    // for each sample, because a place holds only while that section is open and laid out.
    QString from;
    QString to;
};

// Opens each section in turn and reads the fields of the document it shows. It therefore leaves
// the last section open, and its cost falls outside the timed samples.
std::vector<SectionLink> sectionLinks(Kirjaikkuna& book)
{
    std::vector<SectionLink> links;
    for (const QString& number : sections(book)) {
        book.driver.act([&] { book.ikkuna->Avaa_pykälä(number); });
        for (const Field& field : fields(book.Teksti().document())) {
            const Linkki link = Luokittele_linkki(field.kind, field.data);
            // A link back to its own section would open nothing new, and one whose target has no
            // index in the book's table could not be opened. Both are passed over.
            if (link.laji == Linkki::Laji::Pykälä && link.Pykälä != number &&
                book.ikkuna->Kirja().Anna_pykälän_indeksi(link.Pykälä) > 0) {
                links.push_back({number, link.Pykälä});
                // One link for each section is enough; the first that fits is taken.
                break;
            }
        }
    }
    return links;
}

double openFromLink(Kirjaikkuna& book)
{
    const std::vector<SectionLink> links = sectionLinks(book);
    if (links.empty())
        throw std::runtime_error("the book has no link to a section");
    int next = 0;
    return median(samples, [&] {
        const SectionLink& link = links[++next % links.size()];
        book.driver.act([&] { book.ikkuna->Avaa_pykälä(link.from); });
        Pykälänäkymä& text = book.Teksti();
        const std::vector<Field> all = fields(text.document());
        // Finds the same field that sectionLinks chose, since that was the first in this section
        // leading to `to`. This relies on the section giving the same fields each time it is
        // opened.
        const auto field = std::ranges::find_if(all, [&](const Field& f) {
            const Linkki l = Luokittele_linkki(f.kind, f.data);
            return l.laji == Linkki::Laji::Pykälä && l.Pykälä == link.to;
        });
        // Scrolled into view, then clicked in the middle of its first character.
        book.driver.act([&] { text.ensureVisible(field->start + 1); });
        // The left edges of two neighbouring positions bound the first character: edges at 100 and
        // 108 give a click at x = 104. They are read after the scrolling, which moves them.
        const QRectF first = text.positionRect(field->start);
        const QRectF second = text.positionRect(field->start + 1);
        const QPoint point((first.left() + second.left()) / 2, first.center().y());
        const double time = milliseconds([&] { book.driver.click(*text.viewport(), point); });
        if (book.Avoin() != link.to)
            throw std::runtime_error("the link in " + link.from.toStdString() + " did not open " +
                                     link.to.toStdString());
        return time;
    });
}

/// The workbook's command goes through the reader's own channel, encoded as a workbook sends it.
double openFromCommand(Kirjaikkuna& book)
{
    const QStringList numbers = sections(book);
    const QTemporaryDir folder;
    const QString channel = Oppikirjan_kanava(folder.path(), "bench", "Maija");
    Komentokuuntelija listener(channel);
    // Hands each command that arrives to the window, so the timed path runs from the socket
    // through the listener to the section.
    const Connection commands =
        listener.Komento_saapui.connect([&](const QString& command) { book.ikkuna->Vastaanota_komento(command); });
    LocalConnection workbook;
    if (!workbook.connectTo(channel))
        throw std::runtime_error("no channel");
    int next = 0;
    return median(samples, [&] {
        const QString& number = numbers.at(++next % numbers.size());
        openElsewhere(book, numbers, number);
        const double time = milliseconds([&] {
            book.driver.act([&] { workbook.write(Koodaa_oppikirjakomento("open=" + number)); });
            // Writing just puts the command on the channel; the listener gets it when events run.
            // The loop turns them until the section is open, and so needs no check afterwards as
            // the click measures do.
            while (book.Avoin() != number)
                book.driver.wait(0);
        });
        return time;
    });
}

/// A book of this many sections, the real book's sections over again as far as it takes.
Koko_kirja longer(const Koko_kirja& book, int sections)
{
    // Text and section bounds are built together, because each part finds its text by position.
    // The source must have at least one section. Fewer sections than the book has gives just its
    // first ones.
    Koko_kirja result;
    for (int i = 0; i < sections; ++i) {
        Hakuindeksin_osa part = book.Osat[i % book.Osat.size()];
        // Loppu is the last character's own position, hence the + 1: a part from 10 to 14 has five
        // characters. Appended to a text of 100 characters it runs from 100 to 104, which is why
        // Alku is read before the append and Loppu after it.
        const QString text = book.Teksti.mid(part.Alku, part.Loppu - part.Alku + 1);
        part.Alku = qint32(result.Teksti.size());
        result.Teksti += text;
        part.Loppu = qint32(result.Teksti.size()) - 1;
        result.Osat.push_back(part);
    }
    return result;
}

// Times a search from the button's click until the panel says that it has ended. The panel
// searches whatever book Aseta_koko_kirja last gave it, so the caller sets that first.
double searchWholeBook(Kirjaikkuna& book, const QString& words)
{
    frmNavigointi& panel = *book.navigointi;
    panel.Näytä(true);
    panel.Aktivoi_sivu(int(Paneelin_sivu::Etsi));
    panel.Valitse_laajuus(true);
    panel.Hakulaatikko().setText(words);
    return median(9, [&] {
        const double time = milliseconds([&] {
            book.driver.act([&] { panel.Btn_Etsi_Click(); });
            while (panel.Haku_käynnissä()) // its steps run between the window's events
                book.driver.act([] {});
        });
        // A search that found nothing would do less work than the one to be measured, so at least
        // one hit is required.
        if (panel.Haku_käynnissä() || panel.Puu(Paneelin_sivu::Etsi).topLevelItemCount() == 0)
            throw std::runtime_error("the search did not end with hits");
        return time;
    });
}

/// Notes the moment that the search tree is first painted with a row in it.
class FirstRowsPainted : public QObject {
public:
    // Both references are kept, so the tree and the clock must outlive this object.
    FirstRowsPainted(const QTreeWidget& tree, const QElapsedTimer& clock) : m_tree(tree), m_clock(clock) {}
    // Empty until such a paint comes, and set once: later paints, as more hits arrive, leave it
    // alone.
    std::optional<double> milliseconds;

protected:
    // The filter sees the paint event before the tree handles it, so the time is that at which the
    // painting begins. Passing on the base class's answer lets the event through to the tree.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !milliseconds && m_tree.topLevelItemCount() > 0)
            milliseconds = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
        return QObject::eventFilter(watched, event);
    }

private:
    const QTreeWidget& m_tree;
    const QElapsedTimer& m_clock;
};

/// A search of many hits: the time from the click to its first hits painted, and to its end.
std::pair<double, double> searchWithManyHits(Kirjaikkuna& book, const QString& words)
{
    frmNavigointi& panel = *book.navigointi;
    panel.Näytä(true);
    panel.Aktivoi_sivu(int(Paneelin_sivu::Etsi));
    panel.Valitse_laajuus(true);
    panel.Hakulaatikko().setText(words);
    QTreeWidget& tree = panel.Puu(Paneelin_sivu::Etsi);
    std::vector<double> firsts, wholes;
    for (int i = 0; i < repeats(5); ++i) {
        QElapsedTimer clock;
        FirstRowsPainted painted(tree, clock);
        // A scrolling view paints in its viewport, so the paint events are to be caught there and
        // not on the tree itself.
        tree.viewport()->installEventFilter(&painted);
        clock.start();
        book.driver.act([&] { panel.Btn_Etsi_Click(); });
        while (panel.Haku_käynnissä())
            book.driver.act([] {});
        wholes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        // Taken off before the check that may throw and before the filter goes out of scope at the
        // end of the round.
        tree.viewport()->removeEventFilter(&painted);
        if (panel.Haku_käynnissä() || !painted.milliseconds)
            throw std::runtime_error("the search did not end with its hits painted");
        firsts.push_back(*painted.milliseconds);
    }
    std::ranges::sort(firsts);
    std::ranges::sort(wholes);
    // The middle of each sorted list: with five rounds, index 2. The lists are sorted apart, so
    // the two medians may come from different rounds.
    return {firsts[firsts.size() / 2], wholes[wholes.size() / 2]};
}

} // namespace

// The three ways of opening share one window. The order does not matter to them, as each sample
// first opens another section, whatever the measure before left open.
void measureReaderOpening()
{
    Kirjaikkuna book("suomi");
    report("Lukumo: a section opened from the contents tree", openFromTree(book), 30, "ms");
    report("Lukumo: a section opened from a link", openFromLink(book), 30, "ms");
    report("Lukumo: a section opened by a workbook's \"open=\"", openFromCommand(book), 60, "ms",
           "command sent to the section painted");
}

void measureReaderSearch()
{
    Kirjaikkuna book("suomi");
    const std::optional<Koko_kirja> whole = Lue_koko_kirja(book.paketit, book.ikkuna->Kirja().Pykälät());
    if (!whole)
        throw std::runtime_error("no whole book");
    const QString words = "verbi";
    std::map<int, double> times;
    for (const int sections : {60, 240, 960}) {
        // Gives the panel a book of the wanted length in place of the real one, so the same window
        // serves all three sizes.
        book.navigointi->Aseta_koko_kirja(longer(*whole, sections));
        times[sections] = searchWholeBook(book, words);
    }
    report("Lukumo: a search of the whole book, 60 sections", times[60], 20, "ms",
           QString("\"%1\"; the book of %2 sections repeated; 240 sections %3 ms, 960 sections %4 ms")
               .arg(words)
               .arg(whole->Osat.size())
               .arg(times[240], 0, 'f', 1)
               .arg(times[960], 0, 'f', 1));
    // Four times the sections should take about four times as long: 50 ms for 240 and 200 ms for
    // 960 give 4. Quadratic growth would give about 16.
    report("The same, 960 sections against 240", times[960] / times[240], 4.4, "×", "linear is 4");

    const QString many = "a";
    book.navigointi->Aseta_koko_kirja(*whole);
    const auto [first, all] = searchWithManyHits(book, many);
    // Read before the longer book is searched, while the tree still holds the hits of the real
    // one.
    const int hits = book.navigointi->Puu(Paneelin_sivu::Etsi).topLevelItemCount();
    // Sixteen times the real book: one of 70 sections would give 1120. If the first hits had to
    // wait for the whole search, this would show it.
    const int longBook = 16 * int(whole->Osat.size());
    book.navigointi->Aseta_koko_kirja(longer(*whole, longBook));
    const auto [firstLong, allLong] = searchWithManyHits(book, many);
    // Each arg call fills the lowest marker left, so their order must follow the numbers in the
    // text.
    report("Lukumo: a search of many hits, its first hits painted", std::max(first, firstLong), 16.7, "ms",
           QString("\"%1\", the slower of the book (%2 ms, %3 ms to the end, hits in %4 sections) and of %5 sections "
                   "(%6 ms, %7 ms to the end)")
               .arg(many)
               .arg(first, 0, 'f', 1)
               .arg(qRound(all))
               .arg(hits)
               .arg(longBook)
               .arg(firstLong, 0, 'f', 1)
               .arg(qRound(allLong)));
}

void measureReaderRescale()
{
    Kirjaikkuna book("suomi");
    book.driver.act([&] { book.ikkuna->Avaa_pykälä("2.1"); });
    // The window opens maximized, and a maximized window has no resize arrow to drag.
    book.driver.click(*book.ikkuna->Kontrolli("Pic_Maximize"));
    if (book.ikkuna->isMaximized())
        throw std::runtime_error("still maximized");
    QWidget* arrow = book.ikkuna->Kontrolli("Pic_KokoNuoli");
    if (!arrow || !arrow->isVisible())
        throw std::runtime_error("no resize arrow");
    // In the arrow's own coordinates, so it stays the middle of the arrow after each rescale has
    // moved it.
    const QPoint grip = arrow->rect().center();
    int step = 0;
    double moves = 0;
    // Returns the time of the release alone. The moves are timed separately, and `moves` adds up
    // the mean step of each drag for the remark.
    const double release = median(samples, [&] {
        // Smaller and larger by turns, as a pupil tries sizes.
        const QPoint by = ++step % 2 ? QPoint(-120, -90) : QPoint(120, 90);
        book.driver.press(*arrow, grip);
        const int count = 10;
        double moved = 0;
        // Goes to the target in ten even steps: for (-120, -90) the first is (-12, -9) and the
        // last the whole way.
        for (int i = 1; i <= count; ++i)
            moved += milliseconds([&] { book.driver.hover(*arrow, grip + by * i / count); });
        moves += moved / count;
        // Read after the moves and before the release, so the check below proves that the release
        // itself changed the size.
        const QSize before = book.ikkuna->size();
        const double time = milliseconds([&] { book.driver.release(*arrow, grip + by); });
        if (book.ikkuna->size() == before)
            throw std::runtime_error("the window kept its size");
        return time;
    });
    report("Lukumo: a rescale by dragging, the window laid out and painted", release, 16, "ms",
           QString("each step of the outline %1 ms").arg(moves / samples, 0, 'f', 2));
}

void measureReaderGrowth()
{
    Kirjaikkuna book("suomi");
    const QStringList numbers = sections(book);
    // The index wraps, so a book with fewer sections than the count is gone through again from its
    // start.
    reportGrowth("Lukumo: growth over 200 sections opened", "sections", 200, 200,
                 [&](int i) { book.driver.act([&] { book.ikkuna->Avaa_pykälä(numbers.at(i % numbers.size())); }); });
}

} // namespace orvi

namespace orvi {
namespace {

// Global coordinates, because the points are clicked on another display where these widgets do not
// exist.
QPoint centre(const QWidget& widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

/// Where the reader's controls and contents rows stand on a screen of this size, from the same window offscreen.
struct ReaderPlaces {
    QStringList sections;
    QPoint panelButton;
    /// Contents rows that the panel shows as it opens, and the section each opens.
    std::vector<std::pair<QPoint, QString>> rows;
    // Where the maximize button stands while the window is maximized; clicking it there restores
    // the window.
    QPoint restore;
    QPoint arrow; ///< of the window restored to the whole screen
};

// Goes through the same steps as the real run and in the same order: panel opened, panel closed,
// window restored. Each place is read in the state in which it will be clicked.
ReaderPlaces rehearseReader()
{
    ReaderPlaces places;
    Kirjaikkuna book("suomi");
    places.sections = sections(book);
    QWidget* button = book.ikkuna->Kontrolli("Pic_NaviB_Keski");
    places.panelButton = centre(*button);
    book.driver.click(*button);
    if (!book.navigointi->isVisible())
        throw std::runtime_error("the panel button shows no panel");
    QTreeWidget& tree = book.navigointi->Puu(Paneelin_sivu::Sisällys);
    for (QTreeWidgetItemIterator i(&tree); *i; ++i) {
        const QString key = (*i)->data(0, Qt::UserRole).toString();
        const QRect row = tree.visualItemRect(*i);
        // Keeps rows that lead to a section and lie wholly in view, since the real run clicks
        // without scrolling. The key "key2.1" gives "2.1" once its first three characters are
        // dropped.
        if (key.startsWith("key") && places.sections.contains(key.mid(3)) && !row.isEmpty() &&
            tree.viewport()->rect().contains(row))
            places.rows.emplace_back(tree.viewport()->mapToGlobal(row.center()), key.mid(3));
    }
    // With two rows or more, neighbouring samples open different sections and the screen has
    // something to change.
    if (places.rows.size() < 2)
        throw std::runtime_error("the panel opens with fewer than two sections to click");
    book.driver.click(*button);
    QWidget* maximize = book.ikkuna->Kontrolli("Pic_Maximize");
    // Noted before the click, which may move the button along with the window's edge.
    places.restore = centre(*maximize);
    book.driver.click(*maximize);
    // Fills the screen from its corner, so that the arrow's place below is that of a window as
    // large as the screen.
    book.driver.act([&] { book.ikkuna->setGeometry(QRect(QPoint(), book.ikkuna->screen()->size())); });
    places.arrow = centre(*book.ikkuna->Kontrolli("Pic_KokoNuoli"));
    return places;
}

// Searches the desktop's folders for the reader's socket by the start of its name. QDir::System is
// needed because Qt counts sockets among system files and would otherwise leave them out.
QString readerChannel(const Desktop& desktop)
{
    const QString home = QDir(desktop.dataPath({})).absoluteFilePath("..");
    for (QDirIterator file(home, QDir::System | QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        if (const QString path = file.next(); QFileInfo(path).fileName().startsWith("orvi-lukumo-suomi-"))
            return path;
    throw std::runtime_error("no channel of the reader's");
}

} // namespace

void measureReaderOnDisplay()
{
    const ReaderPlaces places = rehearseReader();
    const Desktop desktop({1280, 1024});
    RealDisplay screen(desktop);
    // The click of a bare window is measured on the same display before the reader starts, so the
    // remark shows how much of each time belongs to the display and Qt.
    const double bare = bareWindowClick(desktop, screen);
    const auto program = desktop.start(DesktopPupil::programPath("lukumo"), {readerCommandLine});
    desktop.await("Lukumo");
    const QString remark = QString("a bare Qt window's click %1 ms").arg(bare, 0, 'f', 1);

    LocalConnection workbook;
    Desktop::waitUntil([&] { return workbook.connectTo(readerChannel(desktop)); }, "the reader's channel");
    // Shared by all three measures and never set back; each takes its own remainder of it.
    int next = 0;
    const double command = median(samples, [&] {
        const QString& number = places.sections.at(++next % places.sections.size());
        return screen.timeToFrame([&] { workbook.write(Koodaa_oppikirjakomento("open=" + number)); });
    });

    // Not timed. The first sample waits for a still screen before it clicks, so the panel has been
    // drawn by then.
    screen.click(places.panelButton);
    const double tree = median(samples, [&] {
        return screen.timeToFrame([&] { screen.click(places.rows[++next % places.rows.size()].first); });
    });
    // The result is dropped; timeToFrame is used here to wait until the panel's closing has been
    // drawn.
    screen.timeToFrame([&] { screen.click(places.panelButton); });

    screen.timeToFrame([&] { screen.click(places.restore); });
    QPoint grip = places.arrow;
    const double rescale = median(samples, [&] {
        // Smaller and larger by turns, as a pupil tries sizes.
        const QPoint by = ++next % 2 ? QPoint(-120, -90) : QPoint(120, 90);
        screen.move(grip);
        screen.press();
        for (int i = 1; i <= 10; ++i)
            screen.move(grip + by * i / 10);
        // Screen coordinates do not follow the arrow as widget coordinates do, so the grip moves
        // with the window's corner: from (1200, 900) to (1080, 810), and back on the next drag.
        grip += by;
        // Waits for a still screen before the release, so drawing caused by the moves is not
        // counted.
        return screen.timeToFrame([&] { screen.release(); });
    });
    report("Lukumo, real display: a section opened from the contents tree", tree, 30, "ms", remark);
    report("Lukumo, real display: a section opened by a workbook's \"open=\"", command, 60, "ms", remark);
    report("Lukumo, real display: a rescale by dragging, from the release", rescale, 16, "ms", remark);
}

} // namespace orvi
