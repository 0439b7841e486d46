#pragma once

#include "framework/content/database.h"
#include "framework/toolbar/elements.h"
#include "support/desktop.h"

#include <QPoint>

#include <functional>
#include <map>
#include <memory>

namespace orvi {

/// A pupil at a real workbook, on a desktop as large as the offscreen one.
class DesktopPupil {
public:
    explicit DesktopPupil(Ohjelma program = Ohjelma::Kielivo);
    /// At the desktop of another pupil's workbook, as a second program on one desktop account.
    DesktopPupil(Ohjelma program, const DesktopPupil& beside);

private:
    std::shared_ptr<Desktop> m_desktop;

public:
    Desktop& desktop;

    static QString programPath(const QString& name = "kielivo");
    Desktop::Program start() const;
    /// Signs in and waits for the menu.
    void signIn(bool isNew, const QString& name = "Maija") const;
    /// Types the exercise's position into the number box and opens it.
    void openExercise(int number) const;
    /// Mettiset: clicks the section on the grade's start screen and the exercise's button on its board, and closes
    /// the screen help that comes up; `closingHelp` runs just before.
    void openBoardExercise(int grade, int section, int number, const std::function<void()>& closingHelp = {}) const;
    void awaitExercise(int number) const;
    void awaitMenu() const { desktop.await(m_menuTitle); }
    QString exerciseTitle(int number) const { return m_database.Etsi(number)->Otsikko; }
    void clickBar(Palkkiosa part) const { desktop.click(m_barParts.at(part)); }
    /// Mettiset, on a grade's start screen: clicks its close once the screen has stood the moment after which the close
    /// ends the program, as a pupil who means it does.
    void quitFromStartScreen() const;
    /// Where the first textbook link of a gap exercise's instructions stands on the screen once it has opened.
    QPoint textbookLink(int number) const;

private:
    DesktopPupil(Ohjelma program, std::shared_ptr<Desktop> on);

    Ohjelma m_kind;
    QString m_program;
    Harjoitustietokanta m_database;
    std::map<Palkkiosa, QPoint> m_barParts;
    QString m_menuTitle;
};

} // namespace orvi
