#include "support/desktop_pupil.h"

#include "framework/toolbar/bar_window.h"
#include "support/board_journey.h"
#include "support/gap_player.h"
#include "support/journey.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

namespace orvi {

namespace {

/// The program on its own sample course, offscreen: Mettiset's journey runs its boards rather than Kielivo's content.
std::unique_ptr<Journey> rehearse(Ohjelma program)
{
    auto journey = program == Ohjelma::Mettiset ? std::make_unique<BoardJourney>() : std::make_unique<Journey>(program);
    journey->signIn("");
    return journey;
}

} // namespace

DesktopPupil::DesktopPupil(Ohjelma program)
    : DesktopPupil(program, std::make_shared<Desktop>(QGuiApplication::primaryScreen()->size()))
{
}

DesktopPupil::DesktopPupil(Ohjelma program, const DesktopPupil& beside) : DesktopPupil(program, beside.m_desktop) {}

DesktopPupil::DesktopPupil(Ohjelma program, std::shared_ptr<Desktop> on)
    : m_desktop(std::move(on)), desktop(*m_desktop), m_kind(program),
      m_program(Aseta_tuotetiedot(program).Ohjelman_otsikko.toLower())
{
    // An offscreen run tells where things are.
    const auto rehearsal = rehearse(program);
    m_database = rehearsal->services().tietokanta;
    auto& menu = rehearsal->get<Palkkilomake>();
    for (const Palkkiosa part : {Palkkiosa::Palaa, Palkkiosa::Harjoitusnumero, Palkkiosa::Oppikirja, Palkkiosa::Sulje})
        m_barParts[part] = menu.Osan_alue(part).center();
    m_menuTitle = menu.windowTitle();
}

QString DesktopPupil::programPath(const QString& name)
{
    return ORVI_BUILD_DIR "/bin/" + name;
}

Desktop::Program DesktopPupil::start() const
{
    auto program = desktop.start(programPath(m_program));
    // On a loaded machine the window has the keyboard a moment before its name field has the focus, and what is
    // typed in that moment is lost.
    desktop.awaitTyping("Kirjautuminen");
    return program;
}

void DesktopPupil::signIn(bool isNew, const QString& name) const
{
    desktop.type(name + (isNew ? "\nkuu\nkuu\n\n" : "\nkuu\n"));
    awaitMenu();
}

void DesktopPupil::openExercise(int number) const
{
    clickBar(Palkkiosa::Harjoitusnumero);
    desktop.type(QString::number(m_database.Harjoitusindeksi(number)) + "\n\n");
    // The first Enter chooses the row and the second opens it. An exercise takes no key pressed before it showed,
    // so its screen help is closed once it is up.
    desktop.awaitIdle();
    if (desktop.activeTitle() == "Ohje")
        desktop.key("Escape");
    awaitExercise(number);
}

QPoint DesktopPupil::textbookLink(int number) const
{
    Journey rehearsal(m_kind);
    rehearsal.signIn("");
    rehearsal.openExercise(number);
    GapPlayer gaps(rehearsal);
    return gaps.page().mapToGlobal(gaps.linkPoint(Linkkilaji::Oppikirja));
}

void DesktopPupil::openBoardExercise(int grade, int section, int number, const std::function<void()>& closingHelp) const
{
    BoardJourney rehearsal;
    rehearsal.signIn("");
    auto& menu = rehearsal.menu();
    if (grade != menu.Valittu_luokka())
        throw std::runtime_error("the pupil starts in grade " + std::to_string(menu.Valittu_luokka()));
    desktop.click(menu.Aloitus().Jaksonappi(section).mapToGlobal(menu.Aloitus().Jaksonappi(section).rect().center()));
    rehearsal.openSection(grade, section);
    Näppäin& button = menu.Jakso().Nappi(rehearsal.boardButton(number));
    desktop.click(button.mapToGlobal(button.rect().center()));
    desktop.await("Näytön ohje");
    if (closingHelp)
        closingHelp();
    desktop.key("Escape");
    awaitExercise(number);
}

void DesktopPupil::awaitExercise(int number) const
{
    desktop.await(exerciseTitle(number));
}

void DesktopPupil::quitFromStartScreen() const
{
    desktop.awaitIdle();
    // The start screen's close button ends the program only once the view has stood for a second by the program's
    // own clock (`Lopetuksen_harkinta_ms` of Mettiset's main window), so that a child's run of quick clicks stops
    // there. A real desktop's program shows no sign when that second is over, and its clock is not the test's: the
    // pupil waits the second out, and a fifth more for the click's way through the display.
    QThread::msleep(1200);
    clickBar(Palkkiosa::Sulje);
}

} // namespace orvi
