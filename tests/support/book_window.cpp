/*
 * Builds a working book window with its navigation panel for a test and answers what it has open.
 * The constructor goes from settings to book, window and panel, and then loads the window and lets
 * it settle, so a test can start at once. `Avattu` checks step by step that a section, and if
 * asked a place in it, is really in view, and its failure says which step did not hold.
 * `Valittu_sisällysavain` needs no window: it rebuilds the contents rows from the book's files to
 * turn a saved row number into a key.
 */
#include "support/book_window.h"

#include "framework/content/program_file.h"
#include "framework/content/topic_index.h"
#include "reader/content/book.h"
#include "reader/sample_settings.h"
#include "reader/services/state_record.h"
#include "reader/text/section_view.h"

namespace orvi {

Kirjaikkuna::Kirjaikkuna(const QString& kieli, const Profiilitietue* oppilas)
    : asetukset(Näytteen_asetukset(kieli, käyttäjät.path(), ilmoitukset)), paketit(asetukset.Kansiot(), ilmoitukset)
{
    asetukset.Äänet_käytössä = true;
    Kirja kirja(Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto")), asetukset.painos->Ini_osio.left(2));
    // The headings must be in place before the book is moved into the window on the next line;
    // after that `kirja` is no longer to be used.
    kirja.Aseta_kohteet(Lue_ohjelmatiedosto(asetukset.Anna_tiedostopolku("kohdetiedosto")));
    ikkuna = std::make_unique<FrmMain>(asetukset, std::move(kirja), ilmoitukset, kaiuttimet, &driver.clock);
    ikkuna->Kirjaudu(oppilas);
    navigointi = std::make_unique<frmNavigointi>(*ikkuna, ilmoitukset, ikkuna.get());
    navigointi->Aseta_kuvakkeet(Puun_kuvakkeet(paketit));
    navigointi->Palauta_puiden_tila();
    ikkuna->Aseta_navigointi(navigointi.get());
    // The size is given in twips, 15 to a pixel, so 1024 x 768 becomes 15360 x 11520. The panel is
    // attached before the loading.
    driver.act([&] { ikkuna->Lataa({.leveys = 1024 * 15, .korkeus = 768 * 15}); });
    driver.wait(100);
}

Kirjaikkuna::~Kirjaikkuna() = default;

Pykälänäkymä& Kirjaikkuna::Teksti() const
{
    // The cast gives null both when there is no active text and when it is of another kind, so
    // either case throws.
    auto* teksti = dynamic_cast<Pykälänäkymä*>(ikkuna->Aktiivinen_teksti());
    if (!teksti)
        throw std::runtime_error("no section open");
    return *teksti;
}

testing::AssertionResult Kirjaikkuna::Avattu(const QString& pykälä, const QString& paikka) const
{
    // Comes before the first use of `Teksti`, so that a section that is not open gives a failed
    // assertion with a message, not an exception.
    if (Avoin() != pykälä || !ikkuna->Näkymä().Pykälä_auki())
        return testing::AssertionFailure()
               << "open is \"" << Avoin().toStdString() << "\", not " << pykälä.toStdString();
    const QTextDocument& teksti = Teksti().document();
    // Even an empty QTextDocument counts one character, its closing paragraph separator.
    if (teksti.characterCount() <= 1)
        return testing::AssertionFailure() << pykälä.toStdString() << " has no text";
    if (paikka.isEmpty())
        return testing::AssertionSuccess();
    const auto& kohteet = ikkuna->Kirja().Kohteet();
    // Section and text must match in the same entry: a heading of the same name in another section
    // does not count.
    if (std::ranges::none_of(kohteet, [&](const Kohde& k) { return k.Pykälä == pykälä && k.Teksti == paikka; }))
        return testing::AssertionFailure() << paikka.toStdString() << " is no heading of " << pykälä.toStdString();
    const std::optional<int> kohta = Paikan_kohta(teksti, paikka);
    if (!kohta)
        return testing::AssertionFailure() << pykälä.toStdString() << " has no place " << paikka.toStdString();
    const QRectF alue = Teksti().positionRect(*kohta);
    // The whole height of the place must fit in the view. In a view 500 high, a line from 490 to
    // 510 counts as out of view.
    if (alue.top() < 0 || alue.bottom() > Teksti().viewport()->height())
        return testing::AssertionFailure() << paikka.toStdString() << " is out of view, at " << alue.top();
    return testing::AssertionSuccess();
}

QString Valittu_sisällysavain(const Kielen_tilatietue& tila)
{
    const QString tekstit = ORVI_BUILD_DIR "/bin/kirja/suomi/tekstit/";
    Kirja kirja(Lue_aiheindeksi(tekstit + "index.fin"), "Su");
    kirja.Aseta_kohteet(Lue_ohjelmatiedosto(tekstit + "target.fin"));
    const std::vector<Puurivi> rivit = kirja.Sisällyspuun_rivit(tila.Kohteet_näkyvissä, false);
    // Rows are numbered from 1 and 0 means none. A saved 3 gives `rivit[2]`; 0, or a number beyond
    // the rows, gives an empty key.
    const int valittu = tila.Sisällyspuun_tila.empty() ? 0 : tila.Sisällyspuun_tila.front().Valittu;
    return valittu >= 1 && valittu <= int(rivit.size()) ? rivit[valittu - 1].Avain : QString();
}

} // namespace orvi
