#include "exercises/crossword/puzzle/generator.h"
#include "framework/menu/menu_window.h"
#include "measures.h"
#include "pack/steps.h"
#include "platform/base/files.h"
#include "support/any_exercise.h"
#include "support/large_course.h"

#include <QCoreApplication>

#include <utility>

// A driver's operation returns when the program has painted and waits again, so its duration is what the pupil waits.

namespace orvi {
namespace {

double timeSignIn(int exercises)
{
    return median(5, [&] {
        Journey journey;
        // Twenty topics with ten exercises to a submenu.
        writeLargeCourse(journey, {.topics = 20, .exercisesPerTopic = exercises / 20, .partSize = 10});
        journey.start();
        journey.type("Maija\nkuu\nkuu\n");
        const double time = milliseconds([&] { journey.type("\n"); });
        journey.get<frmPäävalikko>();
        return time;
    });
}

/// Replaces exercise 1 by a text with this many gaps.
void writeLongExercise(const Journey& journey, int gaps)
{
    const QTemporaryDir sources;
    Luo_kansiopolku(sources.filePath("kielivo/exercises"));
    QFile::link(Journey::contentSources() + "/common", sources.filePath("common"));
    saveFile(sources.filePath("kielivo/topics.txt"), "1 Aihe\n");
    const QString paragraph = QString("Kissa nukkuu {talossa | vihje=talo} koko päivän. ").repeated(5);
    saveFile(sources.filePath("kielivo/exercises/1.yaml"),
             QString("numero: 1\notsikko: Pitkä\nvalikko: [Aihe]\ntaso: A\ntyyppi: Aukko\nteksti: |\n" +
                     QString("  " + paragraph + "\n\n").repeated(gaps / 5))
                 .toUtf8());
    Course course(journey.description.tuote, sources.path(), journey.path({}), sources.filePath("cache"));
    packGapExercises(course);
}

double timeKeyPress(int gaps)
{
    Journey journey;
    writeLongExercise(journey, gaps);
    journey.signIn();
    openPastHelp(journey, {1});
    return median(61, [&] { return milliseconds([&] { journey.type("a"); }); });
}

} // namespace

void measureGrowth()
{
    Journey journey;
    journey.signIn();
    const std::vector<MenuExercise> exercises = listExercises(journey);
    // The peak, because at any one moment the picture cache holds a few megabytes more or less.
    // Measured with an exercise open: the one before is closed first.
    bool open = false;
    reportGrowth("Growth over 200 exercises, the caches full", "exercises", 400, 200, [&](int i) {
        if (std::exchange(open, true))
            returnToMenu(journey);
        openPastHelp(journey, exercises[i % exercises.size()]);
    });
    returnToMenu(journey);
}

void measureSignIn()
{
    report("Sign-in to a painted menu, 1,000 exercises", timeSignIn(1000), 150, "ms",
           QString("with 2,000: %1 ms; with 4,000: %2 ms").arg(qRound(timeSignIn(2000))).arg(qRound(timeSignIn(4000))));
}

void measureOpening()
{
    std::map<QString, double> slowest;
    for (const Ohjelma program : {Ohjelma::Kielivo, Ohjelma::Tarinvo}) {
        Journey journey(program);
        journey.signIn();
        for (const MenuExercise& exercise : oneOfEachKind(journey)) {
            if (qEnvironmentVariableIsSet("ORVI_BENCH_ONLY") &&
                exercise.number != qEnvironmentVariableIntValue("ORVI_BENCH_ONLY"))
                continue;
            const double time = median(qEnvironmentVariableIsSet("ORVI_BENCH_ONLY") ? 41 : 5, [&] {
                const double opening = milliseconds([&] { journey.openExercise(exercise.number, exercise.part); });
                returnToMenu(journey);
                return opening;
            });
            slowest[exercise.type] = std::max(slowest[exercise.type], time);
            if (qEnvironmentVariableIsSet("ORVI_BENCH_ALL"))
                std::fprintf(stderr, "%s %d %.1f\n", qPrintable(exercise.type), exercise.number, time);
        }
    }
    const auto [least, most] = std::ranges::minmax_element(slowest, {}, [](const auto& entry) { return entry.second; });
    report("Menu click to a painted exercise, slowest type", most->second, 30, "ms",
           QString("%1; the fastest, %2, %3 ms").arg(most->first, least->first).arg(qRound(least->second)));
}

void measureTyping()
{
    const double few = timeKeyPress(20);
    const double many = timeKeyPress(200);
    report("Key press to repaint, 200 gaps", many, 4, "ms");
    report("The same against 20 gaps", many / few, 2, "×");
}

void measureFrames()
{
    Journey journey;
    journey.signIn();
    auto& menu = journey.get<frmPäävalikko>();
    const Valikkolaatikko box = menu.Laatikot().front();
    int row = 0;
    report("Menu hover",
           median(101,
                  [&] {
                      return milliseconds(
                          [&] { journey.hover(menu, box.Paikka + box.Mitat.Rivin_alue(++row % 4 + 1).center()); });
                  }),
           2, "ms");

    const auto exercises = listExercises(journey);
    const auto hit = std::ranges::find(exercises, "Osuma", &MenuExercise::type);
    openPastHelp(journey, *hit);
    journey.wait(3000);
    report("One frame of the hit exercise", median(301, [&] { return milliseconds([&] { journey.wait(10); }); }), 2,
           "ms");
}

/// A hover and End in a topic of `rows` exercises with no submenus, a column far taller than the screen.
std::pair<double, double> timeLongTopic(int rows)
{
    Journey journey;
    writeLargeCourse(journey, {.topics = 2, .exercisesPerTopic = rows, .partSize = 0});
    journey.signIn();
    auto& menu = journey.get<frmPäävalikko>();
    const auto rowCentre = [&](int depth, int row) {
        const Valikkolaatikko& box = menu.Laatikot().at(depth);
        return box.Paikka + box.Mitat.Rivin_alue(row).center();
    };
    journey.click(menu, rowCentre(0, 1));
    int row = 0;
    const double hover =
        median(101, [&] { return milliseconds([&] { journey.hover(menu, rowCentre(1, ++row % 4 + 1)); }); });
    bool end = false;
    const double endKey = median(
        41, [&] { return milliseconds([&] { journey.key(std::exchange(end, !end) ? Qt::Key_Home : Qt::Key_End); }); });
    return {hover, endKey};
}

void measureLongMenus()
{
    const auto [shortHover, shortEnd] = timeLongTopic(10);
    const auto [screenHover, screenEnd] = timeLongTopic(150);
    const auto [hover, end] = timeLongTopic(2400);
    const auto others = [](double few, double screenful) {
        return QString("10 rows: %1 ms; 150 rows: %2 ms").arg(few, 0, 'f', 2).arg(screenful, 0, 'f', 2);
    };
    report("Menu hover, a topic of 2,400 rows", hover, 2, "ms", others(shortHover, screenHover));
    report("Menu End and Home, a topic of 2,400 rows", end, 2, "ms", others(shortEnd, screenEnd));
}

void measureCrosswordGenerator()
{
    const QString animals =
        "kissa koira hevonen lehmä lammas karhu kettu orava siili pöllö joutsen sammakko perhonen etana hirvi poro "
        "ilves ahma susi jänis myyrä saukko majava hylje kotka varis harakka tikka sorsa kurki ahven hauki lohi "
        "muikku kuha";
    std::vector<Ristikkosana> words;
    for (const QString& word : animals.split(u' '))
        words.push_back({.Sana = word});
    Random random(1);
    const double time = median(201, [&] { return milliseconds([&] { Luo_ristikko(words, {}, random); }); });
    report("Crossword generator, 35 words", time, 10, "ms");
}

} // namespace orvi
