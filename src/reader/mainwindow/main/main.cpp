/*
 * Starts the reader as a single window on one book. The command line names the edition and, if
 * wanted, a section to open, and Lue_ohjelman_asetukset turns that and the program folder into
 * settings. The topic index and the targets are loaded into a Kirja, which moves into the
 * Kirjaikkuna before the event loop runs. With no edition, or on a FileError while loading, a
 * message is shown and the exit code is 1.
 */
#include "framework/content/program_file.h"
#include "platform/audio/devices.h"
#include "platform/base/files.h"
#include "platform/ui/theme.h"
#include "reader/content/book.h"
#include "reader/content/reader_settings.h"
#include "reader/mainwindow/book_window.h"
#include "reader/mainwindow/plain_messages.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    using namespace orvi;
    prepareApplication();
    QApplication application(argc, argv);
    applyTheme(QColor("#C0762B"));

    // "kieli=suomi" names the edition, as the workbooks start the reader; "avaa=1.2" opens a section.
    QString kieli;
    QString avaa;
    // The program's own name is skipped. One argument may hold several parts:
    // "kieli=suomi|avaa=1.2" gives kieli "suomi" and avaa "1.2". A repeated part overrides the
    // earlier one, and unknown parts are ignored.
    for (const QString& argumentti : QApplication::arguments().mid(1))
        for (const QString& osa : argumentti.split(u'|')) {
            if (osa.startsWith("kieli=", Qt::CaseInsensitive))
                kieli = osa.sliced(6);
            if (osa.startsWith("avaa=", Qt::CaseInsensitive))
                avaa = osa.sliced(5);
        }
    // The messages and the audio output are declared ahead of the window, which is handed both, so
    // they outlive it.
    Tavalliset_ilmoitukset ilmoitukset;
    const auto kaiuttimet = makeSystemAudioOutput();
    const QString ohjelmakansio = QApplication::applicationDirPath();
    const Lukumon_asetukset asetukset = Lue_ohjelman_asetukset(
        {.Ini_polku = pathIn(ohjelmakansio, "OrviLM.ini"),
         .Ohjelmakansio = ohjelmakansio,
         .Omat_tiedot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Orvi",
         .Kieli = kieli,
         .Äänilaite = kaiuttimet->available(),
         .Hiljaa = !kieli.isEmpty()},
        ilmoitukset);
    if (!asetukset.painos) {
        ilmoitukset.Näytä_viesti("Virhe!", "Anna painos: kieli=suomi tai kieli=suomikir.", Viestikuvake::Huomio,
                                 Viestipainikkeet::OK);
        return 1;
    }
    try {
        Kirja kirja(Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto")), asetukset.painos->Ini_osio.left(2));
        // The targets are set while the book is still here; the next line moves it into the
        // window.
        kirja.Aseta_kohteet(Lue_ohjelmatiedosto(asetukset.Anna_tiedostopolku("kohdetiedosto")));
        Kirjaikkuna ikkuna(asetukset, std::move(kirja), ilmoitukset, *kaiuttimet);
        ikkuna.resize(1100, 760);
        ikkuna.show();
        // "avaa=1.2" asks the window for "key1.2".
        if (!avaa.isEmpty())
            ikkuna.Avaa("key" + avaa);
        return application.exec();
    } catch (const FileError& virhe) {
        ilmoitukset.Näytä_viesti("Virhe!", Ohjelmatiedoston_virheteksti(virhe) + "\nOhjelmaa ei voida käynnistää!",
                                 Viestikuvake::Huomio, Viestipainikkeet::OK);
        return 1;
    }
}
