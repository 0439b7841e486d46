/*
 * Ties one word book to the workbook. The language names are read at once, the words only when a
 * lookup window opens. The Sanahaku handler shares its ownership, so what one lookup reads serves
 * the next.
 */
#include "programs/kielivo/wordbook/install.h"

#include "framework/start/workbook.h"
#include "platform/ui/dialogs.h"
#include "programs/kielivo/wordbook/window.h"

namespace orvi {
namespace {

void Kerro_kielet(const basMamukirja& sanasto, Työkirja& työkirja)
{
    työkirja.Sanaston_kielet.clear();
    for (const auto& [numero, kieli] : sanasto.Kielitietueet())
        työkirja.Sanaston_kielet.push_back({numero, kieli.Nimi});
}

void Näytä_sana_sanakirjassa(basMamukirja& sanasto, Työkirja& työkirja, const QString& sana)
{
    const Harjoituspalvelut& palvelut = työkirja.harjoitukset().palvelut;
    frmMamukirja(sanasto, palvelut.asetukset, palvelut.kuvat, sana, frontWindow()).exec();
    Kerro_kielet(sanasto, työkirja); // a long name is known only once its whole file has been read
}

} // namespace

void Asenna_sanasto(Työkirja& työkirja)
{
    const auto sanasto = std::make_shared<basMamukirja>(työkirja.harjoitukset().palvelut.asetukset.Datakansio);
    sanasto->Lue_kielten_nimet();
    Kerro_kielet(*sanasto, työkirja);
    // The handler holds the workbook by reference, so it must not be called after the workbook is
    // gone.
    työkirja.harjoitukset().Sanahaku = [sanasto, &työkirja](const QString& sana) {
        Näytä_sana_sanakirjassa(*sanasto, työkirja, sana);
    };
}

} // namespace orvi
