#include "framework/start/launch.h"

#include "framework/common/machine.h"
#include "framework/content/program_file.h"
#include "framework/signin/brand.h"
#include "framework/start/splash.h"
#include "framework/start/workbook.h"
#include "platform/base/files.h"
#include "platform/base/instance_lock.h"
#include "platform/base/termination.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>

namespace orvi {
namespace {

QString Ini_polku(const Ympäristö& ympäristö)
{
    static const QString& valitsin = *new QString("/INI:");
    for (const QString& argumentti : ympäristö.Argumentit)
        if (argumentti.startsWith(valitsin, Qt::CaseInsensitive))
            return argumentti.sliced(valitsin.size());
    return pathIn(ympäristö.Ohjelmakansio, "OrviVR.ini");
}

int Lataa_ja_suorita(const Ohjelmakuvaus& ohjelma, const Ympäristö& ympäristö)
{
    mAsetukset asetukset(ohjelma.tuote, Lue_käynnistysasetukset(ohjelma.tuote, Ini_polku(ympäristö),
                                                                ympäristö.Ohjelmakansio, ympäristö.Omat_tiedot));
    if (asetukset.Kirjautuminen_päällä)
        asetukset.Aloita_olemuspakettien_listaus();
    const QPointer<frmKäynnistys> käynnistys = new frmKäynnistys(ohjelma.tuote);
    const auto käynnistys_pois = qScopeGuard([&käynnistys] { delete käynnistys; });
    Työkirja työkirja(ympäristö, asetukset);
    if (!ohjelma.Oma_kuori)
        työkirja.Lataa(*käynnistys);
    const auto omat_osat = ohjelma.Asenna(työkirja);
    if (ohjelma.Oma_kuori)
        työkirja.Lataa(*käynnistys);
    käynnistys->Väistä_seuraavaa_ikkunaa();
    const TerminationWatch lopetus([&työkirja] { työkirja.Lopeta_pyynnöstä(); },
                                   [&työkirja] { työkirja.Tallenna_katkettaessa(); });
    const QObject istunto;
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &istunto, [&työkirja] { työkirja.Lopeta_pyynnöstä(); });
    return työkirja.Suorita();
}

} // namespace

int Käynnistä_työkirja(const Ohjelmakuvaus& ohjelma, const Ympäristö& ympäristö)
{
    // Without a private folder there is no lock, rather than one in a folder that others can write.
    const InstanceLock lukko(
        ympäristö.Ajokansio.isEmpty()
            ? QString()
            : QDir(ympäristö.Ajokansio).filePath("orvi-" + ohjelma.tuote.Ohjelman_otsikko.toLower() + ".lock"));
    if (lukko.heldElsewhere()) {
        // A pupil who started it twice would otherwise wait for a window that never comes.
        showInformation(ohjelma.tuote.Ohjelman_otsikko,
                        ohjelma.tuote.Ohjelman_otsikko + " on jo käynnissä. Löydät sen tehtäväpalkista.");
        return 0;
    }

    QApplication::setQuitOnLastWindowClosed(false);
    applyTheme(ohjelma.tuote.Korostusväri);
    QApplication::setWindowIcon(Ohjelman_kuvake(ohjelma.tuote));
    try {
        return Lataa_ja_suorita(ohjelma, ympäristö);
    } catch (const FileError& virhe) {
        showError("Virhe", Ohjelmatiedoston_virheteksti(virhe));
        return 1;
    }
}

int Main(int argc, char** argv, const Ohjelmakuvaus& ohjelma)
{
    return Aja_koneella(argc, argv,
                        [&ohjelma](const Ympäristö& ympäristö) { return Käynnistä_työkirja(ohjelma, ympäristö); });
}

} // namespace orvi
