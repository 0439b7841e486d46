#include "framework/toolbar/bar_window.h"
#include "measures.h"
#include "platform/base/files.h"
#include "platform/ui/units.h"
#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/menu/word_test_page.h"
#include "real_display.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"
#include "support/desktop_pupil.h"
#include "support/patience.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <filesystem>
#include <unordered_set>

#include <malloc.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace orvi {
namespace {

constexpr int gapExercise = 1;

QString bareWindow()
{
    return QCoreApplication::applicationDirPath() + "/bare-window";
}

/// Milliseconds from the start of the program until the display shows its nth window.
double timeToWindow(const Desktop& desktop, const QString& program, int nth, const QStringList& arguments)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> display(
        xcb_connect(desktop.display().toLatin1(), nullptr), xcb_disconnect);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display.get())).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(display.get(),
                      xcb_change_window_attributes_checked(display.get(), root, XCB_CW_EVENT_MASK, &events));

    Desktop::Program process;
    return milliseconds([&] {
        process = desktop.start(program, arguments);
        for (int shown = 0; shown < nth;) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(display.get()),
                                                                                   std::free);
            if (!event)
                throw std::runtime_error("the display has gone");
            shown += event->response_type == XCB_MAP_NOTIFY;
        }
    });
}

QStringList processStatistics(qint64 pid, const QString& file)
{
    return QString(readFile(QString("/proc/%1/%2").arg(pid).arg(file))).split(u' ');
}

double idlePercent(qint64 pid)
{
    const int seconds = repeats(5);
    const auto ticks = [pid] {
        const QStringList fields = processStatistics(pid, "stat");
        return fields.at(13).toDouble() + fields.at(14).toDouble();
    };
    QThread::sleep(1);
    const double before = ticks();
    QThread::sleep(seconds);
    return 100 * (ticks() - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
}

/// What the process's own allocations hold. Its resident size also counts the freed blocks that the allocator keeps for
/// later, and those depend on all that the process did before, the earlier measures included, and swing by several
/// megabytes from one round to the next.
double heapInUseMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

} // namespace

void reportGrowth(const QString& measure, const QString& what, int filling, int round,
                  const std::function<void(int)>& step)
{
    double resident = 0;
    const auto peakOver = [&](int count) {
        double peak = 0;
        for (int i = 0; i < count; ++i) {
            step(i);
            peak = std::max(peak, heapInUseMegabytes());
            resident = std::max(resident, residentMegabytes(QCoreApplication::applicationPid()));
        }
        return peak;
    };
    const int first = qRound(peakOver(repeats(filling)));
    const double warm = peakOver(repeats(round));
    const double later = peakOver(repeats(round));
    report(measure, later - warm, 1, "MB",
           QString("peaks in use: %1 MB in the first %2 %3, then %4 and %5 MB; %6 MB resident at most")
               .arg(first)
               .arg(repeats(filling))
               .arg(what)
               .arg(qRound(warm))
               .arg(qRound(later))
               .arg(qRound(resident)));
}

double residentMegabytes(qint64 pid)
{
    return processStatistics(pid, "statm").at(1).toDouble() * getpagesize() / (1 << 20);
}

/// The memory that some processes hold together, each page in memory counted once: the libraries that the workbook
/// and its reader both map lie in memory once, as does the window buffer they share with the display. Where the
/// system does not tell which page lies where (only a privileged reader is told), their resident sizes are summed.
double residentTogetherMegabytes(const std::vector<qint64>& pids)
{
    std::unordered_set<std::uint64_t> frames;
    bool told = true;
    for (const qint64 pid : pids) {
        QFile pagemap(QString("/proc/%1/pagemap").arg(pid));
        if (!pagemap.open(QIODevice::ReadOnly))
            throw std::runtime_error("no page map of process " + std::to_string(pid));
        const QStringList maps = QString(readFile(QString("/proc/%1/maps").arg(pid))).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : maps) {
            const QStringList range = line.section(u' ', 0, 0).split(u'-');
            const std::uint64_t from = range.at(0).toULongLong(nullptr, 16) / getpagesize();
            const std::uint64_t to = range.at(1).toULongLong(nullptr, 16) / getpagesize();
            if (line.endsWith("[vsyscall]") || !pagemap.seek(qint64(from * sizeof(std::uint64_t))))
                continue;
            std::vector<std::uint64_t> entries(to - from);
            const qint64 bytes = qint64(entries.size() * sizeof(std::uint64_t));
            if (pagemap.read(reinterpret_cast<char*>(entries.data()), bytes) != bytes)
                continue;
            for (const std::uint64_t entry : entries) {
                constexpr std::uint64_t present = std::uint64_t{1} << 63;
                constexpr std::uint64_t frame = (std::uint64_t{1} << 55) - 1;
                if (!(entry & present))
                    continue;
                told = told && (entry & frame) != 0;
                frames.insert(entry & frame);
            }
        }
    }
    if (!told) {
        double sum = 0;
        for (const qint64 pid : pids)
            sum += residentMegabytes(pid);
        return sum;
    }
    return double(frames.size()) * getpagesize() / (1 << 20);
}

void measureStart()
{
    struct Start {
        QString measure;
        QString program;
        int nth;
        QStringList arguments;
        double budget;
        std::vector<double> ms, ratios;
    };
    std::vector<Start> starts{
        {"Start to the first window", DesktopPupil::programPath(), 1, {}, 1.5},
        {"Start to the sign-in form", DesktopPupil::programPath(), 2, {}, 1.3},
        {"Mettiset: start to the first window", DesktopPupil::programPath("mettiset"), 1, {}, 1.2},
        {"Mettiset: start to the sign-in form", DesktopPupil::programPath("mettiset"), 2, {}, 1.3},
        {"Lukumo: start to the first window", DesktopPupil::programPath("lukumo"), 1, {"kieli=suomi"}, 1.2},
        {"Lukumo: start to the book, as a workbook starts it",
         DesktopPupil::programPath("lukumo"),
         1,
         {readerCommandLine},
         1.5},
    };
    // Round by round, each beside a bare window started just before it, so that a machine that grows busier or
    // quieter during the run moves both alike.
    const Desktop desktop({1280, 1024});
    std::vector<double> bare;
    for (int round = 0; round < repeats(21); ++round)
        for (Start& start : starts) {
            bare.push_back(timeToWindow(desktop, bareWindow(), 1, {}));
            start.ms.push_back(timeToWindow(desktop, start.program, start.nth, start.arguments));
            start.ratios.push_back(start.ms.back() / bare.back());
        }
    const auto middle = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    for (const Start& start : starts)
        report(start.measure, middle(start.ratios), start.budget, "×",
               QString("%1 ms; a bare Qt window %2 ms").arg(qRound(middle(start.ms))).arg(qRound(middle(bare))));
}

double bareWindowClick(const Desktop& desktop, RealDisplay& screen)
{
    QThread::sleep(1); // a window that comes up at once after the window manager may never get the keyboard
    const auto program = desktop.start(bareWindow());
    desktop.await("Bare window");
    return median(11, [&] { return screen.timeToFrame([&] { screen.click({640, 512}); }); });
}

/// The display's share of a hover: a bare window that lights a patch of a button's size under the pointer.
double bareWindowHover(const Desktop& desktop, RealDisplay& screen)
{
    QThread::sleep(1);
    const auto program = desktop.start(bareWindow());
    desktop.await("Bare window");
    int next = 0;
    return median(101, [&] { return screen.timeToFrame([&] { screen.move({400 + 200 * (next++ % 3), 512}); }); });
}

constexpr unsigned returnKey = 0xff0d; // X keysyms
constexpr unsigned escapeKey = 0xff1b;

/// The display's and its window manager's share of an opening: a bare window opens a new one of the screen's size,
/// as a workbook opens an exercise, from the key to the new window's frame.
double bareWindowOpening(const Desktop& desktop, RealDisplay& screen)
{
    QThread::sleep(1);
    const auto program = desktop.start(bareWindow());
    desktop.awaitTyping("Bare window");
    return median(7, [&] {
        const double time = screen.timeToFrame([&] { screen.key(returnKey); });
        desktop.awaitTyping("New window");
        screen.key(escapeKey);
        desktop.awaitGone("New window");
        desktop.awaitTyping("Bare window");
        return time;
    });
}

/// What a bare window holds, settled for a second.
double bareResidentMegabytes(const Desktop& desktop)
{
    const auto program = desktop.start(bareWindow());
    desktop.await("Bare window");
    QThread::sleep(1);
    return residentMegabytes(program->processId());
}

/// The one reader that the workbook has started beside it.
qint64 theReader(const Desktop& desktop)
{
    const QList<qint64> readers = desktop.processIds("lukumo");
    if (readers.size() != 1)
        throw std::runtime_error("not one reader beside the workbook");
    return readers.front();
}

void measureMemoryAndIdling()
{
    const DesktopPupil pupil;
    const double bare = bareResidentMegabytes(pupil.desktop);
    const auto program = pupil.start();
    pupil.signIn(true);
    report("Processor use, idle in the menu", idlePercent(program->processId()), 1, "%");
    pupil.openExercise(gapExercise);
    report("Processor use, idle in a gap exercise", idlePercent(program->processId()), 1, "%");
    // The main menu starts the reader hidden, and it waits beside the workbook from then on.
    const qint64 reader = theReader(pupil.desktop);
    const double used = residentTogetherMegabytes({program->processId(), reader});
    // Each program's own share: the workbook's 1.7 and the hidden reader's 1.5, less than the shown book's 1.7.
    report(
        "Resident memory in an exercise, with the hidden reader", used / bare, 3.2, "×",
        QString("%1 MB, each page once; the workbook %2 MB and the reader %3 MB each by itself; a bare Qt window %4 MB")
            .arg(qRound(used))
            .arg(qRound(residentMegabytes(program->processId())))
            .arg(qRound(residentMegabytes(reader)))
            .arg(qRound(bare)));
}

/// Two dozen exercises of the course's kinds in a row, each opened and left as a pupil does, then the book opened and
/// closed: the workbook's and its reader's memory at the lesson's end, against a bare window's.
void measureLesson()
{
    std::vector<int> kinds;
    {
        Journey journey;
        journey.signIn();
        for (const MenuExercise& exercise : oneOfEachKind(journey))
            kinds.push_back(exercise.number);
    }
    if (kinds.empty())
        throw std::runtime_error("no exercises");
    const DesktopPupil pupil;
    const double bare = bareResidentMegabytes(pupil.desktop);
    const auto program = pupil.start();
    pupil.signIn(true);
    const int lesson = 24;
    for (int i = 0; i < lesson; ++i) {
        const int number = kinds[i % kinds.size()];
        pupil.openExercise(number);
        pupil.clickBar(Palkkiosa::Palaa);
        pupil.awaitMenu();
    }
    pupil.clickBar(Palkkiosa::Oppikirja);
    pupil.desktop.awaitTyping("Lukumo");
    pupil.desktop.key("alt+F4");
    // The reader only hides its window, and the workbook's menu comes back to the front.
    pupil.awaitMenu();
    QThread::sleep(1);
    const qint64 reader = theReader(pupil.desktop);
    const double together = residentTogetherMegabytes({program->processId(), reader});
    report("Resident memory at a lesson's end, with the reader", together / bare, 3.2, "×",
           QString("%1 exercises of %2 kinds and the book: %3 MB, each page once; the workbook %4 MB and the reader "
                   "%5 MB each by itself; a bare Qt window %6 MB")
               .arg(lesson)
               .arg(kinds.size())
               .arg(qRound(together))
               .arg(qRound(residentMegabytes(program->processId())))
               .arg(qRound(residentMegabytes(reader)))
               .arg(qRound(bare)));
}

void measureReaderMemoryAndIdling()
{
    const Desktop desktop({1280, 1024});
    QThread::sleep(1); // a window that comes up at once after the window manager may never get the keyboard
    const double bare = bareResidentMegabytes(desktop);
    const auto program = desktop.start(DesktopPupil::programPath("lukumo"), {readerCommandLine});
    desktop.await("Lukumo");
    report("Lukumo: processor use, idle in the book", idlePercent(program->processId()), 1, "%");
    const double used = residentMegabytes(program->processId());
    report("Lukumo: resident memory with the book open at 1280 × 1024", used / bare, 1.7, "×",
           QString("%1 MB; a bare Qt window %2 MB").arg(qRound(used)).arg(qRound(bare)));
}

namespace {

/// Where Mettiset's buttons stand on a screen of the offscreen one's size, and the titles of what they open.
struct MettisetPlaces {
    QString menuTitle;
    QPoint back;
    QPoint firstGrade;
    std::map<int, QPoint> sections;
    struct Game {
        QString name;
        int section;
        QPoint button;
        QString title;
    };
    std::vector<Game> games;
    /// The pupil of the rehearsal, with the results that open the memory game of the first section.
    QTemporaryDir users;
};

/// The first section's first ten exercises solved on its board as a pupil solves them: the results that open its
/// memory game, and the plays that a new best result earns.
void earnMemoryGame(BoardJourney& journey)
{
    journey.openSection(1, 1);
    for (int k = 1; k <= 10; ++k) {
        journey.openBoardExercise(k);
        solveExercise(journey);
        if (!journey.returnToBoard())
            throw std::runtime_error("exercise " + std::to_string(k) + " of the first board does not lead back");
    }
    journey.clickBar(Palkkiosa::Palaa);
}

void rehearseMettiset(MettisetPlaces& places)
{
    BoardJourney journey;
    journey.signIn();
    places.menuTitle = journey.window()->windowTitle();
    places.back = journey.get<Palkkilomake>().Osan_alue(Palkkiosa::Palaa).center();
    const auto centre = [](const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); };
    places.firstGrade = centre(journey.menu().Aloitus().Luokkanappi(1));
    for (const int section : {1, 3})
        places.sections[section] = centre(journey.menu().Aloitus().Jaksonappi(section));
    // One of each game: the hidden words and which-one of the first section, a conversation of the third.
    for (const auto& [name, section, number] :
         {std::tuple{"Piilosana", 1, 0}, std::tuple{"Kumman kuulet", 1, 0}, std::tuple{"Keskustelu", 3, 45}}) {
        journey.openSection(1, section);
        int k = number ? journey.boardButton(number) : 0;
        for (int i = 1; !k && i <= Kohtia_jaksossa; ++i) {
            const Tietokantarivi* row = journey.services().tietokanta.Etsi(journey.menu().Harjoitusnumero(i));
            if (row && row->Tyyppinimi == QString(name))
                k = i;
        }
        if (!k)
            throw std::runtime_error(std::string("no game ") + name);
        const QPoint button = centre(journey.menu().Jakso().Nappi(k));
        journey.openBoardExercise(k);
        places.games.push_back({name, section, button, journey.window()->windowTitle()});
        journey.returnToBoard();
        journey.clickBar(Palkkiosa::Palaa);
    }
    earnMemoryGame(journey);
    journey.openSection(1, 1);
    Näppäin& memory = journey.menu().Jakso().Muistipeli();
    if (!memory.isVisible())
        throw std::runtime_error("no memory game");
    const QPoint button = centre(memory);
    journey.click(memory);
    journey.wait(0);
    places.games.push_back({"Muistipeli", 1, button, journey.window()->windowTitle()});
    journey.returnToBoard(); // closed before a pair is found, the game keeps its plays for the desktop's run
    journey.clickBar(Palkkiosa::Palaa);
    journey.quit();
    std::filesystem::copy(journey.path("oppilaat/Users").toStdString(), places.users.filePath("Users").toStdString(),
                          std::filesystem::copy_options::recursive);
}

} // namespace

void measureMettisetIdling()
{
    MettisetPlaces places;
    rehearseMettiset(places);
    const Desktop desktop({1280, 1024});
    std::filesystem::create_directories(desktop.dataPath("Orvi").toStdString());
    std::filesystem::copy(places.users.filePath("Users").toStdString(), desktop.dataPath("Orvi/Users").toStdString(),
                          std::filesystem::copy_options::recursive);
    QThread::sleep(1);
    auto program = desktop.start(DesktopPupil::programPath("mettiset"));
    desktop.awaitTyping("Kirjautuminen");
    desktop.type("Maija\nkuu\n");
    desktop.await(places.menuTitle);
    desktop.click(places.firstGrade);
    QThread::msleep(300);
    desktop.click(places.sections.at(1));
    QThread::msleep(500);
    report("Mettiset: processor use, idle on a board", idlePercent(program->processId()), 1, "%");
    int section = 1;
    for (const MettisetPlaces::Game& game : places.games) {
        if (game.section != section) {
            desktop.click(places.back);
            QThread::msleep(500);
            desktop.click(places.sections.at(section = game.section));
            QThread::msleep(500);
        }
        desktop.click(game.button);
        QThread::sleep(1);
        if (!desktop.activeTitle().contains(game.title))
            desktop.key("Escape"); // the screen help
        desktop.await(game.title);
        report("Mettiset: processor use, idle in " + game.name, idlePercent(program->processId()), 1, "%",
               "its own timers included");
        desktop.click(places.back);
        desktop.await(places.menuTitle);
    }
}

} // namespace orvi

namespace orvi {
namespace {

constexpr int displaySamples = 11;

/// Mettiset's places that the real display's run clicks, from an offscreen run of the same windows.
struct MettisetBoards {
    QString menuTitle;
    QPoint back;
    QPoint grade[2];
    std::vector<QPoint> sections; ///< the boards of the first grade
    std::vector<QPoint> buttons;  ///< on the first section's board
    QPoint wordTests;             ///< the second grade's section of word tests
    QPoint firstBox;
    bool backToPage = false; ///< Back from a word test leads to the page of tests, not to the start screen
};

MettisetBoards rehearseBoards()
{
    MettisetBoards places;
    BoardJourney journey;
    journey.signIn();
    places.menuTitle = journey.window()->windowTitle();
    places.back = journey.get<Palkkilomake>().Osan_alue(Palkkiosa::Palaa).center();
    const auto centre = [](const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); };
    auto& menu = journey.menu();
    for (int grade = 1; grade <= 2; ++grade)
        places.grade[grade - 1] = centre(menu.Aloitus().Luokkanappi(grade));
    for (int section = 1; section <= menu.Luokat()[0].Jaksoja; ++section)
        places.sections.push_back(centre(menu.Aloitus().Jaksonappi(section)));
    journey.openSection(1, 1);
    for (int k = 1; k <= 4; ++k)
        places.buttons.push_back(centre(menu.Jakso().Nappi(k)));
    journey.clickBar(Palkkiosa::Palaa);
    journey.click(menu.Aloitus().Luokkanappi(2));
    places.wordTests = centre(menu.Aloitus().Jaksonappi(8));
    journey.openSection(2, 8);
    auto& page = menu.Sanakokeet();
    places.firstBox = page.mapToGlobal(toPixels(page.Ruutu(1)).center());
    journey.click(page, toPixels(page.Ruutu(1)).center());
    if (!dynamic_cast<Palkkilomake*>(journey.window()))
        journey.key(Qt::Key_Escape);
    journey.clickBar(Palkkiosa::Palaa);
    places.backToPage = menu.Kulku().sanakoesivu != Valikon_kulku::Sanakoesivu::Kiinni;
    journey.quit();
    return places;
}

} // namespace

void measureWorkbookOnDisplay()
{
    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    // The slowest type offscreen, each of its exercises that stands first on its row.
    std::vector<std::pair<int, int>> clozes; // number and position
    {
        Journey journey;
        journey.signIn();
        for (const MenuExercise& exercise : listExercises(journey))
            if (exercise.type == "Cloze" && exercise.part <= 1)
                clozes.emplace_back(exercise.number, journey.services().tietokanta.Harjoitusindeksi(exercise.number));
    }
    if (clozes.empty())
        throw std::runtime_error("no Cloze exercise");
    RealDisplay screen(desktop);
    const double bare = bareWindowClick(desktop, screen);
    // The lesson's first click: the first exercise after each sign-in, the program started afresh each time.
    const auto [firstNumber, firstPosition] = clozes.front();
    int signIns = 0;
    const double first = median(3, [&, firstNumber = firstNumber, firstPosition = firstPosition] {
        const auto program = pupil.start();
        pupil.signIn(signIns++ == 0);
        pupil.clickBar(Palkkiosa::Harjoitusnumero);
        desktop.type(QString::number(firstPosition) + "\n");
        desktop.awaitIdle();
        screen.awaitStill();
        double time = screen.timeToFrame([&] { screen.key(returnKey); });
        if (!desktop.activeTitle().contains(pupil.exerciseTitle(firstNumber)))
            time += screen.timeToFrame([&] { screen.key(escapeKey); }); // the screen help
        pupil.awaitExercise(firstNumber);
        pupil.clickBar(Palkkiosa::Palaa);
        pupil.awaitMenu();
        pupil.clickBar(Palkkiosa::Sulje);
        if (!program->waitForFinished(patienceMs))
            throw std::runtime_error("the workbook did not end");
        return time;
    });
    // The display's and its window manager's share of every opening.
    const double newWindow = bareWindowOpening(desktop, screen);
    report("Real display: the first exercise after a sign-in", first, 30, "ms",
           QString("\"%1\", the program started and signed in to each time; a bare Qt window's new window %2 ms")
               .arg(pupil.exerciseTitle(firstNumber))
               .arg(newWindow, 0, 'f', 1));

    const auto program = pupil.start();
    pupil.signIn(false);
    // As offscreen: the slowest exercise's middle time, each opened again and again.
    double opening = 0;
    int slowest = 0;
    for (const auto& cloze : clozes) {
        const int number = cloze.first;
        const int position = cloze.second;
        const double middle = median(3, [&] {
            pupil.clickBar(Palkkiosa::Harjoitusnumero);
            desktop.type(QString::number(position) + "\n");
            double time = screen.timeToFrame([&] { screen.key(returnKey); });
            if (!desktop.activeTitle().contains(pupil.exerciseTitle(number)))
                time += screen.timeToFrame([&] { screen.key(escapeKey); }); // the screen help
            pupil.awaitExercise(number);
            pupil.clickBar(Palkkiosa::Palaa);
            pupil.awaitMenu();
            return time;
        });
        if (middle > opening)
            std::tie(opening, slowest) = std::pair(middle, number);
    }
    report("Real display: menu to a painted exercise, slowest type", opening, 30, "ms",
           QString("Cloze, the slowest \"%1\"; a bare Qt window's click %2 ms, its new window %3 ms")
               .arg(pupil.exerciseTitle(slowest))
               .arg(bare, 0, 'f', 1)
               .arg(newWindow, 0, 'f', 1));
}

void measureMettisetOnDisplay()
{
    const MettisetBoards places = rehearseBoards();
    const Desktop desktop({1280, 1024});
    RealDisplay screen(desktop);
    const double bare = bareWindowClick(desktop, screen);
    const QString remark = QString("a bare Qt window's click %1 ms").arg(bare, 0, 'f', 1);
    auto program = desktop.start(DesktopPupil::programPath("mettiset"));
    desktop.awaitTyping("Kirjautuminen");
    desktop.type("Maija\nkuu\nkuu\n\n");
    desktop.await(places.menuTitle);

    // Every board of the first grade in its turn.
    std::size_t next = 0;
    const double board = median(
        displaySamples,
        [&] {
            const double time =
                screen.timeToFrame([&] { screen.click(places.sections[next++ % places.sections.size()]); });
            screen.timeToFrame([&] { screen.click(places.back); });
            return time;
        },
        int(places.sections.size()));

    screen.timeToFrame([&] { screen.click(places.sections.front()); });
    const double hover = median(
        101, [&] { return screen.timeToFrame([&] { screen.move(places.buttons[next++ % places.buttons.size()]); }); });
    screen.timeToFrame([&] { screen.click(places.back); });

    screen.timeToFrame([&] { screen.click(places.grade[1]); });
    bool onPage = false;
    const double wordTest = median(displaySamples, [&] {
        if (!std::exchange(onPage, places.backToPage))
            screen.timeToFrame([&] { screen.click(places.wordTests); });
        double time = screen.timeToFrame([&] { screen.click(places.firstBox); });
        if (desktop.activeTitle().contains("ohje"))
            time += screen.timeToFrame([&] { screen.key(escapeKey); }); // the screen help
        screen.timeToFrame([&] { screen.click(places.back); });
        return time;
    });
    report("Mettiset, real display: a board painted after a section click", board, 30, "ms", remark);
    // The display's own round trip is a share of the hover that the program cannot shorten: the program answers for
    // the rest.
    const double displayShare = bareWindowHover(desktop, screen);
    report("Mettiset, real display: a board button's hover", hover, 2 + std::round(displayShare * 100) / 100, "ms",
           QString("2 ms beside a bare Qt window's hover, %1 ms").arg(displayShare, 0, 'f', 2));
    report("Mettiset, real display: a board button's hover, the program's own share", hover - displayShare, 2, "ms",
           "the hover less a bare Qt window's");
    report("Mettiset, real display: a word test generated and painted, box 1", wordTest, 60, "ms",
           remark + "; its screen help closed");
}

} // namespace orvi
