/*
 * Fills a screen with a window whose top and bottom edges are two painted strips driven by one
 * shared toolbar object. A strip turns a mouse position into a part through the window's layout
 * and passes that part to the toolbar. The toolbar signals its changes, and the handler set up in
 * the constructor compares what the strips show now with what they showed before and repaints as
 * little as it can. Painting, hit testing and part rectangles read the same layout, which is
 * rebuilt for the new width at each resize.
 */
#include "framework/toolbar/bar_window.h"

#include "framework/toolbar/painter.h"
#include "framework/toolbar/toolbar.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace orvi {
namespace {

using Otsikkopalkin_sisältö = std::tuple<QString, std::optional<Palkkiosa>, bool, bool, bool>;

// A snapshot that is compared with the previous one to decide whether the caption needs painting.
// Something new drawn on the caption must be added here too, or its change alone will not repaint
// it.
Otsikkopalkin_sisältö Lue_otsikkopalkin_sisältö(const Palkkinäkymä& näkymä)
{
    const cPalkkiTila& tila = näkymä.Tila;
    return {näkymä.Otsikko, näkymä.Alhaalla, tila.Käytössä(Palkkiosa::Tietoja), tila.Käytössä(Palkkiosa::Pienennä),
            tila.Käytössä(Palkkiosa::Sulje)};
}

/// What the bottom bar shows besides its info text.
struct Palkin_muu_sisältö {
    // The pressed part is also in the caption's snapshot, so a press or release repaints both
    // strips, whichever of them holds the part.
    std::optional<Palkkiosa> alhaalla;
    bool testitila = false;
    QString numero;
    std::optional<int> kohdistimen_paikka;
    bool kohdistin_näkyvissä = false;
    int edistymisaskel = 0;
    std::vector<std::pair<bool, Kuvake>> osat;

    bool operator==(const Palkin_muu_sisältö&) const = default;
};

Palkin_muu_sisältö Lue_palkin_muu_sisältö(const Palkkinäkymä& näkymä)
{
    Palkin_muu_sisältö sisältö{näkymä.Alhaalla,
                               näkymä.Testitila,
                               näkymä.Numero.Harjoitusnumero,
                               näkymä.Numero.Kohdistimen_paikka,
                               näkymä.Numero.Kohdistin_näkyvissä,
                               näkymä.Edistymisaskel,
                               {}};
    for (const Palkkipaikka& paikka : näkymä.Asettelu.Paikat()) {
        const bool käytössä = näkymä.Tila.Käytössä(paikka.Osa);
        // A part that is not usable counts as having no picture, so a change of its picture alone
        // does not repaint the bar.
        sisältö.osat.emplace_back(käytössä, käytössä ? näkymä.Tila.Elementti(paikka.Osa).Kuvake : Kuvake::Ei);
    }
    return sisältö;
}

} // namespace

/// One of the two painted strips: it shows the toolbar and tells it which part the mouse is on.
class Palkkilomake::Kaista : public QWidget {
public:
    Kaista(Palkkilomake& lomake, bool otsikko) : QWidget(&lomake), m_lomake(lomake), m_otsikko(otsikko)
    {
        setObjectName(otsikko ? "picCaptionBar" : "picPalkki");
        setMouseTracking(true);
        setCursor(Qt::ArrowCursor);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const auto näkymä = Palkki().Näkymä(m_lomake.m_palkkiasettelu);
        if (m_otsikko)
            Piirrä_otsikkopalkki(painter, näkymä);
        else
            Piirrä_palkki(painter, näkymä);
    }

    void mousePressEvent(QMouseEvent* event) override { Palkki().Käsittele_MouseDown(Osuma(event->pos())); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Forgetting the position lets the next move event through even at the same point, where
        // the command may have changed what is usable.
        m_hiiren_paikka.reset();
        // The command may destroy this window, so nothing may follow it.
        Palkki().Käsittele_MouseUp(Osuma(event->pos()), m_lomake);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Repeated move events at one point end here. After a leave or a release the stored
        // position is empty, which equals no point, so the next move is handled.
        if (std::exchange(m_hiiren_paikka, event->pos()) == event->pos())
            return;
        const auto osa = Osuma(event->pos());
        m_lomake.Osoitin_palkilla();
        Palkki().Käsittele_MouseMove(osa);
        // The strip is a single widget with one tooltip for its many parts, so the text is swapped
        // as the pointer changes parts. Hiding the tip removes the one still showing for the
        // previous part.
        if (const QString vihje = Palkki().Vihje(osa); vihje != toolTip()) {
            setToolTip(vihje);
            QToolTip::hideText();
        }
    }

    void leaveEvent(QEvent*) override
    {
        m_hiiren_paikka.reset();
        Palkki().Käsittele_MouseMove(std::nullopt);
    }

private:
    mRamoPalkkiKoodi& Palkki() const { return m_lomake.m_palkki; }

    // The point is in the strip's own coordinates, as the layout expects. Parts that are not
    // usable just now are passed over, so a click on one reaches the toolbar as no part.
    std::optional<Palkkiosa> Osuma(QPoint piste) const
    {
        return m_lomake.m_palkkiasettelu.Osuma(m_otsikko, piste,
                                               [this](Palkkiosa osa) { return Palkki().Tila().Käytössä(osa); });
    }

    Palkkilomake& m_lomake;
    bool m_otsikko;
    std::optional<QPoint> m_hiiren_paikka;
};

// The layout starts with width 0 only so that the member exists; Sijoita_palkit replaces it once
// the window has its geometry. The handler is connected before the toolbar hears of the window, so
// changes signalled during that call already reach the strips.
Palkkilomake::Palkkilomake(mRamoPalkkiKoodi& palkki, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_palkki(palkki),
      m_palkkiasettelu(palkki.Tila().Säännöt(), 0), picCaptionBar(new Kaista(*this, true)),
      picPalkki(new Kaista(*this, false))
{
    m_palkin_muutos = palkki.Muuttui.connect(
        [this, otsikko = Otsikkopalkin_sisältö(), muu = std::optional<Palkin_muu_sisältö>()]() mutable {
            // Most changes are of the info text, which a pointer's every move over a new item changes: they
            // repaint its field alone.
            const auto näkymä = m_palkki.Näkymä(m_palkkiasettelu);
            const auto nyt = Lue_otsikkopalkin_sisältö(näkymä);
            if (std::exchange(otsikko, nyt) != nyt)
                picCaptionBar->update();
            const auto palkki_nyt = Lue_palkin_muu_sisältö(näkymä);
            // The stored snapshot starts out empty, so the first signal repaints the whole bottom
            // bar.
            if (std::exchange(muu, palkki_nyt) != palkki_nyt)
                picPalkki->update();
            else
                picPalkki->update(Infotekstin_alue());
        });
    palkki.Lomake_avattu(*this);
    setWindowTitle(palkki.Otsikko());
    // Taking the parent's screen opens the window on the same monitor as its parent.
    setGeometry((parent ? parent->screen() : screen())->geometry());
    setWindowState(Qt::WindowFullScreen);
    // Only the strips are placed here. Asettele is virtual, and a call during this constructor
    // would not reach a derived class's version; resizeEvent calls it later.
    Sijoita_palkit();
}

Palkkilomake::~Palkkilomake()
{
    // Comes before the deletions because a change signalled during this call still runs the
    // handler, which uses both strips.
    m_palkki.Lomake_suljettu(*this);
    // The strips call back into this object, so they must not outlive it.
    delete picCaptionBar;
    delete picPalkki;
}

// In a window 1080 high the bottom bar starts at 1080 - 94 = 986, which leaves 986 - 40 = 946
// pixels from y = 40 down.
QRect Palkkilomake::Työalue() const
{
    return {0, Otsikkopalkin_korkeus, width(), Palkin_yläreuna() - Otsikkopalkin_korkeus};
}

QRect Palkkilomake::Osan_alue(Palkkiosa osa) const
{
    const auto paikka = m_palkkiasettelu.Paikka(osa);
    if (!paikka)
        return {};
    // The layout knows only horizontal places, so the band supplies the vertical ones. With a
    // height of 1080 the info bar starts at 986 and the button row at 1027.
    switch (paikka->Alue) {
    case Palkkialue::Otsikkopalkki:
        return {paikka->Vasen, 0, paikka->Leveys(), Otsikkopalkin_korkeus};
    case Palkkialue::Infopalkki:
        return {paikka->Vasen, Palkin_yläreuna(), paikka->Leveys(), Infopalkin_korkeus};
    case Palkkialue::Painikerivi:
        return {paikka->Vasen, height() - Painikerivin_korkeus, paikka->Leveys(), Painikerivin_korkeus};
    }
    return {};
}

QRect Palkkilomake::Infotekstin_alue() const
{
    // The light beside the field shows a mark of the text.
    const auto valo = m_palkkiasettelu.Paikka(Palkkiosa::Merkkivalo);
    const auto kenttä = m_palkkiasettelu.Paikka(Palkkiosa::Infoteksti);
    // Without both parts there is no smaller area to name, so the whole strip is repainted.
    if (!valo || !kenttä)
        return picPalkki->rect();
    return {valo->Vasen, 0, kenttä->Oikea - valo->Vasen, Infopalkin_korkeus};
}

void Palkkilomake::Sijoita_palkit()
{
    m_palkkiasettelu = Palkkiasettelu(m_palkki.Tila().Säännöt(), width());
    picCaptionBar->setGeometry(0, 0, width(), Otsikkopalkin_korkeus);
    picPalkki->setGeometry(0, Palkin_yläreuna(), width(), Palkin_korkeus);
    // Raising keeps the strips above sibling widgets that were added to the window after them.
    picCaptionBar->raise();
    picPalkki->raise();
}

void Palkkilomake::resizeEvent(QResizeEvent*)
{
    // The strips come first, so that an Asettele override can already ask Osan_alue for places
    // that fit the new width.
    Sijoita_palkit();
    Asettele();
}

void Palkkilomake::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler, which closes on Esc and presses the default button on Enter, is
    // deliberately not called.
    event->ignore();
}

void Palkkilomake::closeEvent(QCloseEvent* event)
{
    // Only closing that comes from the window system is spontaneous. A close() from the program's
    // own code, such as one made by a command, goes through here normally.
    if (!event->spontaneous()) {
        QDialog::closeEvent(event);
        return;
    }
    // The desktop's own close command acts like the caption's close button, so that results get saved.
    event->ignore();
    // The command may close this window, so it stays the last statement.
    m_palkki.Suorita_palkkikomento(Palkkiosa::Sulje, *this);
}

} // namespace orvi
