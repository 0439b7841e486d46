/*
 * Drives the book window with seeded random input and checks that it can still return to its
 * contents, end, and leave a state file that can be read. RestlessReader makes one move per call,
 * dealing first with whatever is in front: a minimised window, a popup, then a modal box. The
 * tests call it in a loop until the steps run out or the reader has ended, then hand the window to
 * the two helper functions that close what is open and read the state. A last test plays out by
 * hand one case of a note replaced during its own event.
 */
#include "framework/signin/profile.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/richtext/text_view.h"
#include "reader/services/state_record.h"
#include "reader/text/note_widget.h"
#include "support/book_window.h"
#include "support/full_disk.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Does one thing after another, at random, to the book window and its navigation panel.
class RestlessReader {
public:
    // The seed decides the moves drawn, so a failing round can be tried again with the same
    // number.
    RestlessReader(Kirjaikkuna& book, quint32 seed) : m_book(book), m_random(seed) {}

    /// From now on, one move in three is on the sticky notes of the open section.
    void keepToNotes() { m_notes = true; }

    /// False once the pupil has ended the reader.
    bool fidget()
    {
        Driver& driver = m_book.driver;
        FrmMain& window = *m_book.ikkuna;
        // A minimised window may count as not visible, so both are asked before the reader is
        // taken as ended.
        if (!window.isVisible() && !window.isMinimized())
            return false;
        if (window.isMinimized()) {
            driver.act([&window] { window.showNormal(); });
            return true;
        }
        // An open popup takes the keyboard, so the move is spent on it: one to four steps down,
        // then Return two times in three, otherwise Escape.
        if (QApplication::activePopupWidget()) {
            for (int step = m_random.between(1, 4); step > 0; --step)
                driver.key(Qt::Key_Down);
            driver.key(m_random.below(3) ? Qt::Key_Return : Qt::Key_Escape);
            return true;
        }
        // Only a modal box other than the two book windows is handled here. Closing it half of the
        // time keeps a run from being stuck behind a box that random clicks do not dismiss.
        QWidget* front = driver.window();
        if (front && front != &window && front != m_book.navigointi.get() && front->isModal()) {
            if (m_random.below(2))
                driver.click(*front, pointIn(front->rect()));
            else
                driver.act([front] { front->close(); });
            return true;
        }
        // The panel gets one move in three while it is visible. The number is drawn only then, so
        // its visibility also changes the draws that follow.
        QWidget& target = m_book.navigointi->isVisible() && m_random.below(3) == 0
                              ? static_cast<QWidget&>(*m_book.navigointi)
                              : static_cast<QWidget&>(window);
        if (m_notes && m_random.below(3) == 0) {
            fiddleWithNotes();
            return true;
        }
        // The bounds are cumulative, so each branch's share is the difference from the one before:
        // 72 is past 70 and below 88, a drag, and drags get 18 moves in a hundred. The last five
        // are waits, which let timers run.
        const int dice = m_random.below(100);
        if (dice < 15)
            driver.type(pick<QString>({"a", "ä", "K", " ", "kuu", "\n", "\t"}));
        else if (dice < 30)
            driver.key(pick<Qt::Key>({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right,
                                      Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_PageDown, Qt::Key_A}),
                       pick<Qt::KeyboardModifier>({{}, {}, Qt::ShiftModifier, Qt::ControlModifier}));
        else if (dice < 45)
            driver.click(target, pointIn(target.rect()), m_random.below(6) ? Qt::LeftButton : Qt::RightButton);
        else if (dice < 60)
            clickAControl(target);
        else if (dice < 70)
            driver.doubleClick(target, pointIn(target.rect()));
        else if (dice < 88)
            driver.drag(target, pointIn(target.rect()), target, pointIn(target.rect()));
        else if (dice < 93)
            driver.act([&window, size = QSize(m_random.between(500, 1400), m_random.between(400, 900))] {
                window.showNormal();
                window.resize(size);
            });
        else if (dice < 95)
            driver.act([&window] { window.Navigointi_päälle_pois(); });
        else
            driver.wait(pick<int>({20, 300, 1600}));
        return true;
    }

private:
    /// Makes, types into, copies, pastes, undoes and leaves the notes, with whatever the clipboard holds.
    void fiddleWithNotes()
    {
        Driver& driver = m_book.driver;
        FrmMain& window = *m_book.ikkuna;
        // The note has no meta-object of its own, so the search casts for itself.
        QList<Muistilappu_ikkuna*> notes;
        // Searched anew on each call, since notes can be rebuilt between moves and a kept pointer
        // could dangle.
        for (QWidget* child : window.findChildren<QWidget*>())
            if (auto* note = dynamic_cast<Muistilappu_ikkuna*>(child); note && note->isVisibleTo(&window))
                notes << note;
        const int dice = m_random.below(100);
        // With no notes there is nothing to pick below, so this branch must return even when no
        // text is active and no note could be added.
        if (notes.isEmpty() || dice < 8) {
            if (TextView* text = window.Aktiivinen_teksti())
                driver.act([&window, type = m_random.below(4), at = pointIn(text->viewport()->rect())] {
                    // Type and place were drawn when the lambda was made, before the window acts
                    // on them.
                    window.Lisää_muistilappu(type, at);
                });
            return;
        }
        if (dice < 20) {
            driver.act([this] { fillClipboard(); });
            return;
        }
        Muistilappu_ikkuna& note = *notes[m_random.below(notes.size())];
        QPlainTextEdit& box = *note.Tekstikenttä();
        // A hidden box lets the dice fall through: 30 is also below 45, so the move goes to the
        // note's icon instead.
        if (dice < 35 && box.isVisible()) {
            driver.click(*box.viewport(), pointIn(box.viewport()->rect()),
                         m_random.below(8) ? Qt::LeftButton : Qt::RightButton);
        } else if (dice < 45) {
            // The icon is taken to be whatever child lies at the note's top left corner; there may
            // be none, and then the move is dropped.
            QWidget* icon = note.childAt(2, 2);
            TextView* text = window.Aktiivinen_teksti();
            if (!icon || !text)
                return;
            if (m_random.below(2))
                driver.doubleClick(*icon, {2, 2});
            else
                driver.drag(*icon, {2, 2}, *text->viewport(), pointIn(text->viewport()->rect()));
        } else if (dice < 60) {
            driver.type(pick<QString>({"Muista tämä", "ö", "\n", "Kysy opettajalta, mitä tämä tarkoittaa."}));
        } else {
            // Repeats in the lists are weights. V is 3 of 17 keys and plain Control 2 of 5
            // modifiers, so a paste with Control+V comes up in 6 of 85 draws here, about 7 in a
            // hundred.
            driver.key(pick<Qt::Key>({Qt::Key_V, Qt::Key_V, Qt::Key_V, Qt::Key_Insert, Qt::Key_C, Qt::Key_X, Qt::Key_Z,
                                      Qt::Key_Y, Qt::Key_A, Qt::Key_E, Qt::Key_S, Qt::Key_Backspace, Qt::Key_Delete,
                                      Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab}),
                       pick<Qt::KeyboardModifiers>({Qt::ControlModifier,
                                                    Qt::ControlModifier,
                                                    Qt::ShiftModifier,
                                                    Qt::ControlModifier | Qt::ShiftModifier,
                                                    {}}));
        }
    }

    /// Text, rich text with a picture, a picture alone, a long text or nothing at all.
    void fillClipboard()
    {
        auto data = std::make_unique<QMimeData>();
        switch (m_random.below(5)) {
        case 0:
            data->setText("Kuu paistaa.");
            break;
        case 1:
            data->setHtml("<b>Lihava</b> <img src=\"data:image/png;base64,iVBORw0KGgo=\"> teksti");
            data->setText("Lihava teksti");
            break;
        case 2:
            data->setImageData(QImage(40, 30, QImage::Format_RGB32));
            break;
        case 3:
            // Twelve characters 2000 times over, 24,000 in all, in a single line.
            data->setText(QString("Pitkä rivi. ").repeated(2000));
            break;
        default:
            // The data stays without any format, so a paste finds nothing to take.
            break;
        }
        // The clipboard takes ownership, hence the release; until then the unique pointer frees
        // the data.
        QGuiApplication::clipboard()->setMimeData(data.release());
    }

    // Callers name T, as it cannot be deduced from a braced list. The list must not be empty, and
    // a value given twice is twice as likely.
    template <typename T>
    T pick(const std::vector<T>& choices)
    {
        return choices[m_random.below(sizeOf(choices))];
    }

    /// A tab, button, link, the scroll bar, the tool box, the pen, a note or a page of the panel: whatever
    /// visible control the window holds.
    void clickAControl(QWidget& target)
    {
        QList<QWidget*> controls = target.findChildren<QWidget*>();
        // Controls without an area go too, because pointIn needs at least one pixel to choose
        // from.
        controls.removeIf(
            [&target](const QWidget* control) { return !control->isVisibleTo(&target) || control->rect().isEmpty(); });
        if (controls.isEmpty())
            return;
        QWidget& control = *controls[m_random.below(controls.size())];
        m_book.driver.click(control, pointIn(control.rect()));
    }

    QPoint pointIn(const QRect& area)
    {
        // QRect's right() and bottom() are the last pixels inside: a width of 40 from 0 gives 0 to
        // 39. In an empty rectangle they lie before left() and top(), and the range would be
        // upside down.
        return {m_random.between(area.left(), area.right()), m_random.between(area.top(), area.bottom())};
    }

    Kirjaikkuna& m_book;
    Random m_random;
    // While false, fidget draws no number for the notes, so turning it on changes the whole series
    // for a seed.
    bool m_notes = false;
};

/// Closes popups and boxes until the book window is in front, and shows its contents.
bool returnToContents(Kirjaikkuna& book)
{
    // One popup or box is closed per pass, popups first. The limit of 20 ends the loop even if
    // closing one keeps opening another, and the check after it then reports failure.
    for (int step = 0; step < 20; ++step) {
        QWidget* front = book.driver.window();
        if (QApplication::activePopupWidget())
            book.driver.key(Qt::Key_Escape);
        else if (front && front != book.ikkuna.get() && front != book.navigointi.get() && front->isModal())
            book.driver.act([front] { front->close(); });
        else
            break;
    }
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    book.driver.act([&book] { book.ikkuna->Näytä_sisällys(); });
    return book.ikkuna->Näkymä().Sisällysnäkymä;
}

/// Brings the window back to its contents if the pupil has not ended it, ends it, and reads the state it wrote.
void endAndReadTheState(Kirjaikkuna& book)
{
    // A reader that the random moves have already ended has no window to bring back. The
    // assertions return from this helper alone, so the callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    if (book.ikkuna->isVisible() || book.ikkuna->isMinimized()) {
        ASSERT_TRUE(returnToContents(book));
    }
    book.driver.act([&book] { book.ikkuna->Lopeta(); });
    const QString path = book.ikkuna->Tila().Polku();
    ASSERT_TRUE(fileExists(path));
    EXPECT_NO_THROW(Pura_kielen_tila(readFile(path), path));
}

TEST(ARestlessReader, BreaksNothingInTheBookWindowAndAlwaysGetsBackToItsContents)
{
    // An unset variable reads as 0, giving seeds 0 to 3; ORVI_SEED=7 gives 7000 to 7003. The notes
    // test adds 500 to keep its seeds apart from these.
    const int firstSeed = qEnvironmentVariableIntValue("ORVI_SEED");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        Profiilitietue pupil;
        pupil.Kielipaikat[1] = {"ABC.DEF", "Suomikir\\"};
        Kirjaikkuna book("suomikir", &pupil);
        FakeAudioInput microphone;
        book.ikkuna->Aseta_mikrofoni(microphone);
        RestlessReader restless(book, firstSeed * 1000 + round);
        for (int step = 0; step < 300 && restless.fidget(); ++step) {
            // True at steps 99, 199 and 299, so a window that cannot get back is caught near the
            // move that caused it.
            if (step % 100 == 99) {
                ASSERT_TRUE(returnToContents(book)) << "at step " << step;
            }
        }
        ASSERT_NO_FATAL_FAILURE(endAndReadTheState(book));
    }
}

TEST(ARestlessReader, TypesPastesAndMovesStickyNotesWithoutHarm)
{
    const int firstSeed = qEnvironmentVariableIntValue("ORVI_SEED");
    // Unset gives 0, raised to 1, so three rounds are run; ORVI_ROUNDS=5 makes fifteen.
    const int rounds = std::max(1, qEnvironmentVariableIntValue("ORVI_ROUNDS"));
    for (int round = 0; round < rounds * 3; ++round) {
        SCOPED_TRACE(round);
        Profiilitietue pupil;
        pupil.Kielipaikat[1] = {"ABC.DEF", "Suomikir\\"};
        Kirjaikkuna book("suomikir", &pupil);
        RestlessReader restless(book, firstSeed * 1000 + 500 + round);
        restless.keepToNotes();
        for (int step = 0; step < 300 && restless.fidget(); ++step) {
            // Notes need an open section, so every 60 steps one is opened if none is. Steps 0, 120
            // and 240 open key2.1, and 60 and 180 open key1.2. Failing to get back only skips the
            // opening here; the end of the round asserts it.
            if (step % 60 == 0 && !book.ikkuna->Näkymä().Pykälä_auki() && returnToContents(book))
                book.driver.act([&book, step] { book.ikkuna->Avaa(step % 120 ? "key1.2" : "key2.1"); });
        }
        ASSERT_NO_FATAL_FAILURE(endAndReadTheState(book));
    }
}

// Notes are built anew while one of them is still in its own event: here its box loses the focus, the save fails on
// a full disk, and while the box asks, the pupil opens another section. The old note goes once its event is over.
TEST(ARestlessReader, ANoteBuiltAnewInItsOwnEventIsLetGoOnlyAfterwards)
{
    Profiilitietue pupil;
    pupil.Kielipaikat[1] = {"ABC.DEF", "Suomikir\\"};
    Kirjaikkuna book("suomikir", &pupil);
    FrmMain& window = *book.ikkuna;
    book.driver.act([&window] {
        window.Avaa_pykälä("1.2");
        window.Lisää_muistilappu(0, {40, 60});
    });
    book.driver.type("Muista tämä");
    book.ilmoitukset.näytettäessä = [&book, &window] {
        book.ilmoitukset.näytettäessä = {};
        window.Avaa_pykälä("1.1");
    };
    {
        // The disk is full only while the focus moves from the note to the text, so the later
        // ending of the reader runs with room again.
        FullDisk full;
        book.driver.act([&window] { window.Aktiivinen_teksti()->setFocus(); });
    }
    // The section opened from within the message is the one left open, which shows that the change
    // happened during the note's own event.
    EXPECT_EQ(book.Avoin(), "1.1");
    EXPECT_FALSE(book.ilmoitukset.näytetyt.isEmpty()) << "the failed save was told";
    book.driver.wait(20); // the old note goes now
    book.driver.act([&window] { window.Lopeta(); });
}

} // namespace
} // namespace orvi
