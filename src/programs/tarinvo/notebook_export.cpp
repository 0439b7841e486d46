/*
 * Saves a notebook text to a file that the pupil picks, or prints it. The ending of the file name
 * decides the format, and when it names none, the ending of the chosen file type is added and the
 * content made anew. Both ways report failures through the same services object.
 */
#include "programs/tarinvo/notebook_export.h"

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printing.h"
#include "programs/tarinvo/notebook_page.h"
#include "programs/tarinvo/notice.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace orvi {
namespace {

const QString Tallennuksen_otsikko = QStringLiteral("Tallenna teksti");

/// Empty for an ending that names no format. Word processors open RTF also under the name ".doc".
std::optional<QByteArray> Tiedoston_sisältö(const QTextDocument& teksti, const QString& polku)
{
    const QString pääte = upper(QFileInfo(polku).suffix());
    // The byte order mark at the start lets other programs recognise the text as Unicode.
    if (pääte == u"TXT")
        return QString(QChar::ByteOrderMark + documentText(teksti).replace(u'\n', Rivinvaihto)).toUtf8();
    if (pääte == u"RTF" || pääte == u"DOC")
        return writeRtf(teksti, Vihkon_sivu);
    if (pääte == u"HTM" || pääte == u"HTML") {
        // The pictures are encoded in a copy, because the caller's document must stay as it is.
        const std::unique_ptr<QTextDocument> kopio(teksti.clone());
        encodePictures(*kopio);
        return kopio->toHtml().toUtf8();
    }
    return std::nullopt;
}

/// ".rtf" of "RTF-asiakirja (*.rtf)".
QString Tyypin_pääte(const QString& tiedostotyyppi)
{
    // The section after the last star is ".rtf)", and the closing bracket is then cut off.
    return tiedostotyyppi.section(u'*', -1).chopped(1);
}

// Asks only when the file exists, so a new name passes without a question.
bool Saa_kirjoittaa(const QString& polku)
{
    return !fileExists(polku) || askYesNo(Tallennuksen_otsikko, "Tiedosto " + QFileInfo(polku).fileName() +
                                                                    " on jo olemassa. Korvataanko se?");
}

} // namespace

void Tallenna_teksti_tiedostoon(QWidget* parent, const QTextDocument& teksti, const Harjoituspalvelut& palvelut)
{
    const QString asiakirjat = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder serves when there is no documents folder.
    QFileDialog valinta(parent, Tallennuksen_otsikko, folderExists(asiakirjat) ? asiakirjat : QDir::homePath());
    valinta.setAcceptMode(QFileDialog::AcceptSave);
    valinta.setNameFilters(
        {"Tekstitiedosto (*.txt)", "Microsoft Word -asiakirja (*.doc)", "RTF-asiakirja (*.rtf)", "Web-sivu (*.htm)"});
    // The notebook is rich text, so that is what a save keeps unless the pupil chooses otherwise.
    valinta.selectNameFilter("RTF-asiakirja (*.rtf)");
    if (valinta.exec() != QDialog::Accepted)
        return;

    QString polku = valinta.selectedFiles().value(0);
    auto sisältö = Tiedoston_sisältö(teksti, polku);
    if (!sisältö) {
        // With the RTF type chosen, "essee" becomes "essee.rtf" and "essee.v2" becomes
        // "essee.v2.rtf".
        polku += Tyypin_pääte(valinta.selectedNameFilter());
        // The dialog has asked about the name as it was typed, not about the one with the added
        // ending.
        if (!Saa_kirjoittaa(polku))
            return;
        sisältö = Tiedoston_sisältö(teksti, polku);
    }
    try {
        // There is content by now: each file type offered in the dialog has an ending that
        // Tiedoston_sisältö knows. Add a type there only together with its format.
        saveFile(polku, sisältö.value());
    } catch (const FileError& virhe) {
        const Virheen_syy syy = Anna_syy(virhe);
        palvelut.Ilmoita_virhe(
            Tiedoston_virhe("Virhe",
                            QString("Virhe %1 - %2 tallennettaessa tekstiä tiedostoon %3")
                                .arg(QString::number(syy.Numero), syy.Kuvaus, QDir::toNativeSeparators(polku)),
                            "Tekstin tallennus", virhe));
    }
}

void Tulosta_teksti(QWidget* parent, const QTextDocument& teksti, const Harjoituspalvelut& palvelut)
{
    PrintJob työ("Tekstivihko");
    // Uses the same page setup as the RTF file, so both have the same paper size and margins.
    työ.add(teksti, Vihkon_sivu);
    print(
        parent, työ, PageChoice::Range, [&palvelut](const Failure& virhe) { palvelut.Ilmoita_virhe(virhe); },
        "Tulosta teksti");
}

} // namespace orvi
