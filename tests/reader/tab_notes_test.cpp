/*
 * Checks how notes are spread over three text views that share one note store. A note belongs to a
 * section, while its widgets live on the viewport of a tab showing that section. The fixture picks
 * the active tab in the shared tab state and then calls the notes object, which acts on that tab.
 * Tests look at the widgets found on the viewports, not at the store itself.
 */
#include "platform/richtext/text_view.h"
#include "reader/content/tabs.h"
#include "reader/mainwindow/tab_notes.h"
#include "reader/services/state_file.h"
#include "reader/text/note_widget.h"
#include "recorded_messages.h"
#include "support/manual_clock.h"

#include <QScrollBar>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Three tabs' texts of one long section side by side, with the notes over them and no pupil to store them for.
struct TabNotes : testing::Test {
    Kirjatut_ilmoitukset ilmoitukset;
    ManualClock kello;
    mKielen_tila tila{ilmoitukset, kello};
    Välilehdet välilehdet;
    QWidget ikkuna;
    QTextDocument dokumentit[3];
    std::array<TextView*, 3> tekstit{};
    Välilehtien_muistilaput laput{välilehdet, tila, ilmoitukset};
    int muutokset = 0;

    TabNotes()
    {
        ikkuna.resize(1200, 400);
        laput.Muuttui = [this] { ++muutokset; };
        for (int i = 0; i < 3; ++i) {
            // Two hundred lines make the text far taller than its 400-pixel view.
            dokumentit[i].setPlainText(QString("rivi\n").repeated(200));
            tekstit[i] = new TextView(dokumentit[i], &ikkuna);
            tekstit[i]->setGeometry(400 * i, 0, 400, 400);
            laput.Luo(i, *tekstit[i]);
        }
        // A Qt child widget reports isVisible() as true only when its ancestors are shown, so the
        // visibility checks need the window shown.
        ikkuna.show();
    }

    /// The notes that tab `i` shows, by their widgets on its text.
    std::vector<Muistilappu_ikkuna*> Laput(int i) const
    {
        std::vector<Muistilappu_ikkuna*> laput;
        // Searched afresh on each call, so a test needs no widget pointers from before a change. A
        // widget whose object name is empty is left out of the result.
        for (auto* lappu : tekstit[i]->viewport()->findChildren<Muistilappu_ikkuna*>(Qt::FindDirectChildrenOnly))
            if (!lappu->objectName().isEmpty()) // not one going
                laput.push_back(lappu);
        return laput;
    }

    void Aktiivinen(int i, int pykälä)
    {
        // Näytä takes no tab number and works on the active tab, so the index has to be set before
        // the call.
        välilehdet.Aktiivinen_TX = i;
        laput.Näytä(pykälä, false);
    }
};

TEST_F(TabNotes, EachTabShowsItsSectionsNotesAndAChangeElsewhereReachesTheOthers)
{
    Aktiivinen(0, 3);
    laput.Lisää(1, {40, 40});
    // Asserted rather than expected, because later lines index element 0 of this list.
    ASSERT_EQ(Laput(0).size(), 1u);
    EXPECT_EQ(muutokset, 1) << "stored as it was made";
    Aktiivinen(1, 3);
    EXPECT_EQ(Laput(1).size(), 1u) << "the same section's note in the second tab";
    Aktiivinen(2, 4);
    EXPECT_TRUE(Laput(2).empty()) << "another section has none";

    Aktiivinen(0, 3);
    laput.Lisää(2, {120, 40});
    EXPECT_EQ(Laput(0).size(), 2u);
    EXPECT_EQ(Laput(1).size(), 1u) << "the second tab keeps what it showed";
    // Brings tab 1, inactive but on section 3, up to two notes. Tab 2 is on section 4 and stays
    // empty.
    laput.Muuttuneet();
    EXPECT_EQ(Laput(1).size(), 2u) << "until the notes change elsewhere";
    EXPECT_TRUE(Laput(2).empty());

    laput.Piilota(true);
    EXPECT_FALSE(Laput(0)[0]->isVisible());
    EXPECT_TRUE(Laput(1)[0]->isVisible()) << "only the active tab's notes go out of the way";
    // Showing the section again undoes Piilota, while true as the second argument hides the notes
    // although the section is the same.
    laput.Näytä(3, false);
    EXPECT_TRUE(Laput(0)[0]->isVisible());
    laput.Näytä(3, true);
    EXPECT_FALSE(Laput(0)[0]->isVisible()) << "the pen keeps them hidden";
}

TEST_F(TabNotes, ANoteFollowsItsTabsTextWhenItIsLaidOutAgain)
{
    Aktiivinen(1, 3);
    laput.Lisää(0, {40, 200});
    // Makes tab 0 active, so the zoom below hits a tab that is not the active one.
    Aktiivinen(0, 3);
    ASSERT_EQ(Laput(1).size(), 1u);
    const QRect ennen = Laput(1)[0]->geometry();
    tekstit[1]->setZoom(200);
    const QRect jälkeen = Laput(1)[0]->geometry();
    // The bound is one and a half times the old size, not exactly double: a note 100 wide must end
    // up wider than 150.
    EXPECT_GT(jälkeen.width(), ennen.width() * 3 / 2) << "the inactive tab's note takes the new zoom too";
    EXPECT_GT(jälkeen.height(), ennen.height() * 3 / 2);
}

} // namespace
} // namespace orvi
