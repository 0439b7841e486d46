#include "support/desktop_pupil.h"

#include "framework/toolbar/bar_window.h"
#include "support/gap_player.h"
#include "support/journey.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

namespace orvi {

DesktopPupil::DesktopPupil(Ohjelma program)
    : desktop(QGuiApplication::primaryScreen()->size()), m_kind(program),
      m_program(Aseta_tuotetiedot(program).Ohjelman_otsikko.toLower())
{
    // An offscreen run tells where things are.
    Journey rehearsal(program);
    rehearsal.signIn("");
    m_database = rehearsal.services().tietokanta;
    for (const Palkkiosa part : {Palkkiosa::Palaa, Palkkiosa::Harjoitusnumero, Palkkiosa::Sulje})
        m_barParts[part] = rehearsal.get<Palkkilomake>().Osan_alue(part).center();
}

QString DesktopPupil::programPath(const QString& name)
{
    return ORVI_BUILD_DIR "/bin/" + name;
}

Desktop::Program DesktopPupil::start() const
{
    auto program = desktop.start(programPath(m_program));
    desktop.await("Kirjautuminen");
    // On a loaded machine the window has the keyboard a moment before its name field has the focus, and what is
    // typed in that moment is lost.
    QThread::msleep(300);
    return program;
}

void DesktopPupil::signIn(bool isNew) const
{
    desktop.type(isNew ? "Maija\nkuu\nkuu\n\n" : "Maija\nkuu\n");
    desktop.await("Päävalikko");
}

void DesktopPupil::openExercise(int number) const
{
    clickBar(Palkkiosa::Harjoitusnumero);
    desktop.type(QString::number(m_database.Harjoitusindeksi(number)) + "\n\n");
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

void DesktopPupil::awaitExercise(int number) const
{
    desktop.await(exerciseTitle(number));
}

} // namespace orvi
