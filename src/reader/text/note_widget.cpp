/*
 * Draws one note, an icon with a text box that opens beside it, and turns the mouse and focus
 * events of both into callbacks for the owner. An event filter on the icon, the text box and its
 * viewport receives them all. The icon is dragged directly, while the box is moved or resized
 * after the menu has chosen a mode through `Aloita`, which lasts until a button is released. The
 * widget changes its own geometry during a drag and reports the result once at the end; storing it
 * is left to the callbacks.
 */
#include "reader/text/note_widget.h"

#include "platform/base/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/units.h"
#include "reader/services/notes.h"
#include "reader/services/resource_texts.h"
#include "reader/text/tip.h"

#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace orvi {
namespace {

/// The note's text box takes and gives plain text only, however the text reaches it: a paste, a drop or a copy.
class Muistilapun_tekstikenttä : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* lähde) const override { return lähde && lähde->hasText(); }

    void insertFromMimeData(const QMimeData* lähde) override
    {
        // Checked again, since this can be reached without a prior question; data without text
        // changes nothing.
        if (!canInsertFromMimeData(lähde))
            return;
        // The text is taken before anything changes, so the clipboard may change while it goes in.
        const QString teksti = lähde->text();
        // Replaces the selected text, if there is any.
        textCursor().insertText(teksti);
        ensureCursorVisible();
    }

    QMimeData* createMimeDataFromSelection() const override
    {
        // Qt takes over the object, so it is not deleted here.
        auto* tiedot = new QMimeData;
        tiedot->setText(textCursor().selection().toPlainText());
        return tiedot;
    }
};

bool On_hiiritapahtuma(const QEvent* tapahtuma)
{
    switch (tapahtuma->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

QString Kuvakkeen_tyyli(int tyyppi)
{
    return QString("background: %1; border: 1px solid %2; color: %2; font: bold 11px;")
        .arg(Rgb_väriksi(Anna_muistilapun_väri(tyyppi)).name(),
             Rgb_väriksi(Anna_muistilapun_tekstiväri(tyyppi)).name());
}

void Muotoile_kuvake(QLabel& kuvake, int tyyppi)
{
    kuvake.setFixedSize(Muistilappu_ikkuna::Oletuskoko, Muistilappu_ikkuna::Oletuskoko);
    kuvake.setAlignment(Qt::AlignCenter);
    kuvake.setText(Muistilapun_merkki(tyyppi));
    kuvake.setStyleSheet(Kuvakkeen_tyyli(tyyppi));
}

} // namespace

QString Muistilapun_merkki(int tyyppi)
{
    const QString kuvake = Muistilapun_kuvake(tyyppi);
    // A kind with any other picture name gets the question mark.
    return kuvake == u"info" ? "i" : kuvake == u"exclamation" ? "!" : kuvake == u"critical" ? "×" : "?";
}

Muistilappu_ikkuna::Muistilappu_ikkuna(QWidget* isä, int paikka, int tyyppi, const QString& teksti, bool auki)
    : QFrame(isä), m_paikka(paikka), m_tyyppi(tyyppi), m_auki(auki), m_kuvake(new QLabel(this)),
      m_teksti(new Muistilapun_tekstikenttä(this))
{
    setObjectName("Muistilappu" + QString::number(paikka));
    Muotoile_kuvake(*m_kuvake, tyyppi);
    m_kuvake->move(0, 0);
    m_kuvake->setCursor(Qt::SizeAllCursor);
    // The label has no mouse handling of its own here: drags, double clicks, the menu and the tip
    // all go through `eventFilter`.
    m_kuvake->installEventFilter(this);
    m_teksti->setObjectName("Muistilapun teksti");
    m_teksti->setFrameShape(QFrame::Box);
    QFont fontti("Arial");
    fontti.setPointSize(12);
    m_teksti->setFont(fontti);
    m_teksti->setStyleSheet(QString("QPlainTextEdit { background: %1; color: %2; border: 1px solid %2; }")
                                .arg(Rgb_väriksi(Anna_muistilapun_väri(tyyppi)).name(),
                                     Rgb_väriksi(Anna_muistilapun_tekstiväri(tyyppi)).name()));
    // 0.2 cm margins on either side of the text.
    m_teksti->document()->setDocumentMargin(std::max(1, toPixels(113.4) - 1));
    // Set before the signal is connected, so filling in the stored text does not count as a change
    // by the pupil.
    m_teksti->setPlainText(teksti);
    m_teksti->installEventFilter(this);
    // A scrolling text box gets its mouse events on its viewport but its focus events on itself,
    // so both are watched.
    m_teksti->viewport()->installEventFilter(this);
    m_teksti->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(m_teksti, &QPlainTextEdit::textChanged, this, [this] {
        if (Teksti_muuttui)
            Teksti_muuttui(Teksti());
    });
    m_teksti->setVisible(auki);
    m_teksti->raise();
    Aseta_laatikko({Kuvakkeen_siirtymä(), QSize(Oletuskoko * 6, Oletuskoko * 4)});
}

QPoint Muistilappu_ikkuna::Kuvakkeen_siirtymä() const
{
    // The icon's width gives the vertical offset and its height the horizontal one.
    return {roundToEven(0.7 * m_kuvake->height()), roundToEven(0.7 * m_kuvake->width())};
}

QRect Muistilappu_ikkuna::Laatikko() const
{
    // The text box's geometry is relative to the note, so adding the note's position gives the
    // parent's coordinates, the ones `Aseta_laatikko` takes.
    return m_teksti->geometry().translated(pos());
}

void Muistilappu_ikkuna::Aseta_laatikko(const QRect& laatikko)
{
    // Inside the note the box keeps a fixed offset from the icon; to place it, the whole note is
    // moved.
    m_teksti->setGeometry({Kuvakkeen_siirtymä(), laatikko.size()});
    Sijoita_muistilappu(laatikko.topLeft());
}

void Muistilappu_ikkuna::Sijoita_muistilappu(QPoint laatikon_kulma)
{
    move(laatikon_kulma - Kuvakkeen_siirtymä());
    Sovita();
}

void Muistilappu_ikkuna::Avaa_tai_pienennä_muistilappu()
{
    Aseta_auki(!m_auki);
    m_teksti->raise();
}

void Muistilappu_ikkuna::Sovita()
{
    // The note is as large as its icon and open box together, and takes the pointer only where they are.
    QRegion alue(m_kuvake->geometry());
    if (m_auki)
        alue += m_teksti->geometry();
    // `bottomRight` is the last pixel inside, hence the 1: a 30 by 30 icon with a 100 by 60 box at
    // (21, 21) ends at (120, 80) and needs 121 by 81.
    resize(alue.boundingRect().bottomRight().x() + 1, alue.boundingRect().bottomRight().y() + 1);
    // The mask lets clicks in the empty corners beside the icon and the box reach the text
    // underneath.
    setMask(alue);
}

void Muistilappu_ikkuna::Aseta_kuvake(const QImage& kuva)
{
    // Without a picture the icon keeps its sign and colours.
    if (kuva.isNull())
        return;
    // Read before the icon changes size, since the offset depends on that size. Putting it back
    // afterwards keeps the box where it was and shifts the icon.
    const QRect laatikko = Laatikko();
    m_kuvake->setStyleSheet({});
    m_kuvake->setText({});
    m_kuvake->setFixedSize(kuva.size());
    m_kuvake->setPixmap(QPixmap::fromImage(kuva));
    Aseta_laatikko(laatikko);
}

Vihje Muistilappu_ikkuna::Kuvakkeen_vihje() const
{
    // An open note already shows its text, so its icon gets an empty tip.
    if (m_auki)
        return {};
    return {Teksti(), Anna_muistilapun_väri(m_tyyppi), Anna_muistilapun_tekstiväri(m_tyyppi)};
}

void Muistilappu_ikkuna::Aloita(Laatikon_tila tila)
{
    m_tila = tila;
    // Until the next left press there is no grab point, so moving the pointer after the menu does
    // not drag the box yet.
    m_kehyksen_tartunta.reset();
    m_teksti->viewport()->setCursor(tila == Laatikon_tila::Siirto        ? Qt::SizeAllCursor
                                    : tila == Laatikon_tila::Koon_muutos ? Qt::SizeFDiagCursor
                                                                         : Qt::IBeamCursor);
}

void Muistilappu_ikkuna::Näytä_valikko(QPoint kohta, bool kuvakkeesta)
{
    // A menu called from the box means the note is open; from the icon it depends on the state.
    const bool auki = !kuvakkeesta || m_auki;
    std::vector<MenuEntry> rivit{
        {Lataa_resurssiteksti(auki ? Resurssiteksti::Pienennä_muistilappu : Resurssiteksti::Suurenna_muistilappu),
         [this] { Avaa_tai_pienennä_muistilappu(); }},
        {"Siirrä", [this] { Aloita(Laatikon_tila::Siirto); }, {}, auki},
        {"Muuta kokoa", [this] { Aloita(Laatikon_tila::Koon_muutos); }, {}, auki},
        {"-", {}},
        {"Poista",
         [this] {
             if (Poista)
                 Poista();
         }},
    };
    showPopupMenu(this, kohta, rivit);
}

bool Muistilappu_ikkuna::Laatikon_hiiri(QMouseEvent& hiiri)
{
    if (hiiri.type() == QEvent::MouseButtonPress && hiiri.button() == Qt::RightButton) {
        Näytä_valikko(hiiri.globalPosition().toPoint(), false);
        return true;
    }
    // While writing, the event goes on to the text box, which needs it for placing the cursor and
    // selecting.
    if (m_tila == Laatikon_tila::Kirjoitus)
        return false;
    // Global coordinates, because the box moves under the pointer and local ones would shift with
    // it.
    const QPoint kohta = hiiri.globalPosition().toPoint();
    switch (hiiri.type()) {
    case QEvent::MouseButtonPress:
        if (hiiri.button() == Qt::LeftButton) {
            m_kehyksen_tartunta = kohta;
            // Each move is worked out from this rectangle and not from the last one, so a box
            // dragged below the least size and back follows the pointer again.
            m_alkuperäinen = Laatikko();
        }
        return true;
    case QEvent::MouseMove:
        // The mode lasts through every move until the button is let go.
        if (m_kehyksen_tartunta)
            Aseta_laatikko(Muuta_laatikkoa(m_alkuperäinen, m_tila, kohta - *m_kehyksen_tartunta,
                                           {Oletuskoko * 3, Oletuskoko * 2}));
        return true;
    case QEvent::MouseButtonRelease: {
        // The mode and the grab are read first, since `Aloita` clears both. A release without a
        // grab ends the mode and reports nothing.
        const Laatikon_tila tila = std::exchange(m_tila, Laatikon_tila::Kirjoitus);
        const bool vedetty = m_kehyksen_tartunta.has_value();
        Aloita(Laatikon_tila::Kirjoitus);
        if (vedetty && tila == Laatikon_tila::Siirto && Siirretty)
            Siirretty(Laatikko().topLeft());
        if (vedetty && tila == Laatikon_tila::Koon_muutos && Koko_muuttui)
            Koko_muuttui(Laatikko().size());
        return true;
    }
    default:
        return false;
    }
}

void Muistilappu_ikkuna::Poista_myöhemmin()
{
    // The callbacks go before `hide`, which can take the focus from the text box and would
    // otherwise call `Kohdistus_lähti` on the owner in the middle of a rebuild.
    Teksti_muuttui = {};
    Auki_muuttui = {};
    Siirretty = {};
    Koko_muuttui = {};
    Kohdistus_lähti = {};
    Poista = {};
    // The note that replaces this one may bear the same name while this one still waits for
    // deletion.
    setObjectName({});
    hide();
    deleteLater();
}

QString Muistilappu_ikkuna::Teksti() const
{
    return m_teksti->toPlainText();
}

void Muistilappu_ikkuna::Valitse_teksti()
{
    m_teksti->setFocus();
    // With all text selected, the first key typed replaces it.
    m_teksti->selectAll();
}

void Muistilappu_ikkuna::Aseta_auki(bool auki)
{
    m_auki = auki;
    m_teksti->setVisible(auki);
    // Reads `m_auki` to decide whether the box counts in the size and the mask, so the state is
    // set first.
    Sovita();
    if (Auki_muuttui)
        Auki_muuttui(auki);
}

bool Muistilappu_ikkuna::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Focus events are noted but not consumed; the text box still handles them.
    if (kohde == m_teksti && tapahtuma->type() == QEvent::FocusOut && Kohdistus_lähti)
        Kohdistus_lähti();
    if (kohde == m_teksti && tapahtuma->type() == QEvent::FocusIn)
        raise();
    if (kohde == m_teksti->viewport() && On_hiiritapahtuma(tapahtuma))
        return Laatikon_hiiri(*static_cast<QMouseEvent*>(tapahtuma));
    if (kohde != m_kuvake)
        return false;
    if (tapahtuma->type() == QEvent::ToolTip) {
        Näytä_värivihje(m_kuvake, static_cast<QHelpEvent*>(tapahtuma)->globalPos(), Kuvakkeen_vihje());
        return true;
    }
    if (!On_hiiritapahtuma(tapahtuma))
        return false;
    auto* hiiri = static_cast<QMouseEvent*>(tapahtuma);
    switch (tapahtuma->type()) {
    case QEvent::MouseButtonDblClick:
        // Blocked or not, the event is consumed, so it does not reach the text below.
        if (!m_estetty)
            Avaa_tai_pienennä_muistilappu();
        return true;
    case QEvent::MouseButtonPress:
        if (m_estetty)
            return true;
        if (hiiri->button() == Qt::RightButton) {
            Näytä_valikko(hiiri->globalPosition().toPoint(), true);
            return true;
        }
        m_tartunta = hiiri->position().toPoint();
        m_vedetään = true;
        raise();
        return true;
    case QEvent::MouseMove:
        // The icon lies at the note's corner, so its coordinates are the note's: grabbed at (5, 5)
        // with the pointer now at (12, 9), a note at (100, 50) moves to (107, 54).
        if (m_vedetään)
            move(mapToParent(hiiri->position().toPoint() - m_tartunta));
        return true;
    case QEvent::MouseButtonRelease:
        if (m_vedetään && Siirretty) {
            m_vedetään = false;
            // A click without a move reports the unchanged corner as well. What is reported is the
            // box's corner, not the icon's.
            Siirretty(Laatikko().topLeft());
        }
        return true;
    default:
        return false;
    }
}

} // namespace orvi
