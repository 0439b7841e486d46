/*
 * Loads what a book needs before its window can open, and looks up an edition's default skin.
 * Lue_koppi treats its two files differently: a failure with the contents list ends in an empty
 * result, while a failure with the targets only brings a message and the book is still returned.
 */
#include "reader/mainwindow/book_files.h"

#include "framework/content/edition.h"
#include "framework/content/program_file.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "reader/content/reader_settings.h"
#include "reader/services/messages.h"

#include <QDir>
#include <QFileInfo>

namespace orvi {

std::optional<Kirja> Lue_koppi(const Lukumon_asetukset& asetukset, Lukijan_ilmoitukset& ilmoitukset)
{
    const QString polku = asetukset.Anna_tiedostopolku("koppitiedosto");
    // Returns nullopt itself, so that each failing branch can tell the reader and leave in one
    // statement.
    const auto kuolettava = [&](const QString& alku, const QString& loppu) {
        ilmoitukset.Näytä_viesti("Virhe!",
                                 alku + "\r\n" + QDir::toNativeSeparators(polku) + loppu +
                                     "\r\nOhjelmaa ei voida käynnistää!\r\n\r\nKerro asiasta opettajalle.",
                                 Viestikuvake::Huomio, Viestipainikkeet::OK);
        return std::nullopt;
    };
    // Tested before the read so that a missing file gets a message of its own.
    if (!QFileInfo(polku).isFile())
        return kuolettava("Tiedostoa: ", " ei ole olemassa.");
    std::optional<Kirja> kirja;
    try {
        // The book also gets the first two characters of the edition's Ini_osio, or an empty
        // string when no edition is set.
        kirja.emplace(Lue_aiheindeksi(polku), asetukset.painos ? asetukset.painos->Ini_osio.left(2) : QString());
    } catch (const FileError&) {
        return kuolettava("Tiedoston: ", " lukeminen ei onnistunut.");
    }
    // Without its targets the book still opens; a missing file is named first.
    const QString kohdetiedosto = asetukset.Anna_tiedostopolku("kohdetiedosto");
    // Stays false when the file is missing, when reading it throws and when Aseta_kohteet refuses
    // the content, so the one message below serves all three.
    bool kohteet = false;
    const bool puuttuu = !QFileInfo(kohdetiedosto).isFile();
    if (puuttuu)
        ilmoitukset.Näytä_viesti("Tiedostoa ei löytynyt!",
                                 "Kohdetiedosto: \r\n" + QDir::toNativeSeparators(kohdetiedosto), Viestikuvake::Huomio,
                                 Viestipainikkeet::OK);
    else
        try {
            kohteet = kirja->Aseta_kohteet(Lue_ohjelmatiedosto(kohdetiedosto));
        } catch (const FileError&) {
        }
    // A missing file brings two messages; the second leaves out the path, which the first has just
    // shown.
    if (!kohteet)
        ilmoitukset.Näytä_viesti("Virhe!",
                                 "Kohdetiedoston lukeminen ei onnistunut." +
                                     (puuttuu ? QString() : "\r\n" + QDir::toNativeSeparators(kohdetiedosto)) +
                                     "\r\n\r\nKirjaa voi lukea, mutta sisällysluettelossa ei näy pykälien "
                                     "väliotsikoita. Kerro asiasta opettajalle.",
                                 Viestikuvake::Huomio, Viestipainikkeet::OK);
    return kirja;
}

QString Anna_oletusskini(const QString& kieli, int valinta)
{
    // The word is lowercased first, so its case makes no difference to the lookup.
    const Painos* painos = Hae_painos(lower(kieli));
    if (!painos)
        return {};
    return valinta == 0 ? painos->Olemuksen_otsikko : painos->Olemuksen_nimi;
}

} // namespace orvi
