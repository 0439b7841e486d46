#include "framework/common/reader_channel.h"
#include "framework/content/edition.h"
#include "framework/content/program_file.h"
#include "framework/content/settings.h"
#include "framework/signin/workbook_account.h"
#include "platform/audio/devices.h"
#include "platform/base/files.h"
#include "platform/base/instance_lock.h"
#include "platform/base/random.h"
#include "platform/base/termination.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/session_bus.h"
#include "platform/ui/theme.h"
#include "platform/ui/tooltips.h"
#include "reader/content/book.h"
#include "reader/content/reader_settings.h"
#include "reader/mainwindow/book_files.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/mainwindow/panel_skin.h"
#include "reader/mainwindow/picture_messages.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/services/dialog_pictures.h"
#include "reader/services/packages.h"
#include "reader/skins/skin_list.h"
#include "reader/start/sign_in_window.h"
#include "reader/start/splash_window.h"
#include "reader/start/start_plan.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    using namespace orvi;
    prepareApplication();
    QApplication application(argc, argv);
    const auto väylä = connectSessionBusAside();
    const ToolTipStyle vihjeet(300, 5000); // the reader's tips wrap at 300 pixels and stay up five seconds
    applyTheme(QColor("#C0762B"));

    // One lock for every edition: a second reader, of either, ends at once and says nothing.
    // Without a private folder there is no lock, rather than one in a folder that others can write.
    const QString ajokansio = sessionRuntimeFolder();
    const InstanceLock lukko(ajokansio.isEmpty() ? QString() : QDir(ajokansio).filePath("orvi-lukumo.lock"));
    if (lukko.heldElsewhere())
        return 0;

    const QString komentorivi = QApplication::arguments().mid(1).join(u' ');
    const QString kieli = Käynnistyksen_kieli(Lue_komentorivi(komentorivi));
    Kuvailmoitukset ilmoitukset;
    const auto kaiuttimet = makeSystemAudioOutput();
    const QString ohjelmakansio = QApplication::applicationDirPath();
    Lukumon_asetukset asetukset = Lue_ohjelman_asetukset(
        {.Ini_polku = pathIn(ohjelmakansio, "OrviLM.ini"),
         .Ohjelmakansio = ohjelmakansio,
         .Omat_tiedot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Orvi",
         .Kieli = kieli,
         .Hiljaa = !komentorivi.isEmpty()},
        ilmoitukset);
    if (!asetukset.painos) {
        ilmoitukset.Näytä_viesti("Virhe!", "Anna painos: kieli=suomi tai kieli=suomikir.", Viestikuvake::Huomio,
                                 Viestipainikkeet::OK);
        return 1;
    }
    asetukset.Kirjautuminen_pois |= Lue_ExtraIni(ohjelmakansio);

    Käynnistystapa tapa = Päätä_käynnistys(komentorivi, asetukset.Kirjautuminen_pois);
    if (tapa.Lue_salasanarivi)
        tapa.komentorivi.salasana = readInputLine().value_or(QString());

    // A pupil named by a workbook: their own account, or none at all when name and password disagree.
    Random random(QRandomGenerator::system()->generate());
    Profiilitietue profiili;
    bool käyttäjä = false;
    if (tapa.Komentorivi_annettu && !tapa.komentorivi.käyttäjä.isEmpty() && asetukset.Käyttäjäkansio_käytössä) {
        const Käyttäjärekisteri rekisteri(asetukset.Käyttäjäkansio, ".usf", random);
        const Lukijan_tili tili = Avaa_lukijan_tili(rekisteri, *asetukset.painos, tapa.komentorivi.käyttäjä,
                                                    tapa.komentorivi.salasana.value_or(QString()), true, profiili);
        if (tili == Lukijan_tili::Tallennus_epäonnistui)
            ilmoitukset.Näytä_viesti("Virhe!",
                                     "Käyttäjätietoja ei voitu tallentaa. Ohjelmaa käytetään ilman käyttäjää.",
                                     Viestikuvake::Huomio, Viestipainikkeet::OK);
        käyttäjä = tili == Lukijan_tili::Avattu;
    }

    // The reader does not run without a skin.
    const Olemuslistaus olemukset = Hae_skinit(asetukset.Olemuskansio);
    const auto olemuksia_ei_ole = [&](const Olemuslistaus& listaus) {
        if (listaus.virhe)
            ilmoitukset.Näytä_viesti("Virhe!", Olemuslistauksen_virheteksti(*listaus.virhe, asetukset.Olemuskansio),
                                     Viestikuvake::Huomio, Viestipainikkeet::OK);
        return listaus.virhe.has_value();
    };
    if (olemuksia_ei_ole(olemukset))
        return 1;

    // The skin that the sign-in form chose; a workbook's start keeps the one in the pupil's state.
    Olemusvalitsin::Valinta olemus;
    std::unique_ptr<FrmMain> ikkuna;
    std::unique_ptr<frmNavigointi> navigointi;             // goes before the window that it steers
    std::unique_ptr<Paneelin_olemuskohde> paneelin_olemus; // and its skin before it
    Lukijan_paketit navigoinnin_paketit(asetukset.Kansiot(), ilmoitukset);
    // From here on the boxes are drawn from the common package's dialog pictures, once they have all come.
    // The source is the boxes' own, since the window's last words may come after everything else here has gone.
    ilmoitukset.Aseta_kuvalähde([paketit = std::make_shared<Lukijan_paketit>(asetukset.Kansiot(), ilmoitukset)] {
        return Lataa_dialogikuvat(*paketit);
    });
    // An end asked for before the event loop runs, which QApplication::exit() would not see.
    std::optional<int> loppukoodi;
    const auto päätä = [&loppukoodi](int koodi) {
        loppukoodi = koodi;
        QApplication::exit(koodi);
    };
    Connection lopetus;
    Komentokuuntelija kuuntelija(Oppikirjan_kanava(ajokansio, asetukset.painos->Kieli));
    QStringList odottavat;
    const auto avaa_kirja = [&] {
        paneelin_olemus.reset();
        navigointi.reset(); // a panel lives inside its window
        std::optional<Kirja> kirja = Lue_koppi(asetukset, ilmoitukset);
        if (!kirja) {
            päätä(1);
            return;
        }
        // Whether there is an output to play to is asked when the sound switch is first needed: asking loads the
        // sound system, which neither the sign-in nor the book's first view needs.
        asetukset.Äänet_käytössä.reset();
        ikkuna = std::make_unique<FrmMain>(asetukset, std::move(*kirja), ilmoitukset, *kaiuttimet);
        // Before anything can end the window: a skin that cannot be applied ends it while it loads.
        lopetus = ikkuna->Lopetettu.connect([&] { päätä(ikkuna->Epäonnistui() ? 1 : 0); });
        ikkuna->Kirjaudu(käyttäjä ? &profiili : nullptr, olemus);
        navigointi = std::make_unique<frmNavigointi>(*ikkuna, ilmoitukset, ikkuna.get());
        navigointi->Aseta_kuvakkeet(Puun_kuvakkeet(navigoinnin_paketit));
        std::optional<Koko_kirja> koko_kirja = Lue_koko_kirja(navigoinnin_paketit, ikkuna->Kirja().Pykälät());
        if (!koko_kirja)
            ilmoitukset.Näytä_viesti(
                "Virhe!",
                "Koko kielioppitekstin lukeminen ei onnistunut, etsi toiminto ei toimi koko kirjan osalta.\r\n" +
                    QDir::toNativeSeparators(navigoinnin_paketit.Paketin_polku(Paketin_tyyppi::Haku, false)) +
                    "\r\n\r\nAvoimesta pykälästä voi yhä etsiä. Kerro asiasta opettajalle.",
                Viestikuvake::Huomio, Viestipainikkeet::OK);
        navigointi->Aseta_koko_kirja(std::move(koko_kirja));
        ikkuna->Kytke_paneeli(*navigointi);
        paneelin_olemus = std::make_unique<Paneelin_olemuskohde>(*navigointi);
        ikkuna->Aseta_paneelin_kohde(paneelin_olemus.get());
        navigointi->Palauta_puiden_tila();
        ikkuna->Aseta_navigointi(navigointi.get());
        Ikkunan_aloitus aloitus{.Ohjattu_tila = tapa.Ohjattu_tila,
                                .Suora_käynnistys = tapa.Suora_käynnistys,
                                .Näkyvä = !tapa.Komentorivi_annettu || tapa.komentorivi.visible};
        if (tapa.Komentorivi_annettu) {
            aloitus.vasen = tapa.komentorivi.left;
            aloitus.ylä = tapa.komentorivi.top;
            aloitus.leveys = tapa.komentorivi.width;
            aloitus.korkeus = tapa.komentorivi.height;
        }
        ikkuna->Lataa(aloitus);
        for (const QString& komento : std::exchange(odottavat, {}))
            ikkuna->Vastaanota_komento(komento);
    };

    // A logout or a shutdown ends the reader as the quit command does, asking nothing: the window stores the notes,
    // the trees, the histories and the own collection while the panel is still there to give them.
    const auto lopeta_pyynnöstä = [&] {
        closeModalWindows();
        if (ikkuna)
            ikkuna->Lopeta();
        päätä(ikkuna && ikkuna->Epäonnistui() ? 1 : 0);
    };
    const TerminationWatch uloskirjautuminen(lopeta_pyynnöstä);
    const QObject istunto;
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &istunto, lopeta_pyynnöstä);

    // The workbook's commands: kept while the splash runs, then held by the window until its first view is up.
    const Connection komennot = kuuntelija.Komento_saapui.connect([&](const QString& komento) {
        if (ikkuna)
            ikkuna->Vastaanota_komento(komento);
        else if (komento.trimmed() == u"quit")
            QApplication::quit();
        else
            odottavat.push_back(komento);
    });

    // A plain start with sign-in on: the pupil signs in on the form, which opens the same account.
    SystemClock kello;
    Lukijan_paketit paketit(asetukset.Kansiot(), ilmoitukset);
    const Käyttäjärekisteri rekisteri(asetukset.Käyttäjäkansio, ".usf", random);
    std::unique_ptr<fKirjautuminen> lomake;
    const auto kirjaudu = [&] {
        Olemuspaneeli::Palvelut palvelut{
            .kuvat = [&](const QString& nimi) { return paketit.Pura_kuva(Paketin_tyyppi::Kirjautuminen, nimi); },
            .esikatselu =
                [&](const QString& paketti) {
                    const QString nykyinen = std::exchange(paketit.Olemuksen_nimi, paketti);
                    const QImage kuva = paketit.Pura_kuva(Paketin_tyyppi::Olemus, "esikatselu.jpg");
                    paketit.Olemuksen_nimi = nykyinen;
                    return kuva;
                },
            .listaa =
                [&] {
                    // A skin folder gone since the start ends the reader, as at the start.
                    Olemuslistaus listaus = Hae_skinit(asetukset.Olemuskansio);
                    if (olemuksia_ei_ole(listaus))
                        QApplication::exit(1);
                    return listaus.olemukset;
                },
            .random = &random};
        lomake = std::make_unique<fKirjautuminen>(rekisteri, *asetukset.painos, asetukset.Käyttäjäkansio,
                                                  asetukset.Käyttäjäkansio_käytössä, palvelut, ilmoitukset, kello,
                                                  [&](Kirjautumisen_loppu loppu, const Profiilitietue& tili) {
                                                      if (loppu == Kirjautumisen_loppu::Lopeta)
                                                          return QApplication::quit();
                                                      käyttäjä = loppu == Kirjautumisen_loppu::Käyttäjä;
                                                      profiili = tili;
                                                      olemus = lomake->Olemus();
                                                      avaa_kirja();
                                                  });
        lomake->Näytä();
    };

    std::unique_ptr<fKäynnistys> alku;
    if (!tapa.Alkukuva) {
        avaa_kirja();
    } else {
        const QImage kuva = paketit.Pura_kuva(Paketin_tyyppi::Kirjautuminen, "starttausta.jpg");
        if (kuva.isNull() && paketit.Paketin_polku(Paketin_tyyppi::Kirjautuminen).isEmpty()) {
            ilmoitukset.Näytä_viesti("Virhe!",
                                     "Ohjelmaa ei voida käynnistää, koska kuvien lataus ei onnistunut.\r\n\r\n"
                                     "Tarkista, että OrviLM.ini -tiedostossa olevat polkumääritykset ovat oikein ja "
                                     "että kansioihin on riittävät oikeudet.",
                                     Viestikuvake::Huomio, Viestipainikkeet::OK);
            return 1;
        }
        alku = std::make_unique<fKäynnistys>(kuva, tapa.Ensimmäinen_tilateksti, kello, random, [&] {
            alku->hide();
            if (tapa.Ohjattu_tila)
                avaa_kirja();
            else
                kirjaudu();
        });
        alku->Käynnistä();
    }
    return loppukoodi ? *loppukoodi : application.exec();
}
