/*
 * Puts the program together: registers its exercise types with the workbook and gives it a shell
 * of two callbacks, one that loads the tables and one that makes the main menu. Both work on one
 * shared Mettisten_osat, which Asenna returns as the owner. The dictation gets its listen button
 * from a factory passed to its window, so the exercise itself needs to know only the
 * Kuuntelupainike interface.
 */
#include "programs/mettiset/mettiset.h"

#include "exercises/dictation/window.h"
#include "exercises/gapfill/window/extras.h"
#include "framework/exercise/type_windows.h"
#include "framework/start/workbook.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/controls/package_loader.h"
#include "programs/mettiset/main_window.h"

namespace orvi {
namespace {

/// What lives from the load steps to the end: the tables and the pupil's choice of topics.
struct Mettisten_osat {
    Mettisten_taulut taulut;
    // Optional because it holds a reference to the vocabulary, which is there only once the tables
    // have been loaded.
    std::optional<Aihevalinta> aihevalinta;
    Muistipelin_parhaat muistipelin_parhaat; ///< kept for the run, shared by all pupils
};

/// The dictation's listen button in the program's own look.
class Näppäin_kuuntelupainikkeena : public Kuuntelupainike {
public:
    Näppäin_kuuntelupainikkeena(mKuvaPaketti& kuvat, QWidget* vanhempi)
        : m_nappi(Pakettikuvien_lataaja(kuvat), vanhempi)
    {
        m_yhteydet.push_back(m_nappi.MouseUp.connect([this](const Hiiren_tila&) { Vapautettu(); }));
        m_yhteydet.push_back(m_nappi.MouseMove.connect([this](const Hiiren_tila&) { Osoitettu(); }));
    }

    QWidget& Ohjain() override { return m_nappi; }
    // The text and the look are set before the closing Päivitä_yläkuva, so a new setting belongs
    // above that call.
    void Sijoita(const QRect& alue) override
    {
        m_nappi.setGeometry(alue);
        auto& o = m_nappi.Muokkaa();
        m_nappi.Aseta_kehyksen_tyyli(1);
        m_nappi.Aseta_kehyksen_väri(QColor(255, 0, 0));
        m_nappi.Aseta_pallon_näkyvyys(false);
        o.ProgressBarVisible = false;
        m_nappi.Hae_yläkuva({"pin.kiz", 2, {}, 1});
        o.TopTextFontName = QStringLiteral("Arial");
        o.toptext = QStringLiteral("Kuuntele");
        o.toptextFontSize = m_nappi.Ylätekstin_suurin_fonttikoko("Kuuntele", 8, 60);
        m_nappi.Keskitä_yläteksti();
        o.TopPicture = true;
        m_nappi.Päivitä_yläkuva(false);
    }
    void Aseta_vihje(const QString& vihje) override { m_nappi.Aseta_vihjeteksti(vihje); }

private:
    Näppäin m_nappi;
    // Declared after the button, so the connections, whose handlers capture this, are destroyed
    // before it.
    std::vector<Connection> m_yhteydet;
};

std::shared_ptr<void> Asenna(Työkirja& työkirja)
{
    auto& ympäristö = työkirja.harjoitukset();
    Rekisteröi_aukkoharjoitukset(ympäristö);
    // The registered functions keep a reference to the workbook's exercise environment, which
    // therefore has to outlive them.
    ympäristö.tyypit.Rekisteröi("Sanelu", [&ympäristö](QWidget* valikko) {
        frmSanelu(ympäristö, valikko, [&ympäristö](QWidget* vanhempi) {
            return std::make_unique<Näppäin_kuuntelupainikkeena>(ympäristö.palvelut.kuvat, vanhempi);
        }).Suorita();
    });
    Lisää_tyyppien_ohjeet(ympäristö, &frmSanelu::Lisää_ohjeet);
    Tyyppien_ikkunat::Mettiset(ympäristö);

    auto osat = std::make_shared<Mettisten_osat>();
    // The callbacks hold only a plain pointer to osat, so the caller must keep the returned
    // shared_ptr for as long as either may run. Lataa has to run before Päävalikko, which
    // dereferences aihevalinta without a check.
    työkirja.Aseta_kuori({.Lataa =
                              [&työkirja, osat = osat.get()](frmKäynnistys& käynnistys) {
                                  osat->taulut = Lataa_mettisten_taulut(työkirja, käynnistys);
                                  // This must follow the assignment of the tables, because the
                                  // picker binds to the vocabulary inside them. If the tables are
                                  // loaded again, emplace replaces the picker with one bound to
                                  // the new vocabulary.
                                  osat->aihevalinta.emplace(*osat->taulut.sanasto);
                              },
                          .Päävalikko = [&työkirja, osat = osat.get()]() -> std::unique_ptr<Palkkilomake> {
                              return std::make_unique<frmMettisetValikko>(työkirja, osat->taulut, *osat->aihevalinta,
                                                                          osat->muistipelin_parhaat);
                          }});
    // As shared_ptr<void> the object hides its type from the caller but is still destroyed as
    // Mettisten_osat.
    return osat;
}

} // namespace

Ohjelmakuvaus Mettiset()
{
    return {.tuote = Aseta_tuotetiedot(Ohjelma::Mettiset), .Asenna = Asenna, .Oma_kuori = true};
}

} // namespace orvi
