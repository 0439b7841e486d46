#pragma once

#include "framework/assessment/help.h"
#include "framework/exercise/exercise_window.h"
#include "framework/start/workbook.h"
#include "support/board_journey.h"

#include <QMessageBox>

namespace orvi {

/// Runs rows as an exercise of a game type from the menu, for a pupil of this grade, as the dispatch would, and
/// closes the screen help if it comes up.
inline void Avaa_peli(BoardJourney& journey, const QString& tyyppi, int tyyppinumero, std::vector<Harjoituskohde> rivit,
                      int luokka)
{
    journey.signIn();
    auto& ympäristö = journey.workbook().harjoitukset();
    ympäristö.apu.Alakoulun_paikka.Valittu_luokka = luokka;
    auto& nykyinen = journey.runningExercise();
    nykyinen.Harjoitus_käynnissä = true;
    nykyinen.Harjoitustyyppi = tyyppinumero;
    nykyinen.Harjoituksen_nimi = tyyppi;
    nykyinen.Tietue = {.Tyyppi = tyyppi, .Harjoituskohteet = std::move(rivit)};
    const auto* avaaja = ympäristö.tyypit.Hae(tyyppi);
    ASSERT_TRUE(avaaja) << tyyppi.toStdString();
    journey.act([&] { (*avaaja)(&journey.menu()); });
    journey.wait(0);
    if (!dynamic_cast<Harjoituslomake*>(journey.window()) && !journey.find<QMessageBox>())
        journey.key(Qt::Key_Escape);
}

} // namespace orvi
