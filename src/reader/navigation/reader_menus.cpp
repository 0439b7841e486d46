/*
 * Builds the reader's popup menus as lists of entries; nothing happens until an entry's action is
 * run. What is enabled is worked out while the list is built, from the history, the contents rows
 * and the view at that moment, so a menu should be built afresh for each showing. The actions keep
 * the window or the message service by reference, which must outlive the menu, but copy the
 * numbers, places and terms they need.
 */
#include "reader/navigation/reader_menus.h"

#include "platform/base/numbers.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text_view.h"
#include "reader/content/book.h"
#include "reader/content/book_control.h"
#include "reader/content/tabs.h"
#include "reader/content/terms.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"

namespace orvi {
namespace {

/// Opens the terms section at a term: the history records it as a place of that section.
void Avaa_termi(Kirjan_ohjaus& ikkuna, const QString& numero, const QString& termi)
{
    // The term goes along as the place to open. If the section does not open, the text on show is
    // left where it is.
    if (!ikkuna.Avaa_pykälä(numero, termi))
        return;
    // The text view is asked for only after opening, when it holds the terms section. The first
    // occurrence is taken, in either case of letters and even inside a longer word; if there is
    // none, the view is not scrolled.
    if (TextView* teksti = ikkuna.Aktiivinen_teksti())
        if (const qsizetype kohta = documentText(teksti->document()).indexOf(termi, 0, Qt::CaseInsensitive); kohta >= 0)
            teksti->scrollToTop(int(kohta));
}

std::optional<int> Pykälän_rivi(const std::vector<Puurivi>& rivit, const Näkymätila& näkymä)
{
    // With the contents or the picture on show there is no position to step from.
    if (!näkymä.Pykälä_auki())
        return std::nullopt;
    for (int i = 0; i < sizeOf(rivit); ++i)
        if (rivit[i].Avain == "key" + näkymä.Pykälä)
            return i;
    return std::nullopt;
}

} // namespace

std::vector<MenuEntry> Tekstivalikko(Kirjan_ohjaus& ikkuna, const Termilista& termit, const QString* sana,
                                     const Tekstivalikon_toiminnot& toiminnot)
{
    const Kirja& kirja = ikkuna.Kirja();
    std::vector<MenuEntry> valikko;
    // sana is null for the end mark, which has no word. It is read only during this call, so the
    // caller need not keep it alive for the menu.
    if (sana && termit.Käytössä()) {
        const QString numero = kirja.Anna_pykälän_numero(termit.Avain);
        MenuEntry termivalikko{"&Termit", {}};
        termivalikko.children.push_back(
            {"&Siirry termit-pykälän alkuun", [&ikkuna, numero] { ikkuna.Avaa_pykälä(numero); }});
        const QStringList löydetyt = termit.Hae_vastaavat_termit(*sana);
        // When no term fits, the submenu still offers the start of the terms section.
        if (!löydetyt.isEmpty())
            termivalikko.children.push_back({"-", {}});
        for (const QString& termi : löydetyt)
            termivalikko.children.push_back({termi, [&ikkuna, numero, termi] { Avaa_termi(ikkuna, numero, termi); }});
        valikko.push_back(std::move(termivalikko));
        valikko.push_back({"-", {}});
    }

    const Välilehden_historia& historia = ikkuna.Historia();
    const std::optional<int> kohta = historia.Valittu(kirja);
    const int rivejä = sizeOf(historia.Rivit(kirja, false));
    // Rows without targets, so that previous and next step between sections and not between
    // headings within one.
    const std::vector<Puurivi> sisällys = kirja.Sisällyspuun_rivit(false, false);
    const std::optional<int> pykälä = Pykälän_rivi(sisällys, ikkuna.Näkymä());
    const std::optional<int> edellinen = Edellinen_pykälä(sisällys, pykälä);
    const std::optional<int> seuraava = Seuraava_pykälä(sisällys, pykälä);
    // Positions count from zero. With three history rows and the last one current, back is enabled
    // (2 > 0) and forward is not (3 < 3); without a current place both are disabled.
    valikko.push_back(
        {.caption = "&Taaksepäin", .action = [&ikkuna] { ikkuna.Taakse(); }, .enabled = kohta && *kohta > 0});
    valikko.push_back(
        {.caption = "&Eteenpäin", .action = [&ikkuna] { ikkuna.Eteen(); }, .enabled = kohta && *kohta + 1 < rivejä});
    valikko.push_back({"-", {}});
    // A previous section that is the open one itself is no step. An action the caller left empty
    // disables its entry too.
    valikko.push_back({.caption = "&Edellinen pykälä",
                       .action = toiminnot.Edellinen_pykälä,
                       .enabled = bool(toiminnot.Edellinen_pykälä) && edellinen && edellinen != pykälä});
    valikko.push_back({.caption = "&Seuraava pykälä",
                       .action = toiminnot.Seuraava_pykälä,
                       .enabled = bool(toiminnot.Seuraava_pykälä) && seuraava.has_value()});
    valikko.push_back({"-", {}});
    valikko.push_back({.caption = "Siirry pykälän &alkuun",
                       .action = toiminnot.Pykälän_alkuun,
                       .enabled = bool(toiminnot.Pykälän_alkuun) && ikkuna.Näkymä().Pykälä_auki()});
    valikko.push_back({"Sisällys&luettelo", [&ikkuna] { ikkuna.Näytä_sisällys(); }});
    return valikko;
}

std::vector<MenuEntry> Monilinkkivalikko(Kirjan_ohjaus& ikkuna, const QStringList& kohteet)
{
    const Kirja& kirja = ikkuna.Kirja();
    const bool numerointi = ikkuna.Tila().tila.Numerointi_näkyvissä;
    // The caption and divider are always there, so the list is never empty, even when no target is
    // known.
    std::vector<MenuEntry> valikko{{.caption = Lataa_resurssiteksti(1604), .enabled = false}, {"-", {}}};
    for (const QString& kohde : kohteet) {
        // Null characters and outer blanks are dropped first. " 3.2#Place " gives section "3.2"
        // and place "Place"; "3.2" gives an empty place. Only the first '#' divides, so "3.2#a#b"
        // has the place "a#b".
        const QString viite = QString(kohde).remove(QChar::Null).trimmed();
        const QString numero = viite.section(u'#', 0, 0).trimmed();
        const QString paikka = viite.contains(u'#') ? viite.section(u'#', 1).trimmed() : QString();
        const QString nimi = kirja.Anna_kohteen_nimi(numero);
        if (kirja.Anna_pykälän_indeksi(numero) < 1)
            continue; // an unknown section opens nothing, so it is not offered
        // With numbers shown, section 3.2 at index 7 reads "3.2 Name   § 7"; otherwise just
        // "Name".
        const QString otsikko =
            numerointi ? numero + u' ' + nimi + "   § " + QString::number(kirja.Anna_pykälän_indeksi(numero)) : nimi;
        valikko.push_back({otsikko, [&ikkuna, numero, paikka] { ikkuna.Avaa_pykälä(numero, paikka); }});
    }
    return valikko;
}

// A note that is folded up can be neither moved nor resized, so those entries are disabled. The
// first entry changes its caption with auki but runs the same action, which has to know the
// direction itself.
std::vector<MenuEntry> Muistilapun_valikko(bool auki, const Muistilapun_toiminnot& toiminnot)
{
    return {
        {Lataa_resurssiteksti(auki ? 1600 : 1601), toiminnot.Pienennä_tai_avaa},
        {.caption = "Siirrä", .action = toiminnot.Siirrä, .enabled = auki},
        {.caption = "Muuta kokoa", .action = toiminnot.Muuta_kokoa, .enabled = auki},
        {"-", {}},
        {"Poista", toiminnot.Poista},
    };
}

std::vector<MenuEntry> Kumivalikko(Lukijan_ilmoitukset& ilmoitukset, std::function<void()> poista)
{
    // poista is moved into the entry and runs only on the answer OK; any other answer leaves the
    // highlights as they are.
    return {{"&Poista väritykset", [&ilmoitukset, poista = std::move(poista)] {
                 if (ilmoitukset.Näytä_viesti("Poista väritykset", "Haluatko varmasti poistaa KAIKKI väritykset?",
                                              Viestikuvake::Huomio, Viestipainikkeet::Kyllä_Ei) == Vastaus::OK)
                     poista();
             }}};
}

} // namespace orvi
