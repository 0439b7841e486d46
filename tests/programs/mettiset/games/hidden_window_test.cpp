#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/open_game.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace orvi {
namespace {

Harjoituskohde Sana(const QString& sana, int leike)
{
    return {.Osat = {{.Sana = sana, .Vihje = "Se on " + sana + ".", .Ääninumero = leike}}};
}

class HiddenWords : public testing::Test {
protected:
    /// Opens the puzzle of a grade-1 pupil on these rows, and closes the screen help.
    frmPiilosana& open(std::vector<Harjoituskohde> rows)
    {
        Avaa_peli(journey, "Piilosana", Mettisten_tyyppi::Piilosana, std::move(rows), 1);
        return journey.get<frmPiilosana>();
    }

    BoardJourney journey;
};

TEST_F(HiddenWords, marking_a_word_scores_it_uncovers_its_cells_and_the_last_one_ends)
{
    auto& ikkuna = open({Sana("kala", 4), Sana("talo", 5), Sana("kuu", 6)});
    const Piilosana& peli = ikkuna.Peli();
    ASSERT_EQ(peli.Koko(), 8);
    ASSERT_EQ(peli.Sanojen_määrä(), 3);
    journey.screenshot("mettiset-hidden-words-start");
    journey.hover(ikkuna, ikkuna.Ruudun_alue({0, 0}).center());
    EXPECT_EQ(journey.infoText(), journey.services().viestit.Hae_viesti(281));
    EXPECT_FALSE(journey.infoText().isEmpty());
    for (int k = 0; k < peli.Sanojen_määrä(); ++k) {
        const auto& sana = peli.Sanat()[static_cast<size_t>(k)];
        journey.click(ikkuna, ikkuna.Ruudun_alue(sana.Alkuruutu()).center());
        EXPECT_EQ(peli.Merkinnän_alku(), sana.Alkuruutu());
        journey.click(ikkuna, ikkuna.Ruudun_alue(sana.Loppuruutu()).center());
        EXPECT_TRUE(peli.Löydetty(k)) << k;
        if (k == 0)
            journey.screenshot("mettiset-hidden-words-found");
    }
    EXPECT_TRUE(peli.Valmis());
    EXPECT_EQ(journey.workbook().arviointi().pisteytys.Kohtatulokset().front().Ansaittu, 100);
    journey.screenshot("mettiset-hidden-words-solved");
}

// Beside the sign, which keeps its shape, the play area shows the background picture and not a bare colour.
TEST_F(HiddenWords, the_background_picture_lies_over_the_whole_play_area)
{
    auto& ikkuna = open({Sana("kala", 4), Sana("talo", 5)});
    const QRect alue = ikkuna.Työalue();
    const QImage odotettu = journey.services().kuvat.Venytetty("muu.kiz", "Piilojpg.jpg", alue.size());
    ASSERT_FALSE(odotettu.isNull());
    const QImage näkymä = ikkuna.grab().toImage().scaled(ikkuna.size());
    for (const QPoint kohta : {QPoint(alue.width() - 20, alue.height() / 2), QPoint(alue.width() - 20, 20)}) {
        const QColor nähty = näkymä.pixelColor(alue.topLeft() + kohta), kuvassa = odotettu.pixelColor(kohta);
        EXPECT_LE(std::abs(nähty.red() - kuvassa.red()) + std::abs(nähty.green() - kuvassa.green()) +
                      std::abs(nähty.blue() - kuvassa.blue()),
                  12)
            << kohta.x() << "," << kohta.y();
    }
}

// The hint words are sized for the widest of them: one of wide letters is not cut at the panel's edge because
// another has more letters.
TEST_F(HiddenWords, the_widest_hint_word_stays_inside_its_panel)
{
    // A grade 3 puzzle, ten letters a side, on the professions of its course.
    Avaa_peli(journey, "Piilosana", Mettisten_tyyppi::Piilosana,
              {Sana("viljelijä", 4), Sana("palomies", 5), Sana("lääkäri", 6), Sana("poliisi", 7)}, 3);
    auto& ikkuna = journey.get<frmPiilosana>();
    ASSERT_EQ(ikkuna.Peli().Sanojen_määrä(), 4);
    // As narrow as on the smallest screen, where the panel leaves the least room.
    ikkuna.resize(1000, ikkuna.height());
    QApplication::processEvents();
    const QImage näkymä = ikkuna.grab().toImage().scaled(ikkuna.size());
    for (int k = 0; k < ikkuna.Peli().Sanojen_määrä(); ++k) {
        const QRect rivi = ikkuna.Vihjeen_alue(k);
        // The panel's last columns stay its own pale colour from the top of the line to its foot.
        for (int x = rivi.right() - 1; x <= rivi.right(); ++x)
            for (int y = rivi.top(); y <= rivi.bottom(); ++y)
                ASSERT_EQ(näkymä.pixelColor(x, y), QColor(255, 255, 224))
                    << ikkuna.Peli().Sanat()[static_cast<size_t>(k)].Näyttöteksti.toStdString() << " at " << x << ","
                    << y;
    }
}

// A click anywhere on a letter's square takes that letter: at its corners as at its centre, on both screen sizes'
// squares.
TEST_F(HiddenWords, a_click_anywhere_on_a_square_takes_that_square)
{
    auto& ikkuna = open({Sana("kala", 4), Sana("talo", 5), Sana("kuu", 6)});
    const Piilosana& peli = ikkuna.Peli();
    for (const int leveys : {1000, 1900}) {
        ikkuna.resize(leveys, ikkuna.height());
        QApplication::processEvents();
        for (int rivi = 0; rivi < peli.Koko(); ++rivi)
            for (int sarake = 0; sarake < peli.Koko(); ++sarake) {
                const QPoint ruutu(sarake, rivi);
                const QRect alue = ikkuna.Ruudun_alue(ruutu);
                for (const QPoint kohta :
                     {alue.topLeft(), alue.topRight(), alue.center(), alue.bottomLeft(), alue.bottomRight()}) {
                    journey.click(ikkuna, kohta);
                    ASSERT_EQ(peli.Kursori(), ruutu) << leveys << ": " << kohta.x() << "," << kohta.y();
                    // A letter of a word starts a mark; let it go, so that no click ends one.
                    if (peli.Merkinnän_alku())
                        journey.key(Qt::Key_Escape);
                }
            }
    }
    EXPECT_FALSE(peli.Valmis());
    EXPECT_EQ(journey.window(), &ikkuna);
}

TEST_F(HiddenWords, a_word_can_be_marked_with_the_keys_alone)
{
    auto& ikkuna = open({Sana("kala", 4), Sana("talo", 5)});
    const Piilosana& peli = ikkuna.Peli();
    const auto& sana = peli.Sanat().front();
    for (int i = 0; i < 64 && peli.Kursori() != sana.Alkuruutu(); ++i)
        journey.key(Qt::Key_Right);
    ASSERT_EQ(peli.Kursori(), sana.Alkuruutu());
    journey.key(Qt::Key_Return);
    EXPECT_EQ(peli.Merkinnän_alku(), sana.Alkuruutu());
    journey.key(Qt::Key_Escape);
    EXPECT_FALSE(peli.Merkinnän_alku());
    journey.key(Qt::Key_Return);
    for (int i = 1; i < sana.Sana.size(); ++i)
        journey.key(sana.Suunta == 2 ? Qt::Key_Right : Qt::Key_Down);
    journey.key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(peli.Löydetty(0));
    EXPECT_EQ(journey.window(), &ikkuna);
}

// The picture under the grid is scaled from the one loaded at every size, so a window made small and then full again
// shows it as sharp as before.
TEST_F(HiddenWords, the_picture_under_the_grid_stays_sharp_through_a_small_window)
{
    auto& ikkuna = open({Sana("kala", 4), Sana("talo", 5)});
    const QImage ennen = ikkuna.Piilokuva();
    ASSERT_FALSE(ennen.isNull());
    const QSize täysi = ikkuna.size();
    for (const QSize koko : {QSize(320, 240), täysi}) {
        journey.act([&] {
            ikkuna.setWindowState(Qt::WindowNoState);
            ikkuna.resize(koko);
        });
        journey.wait(0);
    }
    ASSERT_EQ(ikkuna.size(), täysi);
    EXPECT_EQ(ikkuna.Piilokuva(), ennen);
}

/// The pointer's shape whenever the window being opened, still hidden, is told of a change, as it is while it is laid
/// out: none where the program sets no pointer of its own.
class PointerWhileOpening : public QObject {
public:
    explicit PointerWhileOpening(QString window) : m_window(std::move(window)) { qApp->installEventFilter(this); }
    ~PointerWhileOpening() override { qApp->removeEventFilter(this); }
    std::set<std::optional<Qt::CursorShape>> shapes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
        if (widget && widget->window()->objectName() == m_window && !widget->window()->isVisible() &&
            event->type() == QEvent::PaletteChange) {
            const QCursor* shown = QApplication::overrideCursor();
            shapes.insert(shown ? std::optional(shown->shape()) : std::nullopt);
        }
        return false;
    }

private:
    QString m_window;
};

TEST_F(HiddenWords, the_pointer_is_the_hourglass_while_it_loads)
{
    const PointerWhileOpening pointer("frmPiilosana");
    open({Sana("kala", 4), Sana("talo", 5)});
    EXPECT_TRUE(pointer.shapes.contains(Qt::WaitCursor));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HiddenWords, without_a_word_that_fits_the_pupil_is_told_and_nothing_opens)
{
    Avaa_peli(journey, "Piilosana", Mettisten_tyyppi::Piilosana, {Sana("a", 1), Sana("liianpitkäsana", 2)}, 1);
    EXPECT_EQ(journey.messageText(), "Tehtävää ei saada ladattua!");
    EXPECT_TRUE(journey.loggedOnce("Tehtävää ei saada ladattua!")) << journey.logLines().join(u'\n').toStdString();
}

} // namespace
} // namespace orvi
