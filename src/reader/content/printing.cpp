/*
 * Prepares a section and the pupil's notes for a print job. Lisää_pykälä_tulosteeseen paints the
 * highlights on a clone, has Sovita_sivunvaihdot find a bottom margin that suits the forced page
 * breaks, and adds the clone to the job. The notes go in as a second document, unless there is
 * nothing written to list. The section passed in is not changed.
 */
#include "reader/content/printing.h"

#include "platform/ui/printing.h"
#include "reader/services/common.h"
#include "reader/services/notes.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <iterator>
#include <memory>

namespace orvi {
namespace {

// Writes from the cursor on, and each "\n" starts a new paragraph: "a\n\n" leaves "a", an empty
// paragraph and the cursor in another empty one, where the next call goes on.
void Kirjoita(QTextCursor& kursori, const QString& teksti, double koko, Rgb väri, bool lihava)
{
    QTextCharFormat muoto;
    muoto.setFontFamilies({"Arial"});
    muoto.setFontPointSize(koko);
    muoto.setForeground(Rgb_väriksi(väri));
    muoto.setFontWeight(lihava ? QFont::Bold : QFont::Normal);
    const QStringList rivit = teksti.split(u'\n');
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (i > 0)
            kursori.insertBlock();
        kursori.insertText(rivit[i], muoto);
    }
}

} // namespace

bool Tulostus_sallittu(const Näkymätila& näkymä, bool ohjattu_tila, bool tulostus_sallittu)
{
    return näkymä.Pykälä_auki() && (!ohjattu_tila || tulostus_sallittu);
}

void Kirjoita_muistilaput_tulosteeseen(QTextDocument& dokumentti, const std::vector<Muistilappu_tietue>& kaikki)
{
    dokumentti.clear();
    // A note that the pupil left as it came, blank or with the text it starts with, has nothing to print.
    std::vector<Muistilappu_tietue> laput;
    std::ranges::copy_if(kaikki, std::back_inserter(laput), Muistilappu_kirjoitettu);
    // The document stays empty, heading included, which Lisää_pykälä_tulosteeseen takes as the
    // sign to add no notes page.
    if (laput.empty())
        return;
    const Rgb vihreä = Anna_väri("vihreä5");
    QTextCursor kursori(&dokumentti);
    Kirjoita(kursori, "MUISTILAPUT\n\n", 20, vihreä, true);
    for (std::size_t k = 0; k < laput.size(); ++k) {
        Kirjoita(kursori, QString::number(k + 1) + ". muistilappu: \n\n", 14, vihreä, true);
        Kirjoita(kursori, laput[k].Teksti + "\n\n", 12, Anna_muistilapun_tekstiväri(laput[k].Tyyppi), false);
    }
}

PageSetup Sovita_sivunvaihdot(const QTextDocument& dokumentti, PageSetup sivu)
{
    constexpr double Millimetri = 56.7; // twips
    constexpr double Senttimetri = 567; // twips
    // Measuring needs a layout of its own, so it is done on a clone and the caller's document
    // keeps its page size.
    const std::unique_ptr<QTextDocument> sivutettu(dokumentti.clone());
    prepareDocument(*sivutettu);
    // Reads `sivu` by reference, so each call lays the text out with the margin as it then stands.
    const auto asettele = [&] { sivutettu->setPageSize(sivu.textSize() / twipsPerDocumentPixel); };
    asettele();

    int n = 0;
    for (QTextBlock kappale = sivutettu->begin(); kappale.isValid(); kappale = kappale.next()) {
        // A break before the very first paragraph ends no page and is not counted.
        if (!(kappale.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ||
            !kappale.previous().isValid())
            continue;
        ++n;
        // The break ends page n when the text after it begins page n + 1.
        const int vaihto = kappale.position();
        // For the first break the text after it should begin page 2; page 3 means that the text
        // before it ran over by one page. Any other difference is left alone, as this loop mends
        // an overflow of a single page.
        if (pageAt(*sivutettu, vaihto) != n + 2)
            continue;
        const double entinen = sivu.margins.bottom();
        for (int millit = 1; pageAt(*sivutettu, vaihto) != n + 1; ++millit) {
            // From 1134 twips the margin goes to 1077.3, 1020.6 and so on, and the tenth step
            // gives 567, which is still tried. The small addition absorbs rounding, which could
            // otherwise allow one step more.
            if (sivu.margins.bottom() <= Senttimetri + 1e-6) {
                sivu.margins.setBottom(entinen);
                // Laid out again, so that the later breaks are measured with the margin put back.
                asettele();
                break;
            }
            sivu.margins.setBottom(entinen - millit * Millimetri);
            asettele();
        }
    }
    return sivu;
}

void Lisää_pykälä_tulosteeseen(PrintJob& työ, const QTextDocument& pykälä, const PageSetup& sivu,
                               const std::vector<Värityskorostus>& korostukset,
                               const std::vector<Muistilappu_tietue>& laput)
{
    const std::unique_ptr<QTextDocument> tuloste(pykälä.clone());
    for (const Värityskorostus& korostus : korostukset) {
        QTextCursor kursori(tuloste.get());
        kursori.setPosition(korostus.Alku);
        kursori.setPosition(korostus.Loppu, QTextCursor::KeepAnchor);
        QTextCharFormat väri;
        väri.setBackground(korostus.Väri);
        // Merging changes the background alone and keeps the fonts and text colours of the
        // section.
        kursori.mergeCharFormat(väri);
    }
    työ.add(*tuloste, Sovita_sivunvaihdot(*tuloste, sivu));
    QTextDocument lista;
    Kirjoita_muistilaput_tulosteeseen(lista, laput);
    if (lista.isEmpty())
        return;
    setHeadingPicture(lista, headingPicture(pykälä));
    // The notes get the page setup as it was passed in, without the margin lowered for the
    // section.
    työ.add(lista, sivu, {}, PrintJob::Copies::EveryCopy);
}

} // namespace orvi
