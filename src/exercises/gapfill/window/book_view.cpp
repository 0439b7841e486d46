/*
 * Shows the book text shrunk to the panel's width, paints the active gap's source in it and turns
 * a finished selection into a passage. The passages live in the shared `Lähdekatkelmat`; the view
 * reads its highlights and mode from there and adds selected text to it, then signals. The RTF
 * bytes are kept as well, since the printout is built from them.
 */
#include "exercises/gapfill/window/book_view.h"

#include "exercises/gapfill/engine/layout.h"
#include "platform/richtext/document.h"
#include "platform/richtext/rtf.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace orvi {

namespace {

/// The whole page is shrunk to the panel, so its text is set large.
constexpr double Kirjan_fonttikoko = 22;

} // namespace

Kirjanäkymä::Kirjanäkymä(const QByteArray& rtf, Lähdekatkelmat& katkelmat, const Aukkoajo& ajo, QWidget* parent)
    : TextView(parent), m_rtf(rtf), m_katkelmat(katkelmat), m_lähteen_väri(ajo.Värit.Lähteen_väri)
{
    setObjectName("TXKirja");
    setFocusPolicy(Qt::NoFocus);
    // The zoom follows the viewport's width, which a bar that came and went would change.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPage({Aukkosivu, {Aukkosivun_reunus, 0, Aukkosivun_reunus, Aukkosivun_reunus}});
    setRtf(rtf);
    QTextCharFormat koko;
    koko.setFontPointSize(Kirjan_fonttikoko);
    mergeFormat(document(), 0, document().characterCount(), koko);
    // The added paragraph moves all later positions on by one.
    if (!documentText(document()).startsWith('\n'))
        QTextCursor(&document()).insertBlock();
}

std::unique_ptr<QTextDocument> Kirjanäkymä::Muodosta_tuloste() const
{
    auto tuloste = std::make_unique<QTextDocument>();
    prepareDocument(*tuloste);
    // Read afresh, so that neither the enlarged letters nor the added first paragraph gets into
    // print.
    readRtf(*tuloste, m_rtf);
    // A narrower column than the exercise's, within the same margins, so that the page headers stay in line.
    QTextBlockFormat sivut;
    sivut.setLeftMargin(Aukkosivun_reunus / twipsPerDocumentPixel);
    sivut.setRightMargin(Aukkosivun_reunus / twipsPerDocumentPixel);
    QTextCursor kaikki(tuloste.get());
    kaikki.select(QTextCursor::Document);
    kaikki.mergeBlockFormat(sivut);
    return tuloste;
}

void Kirjanäkymä::aseta_aukkokohdan_maalaukset()
{
    std::vector<Highlight> maalaukset;
    for (const Tekstiväli osa : m_katkelmat.Lähteen_osat(true))
        maalaukset.push_back({osa.Alku, osa.Loppu, m_lähteen_väri});
    setHighlights(std::move(maalaukset));
    setMode(m_katkelmat.Poimitaan() ? Mode::Select : Mode::Display);
}

void Kirjanäkymä::Näytä_lähde()
{
    const std::vector<Tekstiväli> osat = m_katkelmat.Lähteen_osat(false);
    if (osat.empty())
        return;
    // The end first, then the start: when the source is taller than the panel, the start is what
    // stays in view.
    ensureVisible(osat.front().Loppu);
    ensureVisible(osat.front().Alku);
}

void Kirjanäkymä::resizeEvent(QResizeEvent*)
{
    // A viewport half as wide as the page gives 50. The fraction is cut off, so the page never
    // comes out wider than the panel.
    setZoom(static_cast<int>(100 * viewport()->width() * twipsPerDocumentPixel / Aukkosivu.width()));
}

void Kirjanäkymä::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        Valikkoa_pyydetty(characterAt(event->pos()), event->globalPosition().toPoint());
    else
        TextView::mousePressEvent(event);
}

void Kirjanäkymä::mouseReleaseEvent(QMouseEvent* event)
{
    TextView::mouseReleaseEvent(event);
    // The base class must have finished the selection by now. This is a copy, so it keeps its
    // range when the caret is moved below.
    const QTextCursor valinta = textCursor();
    if (event->button() != Qt::LeftButton || !valinta.hasSelection())
        return;
    setCaretPosition(valinta.position());
    QString katkelma = documentText(document()).left(valinta.selectionEnd()).mid(valinta.selectionStart());
    // Embedded pictures stand in the text as replacement characters, which are no part of an
    // answer. The passage is added before the signal, so that a listener finds it there.
    m_katkelmat.Lisää_katkelma(katkelma.remove(QChar::ObjectReplacementCharacter));
    Poimittiin();
}

} // namespace orvi
