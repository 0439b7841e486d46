#pragma once

// What the journeys through the gap window share: the sample lessons they open and the fixture that opens them.

#include "support/gap_player.h"

#include <gmock/gmock.h>

namespace orvi {

MATCHER_P(Has, part, "")
{
    return QString(arg).contains(part);
}

const Aukkovärit colours;

/// The sample lessons that the journeys use.
enum Grammar {
    Homes = 1,
    Pancakes = 3,
    Cottage = 6,
    Wind = 9,
    Market = 11,
    Sorting = 16,
    Picking = 18,
    Stops = 20,
    CapitalRule = 14,
    School = 22,
    Shop = 23
};
enum Literature { Concepts = 2, Analysis = 7, Figures = 14, Essay = 18 };

class GapWindow : public testing::Test {
protected:
    GapPlayer open(int number, Ohjelma program = Ohjelma::Kielivo)
    {
        if (!m_journey)
            start(program);
        m_journey->openExercise(number);
        GapPlayer pupil(*m_journey);
        m_journey->takeReaderCommands();
        m_journey->speakers.takeClips();
        return pupil;
    }

    Journey& start(Ohjelma program)
    {
        m_journey = std::make_unique<Journey>(program);
        m_journey->signIn();
        return *m_journey;
    }

    Journey& journey() { return *m_journey; }
    mPisteytys& score() { return m_journey->workbook().arviointi().pisteytys; }
    float value(int item) { return score().Kohtatulokset().at(item).Arvo; }
    /// The share of an item that a wrong answer costs in the open exercise, by the compiled prices.
    double wrongShare() { return score().Anna_vähennyskerroin(Tapahtuma::Väärin); }
    void closeFront()
    {
        m_journey->act([this] { m_journey->window()->close(); });
    }

    /// The uppermost colour behind the gap; invalid when there is none.
    static QColor background(const GapPlayer& pupil, int gap)
    {
        QColor colour;
        for (const Korostus& highlight : pupil.window().Ohjain().Korostukset())
            if (highlight.Väli.Alku <= pupil.model().Aukko(gap).Aukon_alku &&
                pupil.model().Aukko(gap).Aukon_alku < highlight.Väli.Loppu)
                colour = highlight.Tausta;
        return colour;
    }

    static QTextCharFormat format(const GapPlayer& pupil, int gap, int offset = 0)
    {
        return pupil.model().Teksti().Muotoilu_kohdassa(pupil.model().Aukko(gap).Aukon_alku + offset);
    }

    static bool shows(QWidget& widget, const QColor& colour)
    {
        const QImage picture = widget.grab().toImage();
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (picture.pixel(x, y) == colour.rgb())
                    return true;
        return false;
    }

    std::unique_ptr<Journey> m_journey;
};

} // namespace orvi
