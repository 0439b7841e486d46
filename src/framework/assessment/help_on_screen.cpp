// The screen help. The help on items is in help_on_item.cpp.

#include "framework/assessment/help.h"
#include "framework/content/exercise_types.h"
#include "framework/content/help_words.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/dialogs.h"

#include <QCursor>

namespace orvi {

namespace {

constexpr int Vihkon_viesti = 270;
// Ends the list of references in a link's data, as in "12;15;id"; what follows it is not read.
constexpr char Linkin_pääte[] = ";id";

// Builds a menu caption for one reference. With the parts "12" and "#b" and the title "Verbit" it
// gives "12 Verbit   § 12 --> b": the first character of the addition is dropped, and without an
// addition the arrow is left out too.
QString Linkin_nimi(const QString& viite, const Aiheindeksi& aiheet)
{
    const Kielioppiaihe osat = Erota_risuaidalla(viite);
    const QString nimi =
        osat.Viite + u' ' + aiheet.Otsikko(osat.Viite) + "   § " + QString::number(leadingInt(osat.Viite));
    return osat.Lisä.isEmpty() ? nimi : nimi + " --> " + osat.Lisä.mid(1);
}

} // namespace

mApu::mApu(Palauteikkunat& ikkunat)
    : m_ikkunat(ikkunat), m_palvelut(ikkunat.palvelut), m_harjoitus(m_palvelut.harjoitus),
      m_säännöt(Apusäännöt::Ohjelmalle(m_palvelut.asetukset.tuote.ohjelma))
{
}

QString mApu::Viestit(const std::vector<int>& numerot) const
{
    QString teksti;
    for (const int numero : numerot)
        teksti += m_palvelut.viestit.Hae_viesti(numero);
    return teksti;
}

std::vector<int> mApu::Näytön_viestit() const
{
    // Type 0 stands for the main menu, which takes its message numbers from the product's rules;
    // other types look theirs up by program, type and subtype.
    const int tyyppi = m_harjoitus.Harjoitustyyppi;
    return tyyppi == 0
               ? m_säännöt.Päävalikon_ohje
               : Näytön_ohjeen_viestit(m_palvelut.asetukset.tuote.ohjelma, tyyppi, m_harjoitus.Harjoituksen_alatyyppi);
}

Tehtävän_ohje mApu::Harjoituksen_ohje() const
{
    // Gap exercises get their help from a callback. While none is set the result is an empty help,
    // not an error.
    if (m_harjoitus.Sisällön_lähde == Sisältölähde::Aukkotehtävä)
        return m_aukkotehtävän_ohje ? m_aukkotehtävän_ohje() : Tehtävän_ohje{};
    const QString& ohje = m_harjoitus.Tietue.Ohjeteksti;
    // The text itself tells whether it is RTF. Just the RTF branch keeps the Latin-1 bytes; plain
    // text stays a QString, so letters outside Latin-1 survive there.
    return isRtf(ohje.toLatin1()) ? Tehtävän_ohje{.Rtf = {ohje.toLatin1()}} : Tehtävän_ohje{.Teksti = ohje};
}

void mApu::Näytä_näytön_ohje(bool automaattinen)
{
    // The whole choice runs inside the reservation, so a file error while the texts are gathered
    // is reported as one from the window would be.
    m_ikkunat.Varaa([&] {
        if (m_säännöt.Alakoulu)
            return Näytä_alakoulun_ohje();

        const int tyyppi = m_harjoitus.Harjoitustyyppi;
        const QString teksti = Viestit(Näytön_viestit());
        // The order of the tests matters: the exercise number is recorded just when there is a
        // text and the call is automatic. Opening exercise 12 automatically twice shows the help
        // once, as the second insert fails; asking for it by hand neither checks nor marks the
        // set.
        if (teksti.isEmpty() || (automaattinen && !Ohje_näytetty.insert(m_harjoitus.Harjoituksen_numero).second))
            return;
        // The main menu has no exercise to explain, so it passes no exercise help at all, which
        // differs from passing an empty one.
        Näytä_ohje(teksti, tyyppi == 0 ? std::nullopt : std::optional(Harjoituksen_ohje()),
                   automaattinen ? frmPalaute::Välilehti::Tehtävän_ohje : frmPalaute::Välilehti::Näytön_ohje);
    });
}

void mApu::Näytä_vihkon_ohje()
{
    m_ikkunat.Varaa_ilman_palkkia(
        [this] { Näytä_ohje(Viestit({Vihkon_viesti}), {}, frmPalaute::Välilehti::Näytön_ohje); });
}

void mApu::Näytä_ohje(const QString& teksti, std::optional<Tehtävän_ohje> tehtävän_ohje, frmPalaute::Välilehti avoin)
{
    frmPalaute ikkuna("Ohje", m_ikkunat.palvelut.Ilmoittaja(), m_ikkunat.palkki.Kuvat(), frontWindow());
    ikkuna.Aseta_ohje(teksti);
    ikkuna.Lisää_välilehdet(std::move(tehtävän_ohje), avoin);
    // The handler may hold the local window by reference because Näytä returns after the window
    // has closed.
    ikkuna.Aseta_linkin_käsittelijä([&](const Field& linkki) { Seuraa_ohjeen_linkkiä(linkki, ikkuna); });
    m_ikkunat.Näytä(ikkuna);
}

void mApu::Seuraa_ohjeen_linkkiä(const Field& linkki, QWidget& ikkuna) const
{
    // Sound links are tested first, since they need no ";id" and would be dropped by the next
    // test. The clip's name is all that follows the first colon, so later colons stay in it.
    if (linkki.data.contains(frmPalaute::Äänikenttä, Qt::CaseInsensitive)) {
        m_palvelut.äänet.Soita_äänileike(linkki.data.section(u':', 1), Leikelaji::Ohje, Soittovuoro::Heti);
        return;
    }
    if (linkki.kind != FieldKind::Textbook && !linkki.data.contains(Linkin_pääte))
        return;

    // "12;15;id" is cut at ";id" to "12;15" and split into two references. Empty pieces are
    // skipped, so a stray semicolon adds no blank choice.
    const QStringList viitteet = linkki.data.section(Linkin_pääte, 0, 0).split(u';', Qt::SkipEmptyParts);
    // One reference opens at once, several are offered in a menu, and none does nothing.
    if (viitteet.size() == 1) {
        m_ikkunat.Avaa_pykälä(viitteet.front());
    } else if (viitteet.size() > 1) {
        // The first entry is a disabled heading. Each later entry's action holds its own copy of
        // the reference, so it does not depend on the list.
        std::vector<MenuEntry> valikko{{.caption = "VALITSE LINKKI:", .enabled = false}, {"-"}};
        for (const QString& viite : viitteet)
            valikko.push_back({Linkin_nimi(viite, m_palvelut.aiheindeksi),
                               [this, viite] { m_ikkunat.Avaa_pykälä(viite.trimmed()); }});
        showPopupMenu(&ikkuna, QCursor::pos(), valikko);
    }
}

/// An exercise may have a help file of its own, whose text comes before that of its type.
QString mApu::Alakoulun_harjoituksen_ohje() const
{
    const QString viesti = Viestit(Näytön_viestit());
    const auto oma = m_palvelut.asetukset.Lue_numeroitu_tiedosto(m_harjoitus.Harjoituksen_numero, ".sa2");
    if (!oma)
        return viesti;
    const QString omat_sanat = rtfToText(*oma);
    // What the exercise's own help already says, in its words or others, is not said twice.
    if (Ohje_sanoo_jo(omat_sanat, viesti))
        return omat_sanat;
    return omat_sanat + "\n\n" + viesti;
}

void mApu::Näytä_alakoulun_ohje()
{
    // The memory game counts as a menu here even while an exercise runs, so its text and clip come
    // from the window's own help.
    const bool harjoitus =
        m_harjoitus.Harjoitus_käynnissä && Alakoulun_paikka.Ikkuna != Ohjeen_ikkuna::Erikoisikkuna::Muistipeli;
    const Ikkunan_ohje valikko = Valikon_ohje(Alakoulun_paikka);
    // Stops what is playing before it starts, so pressing the speaker again begins anew instead of
    // overlapping. An exercise's clip is named by the exercise number; clip 0 means that there is
    // nothing to read.
    const auto lue_ääneen = [&] {
        m_palvelut.äänet.Pysäytä_äänet();
        if (const int leike = harjoitus ? m_harjoitus.Harjoituksen_numero : valikko.Leike; leike != 0)
            m_palvelut.äänet.Soita_äänileike(QString::number(leike),
                                             harjoitus ? Leikelaji::Palaute1 : Leikelaji::Palaute2);
    };

    frmPalaute ikkuna(" Näytön ohje", m_ikkunat.palvelut.Ilmoittaja(), m_ikkunat.palkki.Kuvat(), frontWindow());
    ikkuna.Aseta_ohje(harjoitus ? Alakoulun_harjoituksen_ohje() : Viestit({valikko.Viesti}));
    ikkuna.Lisää_kaiutin(lue_ääneen);
    // The exchange runs just for a class that is learning to read, so other classes leave the flag
    // alone. Reading must start before Näytä, which blocks until the window closes.
    if (Alakoulun_paikka.Lukemaan_oppiva_luokka() && !std::exchange(Alakoulun_paikka.Ohje_luettu_ääneen, true))
        lue_ääneen();
    m_ikkunat.Näytä(ikkuna);
    // Reached after the window has closed, so that the reading does not go on over the exercise.
    m_palvelut.äänet.Pysäytä_äänet();
}

} // namespace orvi
