/*
 * Shows a notebook page whose heading the caret cannot enter. Both ways of filling it, Lataa and
 * Kokoa, end in Aloita, which sets the heading's end; the protected range, the caret guard and the
 * link lookup all go by that one position.
 */
#include "programs/tarinvo/notebook_editor.h"

#include <QMouseEvent>

namespace orvi {

Vihkoeditori::Vihkoeditori(QWidget* parent)
    : TextView(parent), m_vartija(caretMoved.connect([this] { Pidä_kohdistin_poissa_otsikosta(); }))
{
    setMode(Mode::Edit);
    setPage(Vihkon_sivu);
    setFrameShape(QFrame::StyledPanel);
}

bool Vihkoeditori::Lataa(const QByteArray& rtf, int otsikon_loppu)
{
    // The old heading's end must not steer the caret while another text is being loaded.
    m_otsikon_loppu = -1;
    const bool luettu = setRtf(rtf);
    Aloita(otsikon_loppu, false);
    return luettu;
}

void Vihkoeditori::Kokoa(const QByteArray& pohja, const Sivun_tiedot& tiedot)
{
    const std::optional<int> otsikon_loppu = Kokoa_teksti_pohjasta(document(), pohja, tiedot);
    Aloita(otsikon_loppu.value_or(-1), otsikon_loppu.has_value());
}

// With 10 characters the heading can end at 8 at the latest, and the caret goes to 9, the last
// position. An empty document counts one character, which gives -1 and caret 0.
void Vihkoeditori::Aloita(int otsikon_loppu, bool muuttunut)
{
    // There must be a place for the caret after the heading, whatever the file says.
    m_otsikon_loppu = std::clamp(otsikon_loppu, -1, document().characterCount() - 2);
    document().clearUndoRedoStacks();
    document().setModified(muuttunut);
    setProtectedRange(0, m_otsikon_loppu + 1);
    setCaretPosition(m_otsikon_loppu + 1);
    scrollToTop(0);
}

void Vihkoeditori::Pidä_kohdistin_poissa_otsikosta()
{
    const int ensimmäinen = m_otsikon_loppu + 1;
    const QTextCursor kohdistin = textCursor();
    // A caret in the heading is moved out; if only the anchor lies there, the selection is cut to
    // begin after the heading.
    if (kohdistin.position() < ensimmäinen)
        setCaretPosition(ensimmäinen);
    else if (kohdistin.anchor() < ensimmäinen)
        setTextCursor(selectRange(document(), ensimmäinen, kohdistin.position()));
}

std::optional<Otsikon_linkki> Vihkoeditori::Linkki(QPoint piste) const
{
    return Linkki_kohdassa(document(), m_otsikon_loppu, characterAt(piste));
}

void Vihkoeditori::mousePressEvent(QMouseEvent* event)
{
    m_painettu = event->button() == Qt::LeftButton ? Linkki(event->pos()) : std::nullopt;
    // The press is kept from TextView, so it starts no selection in the heading.
    if (m_painettu)
        setCaretPosition(m_otsikon_loppu + 1);
    else
        TextView::mousePressEvent(event);
}

void Vihkoeditori::mouseMoveEvent(QMouseEvent* event)
{
    TextView::mouseMoveEvent(event);
    viewport()->setCursor(Linkki(event->pos()) ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void Vihkoeditori::mouseReleaseEvent(QMouseEvent* event)
{
    TextView::mouseReleaseEvent(event);
    // Forgotten before the signal, and a click counts only when released on the link where it
    // began.
    const auto painettu = std::exchange(m_painettu, std::nullopt);
    if (painettu && painettu == Linkki(event->pos()))
        Linkkiä_napsautettu(*painettu);
}

} // namespace orvi
