// The gap window's pointer: presses, drags and links in the text, and what the info line says of the thing under it.

#include "exercises/gapfill/engine/typing.h"
#include "exercises/gapfill/window/gap_window.h"
#include "framework/toolbar/info_text.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/numbers.h"

#include <QApplication>
#include <QMouseEvent>

namespace orvi {

namespace {

// How long a passing message keeps the info line before AsetaINFO puts the score back.
constexpr int Viestin_ms = 1000;

// Gives the messages for a link by its kind. The numbers are looked up by Näytä_osoitus, while a
// finished composition's link brings its own hint text.
Osoitusviestit Linkin_viestit(const Field& linkki)
{
    switch (Linkin_laji(linkki)) {
    case Linkkilaji::Lisäohje:
        return {172, 171};
    case Linkkilaji::Valmis:
        return {.Inforivi = 264, .Oma_vihje = "Valmis"};
    case Linkkilaji::Ääni:
        return {184, 183};
    default:
        return {186, 185};
    }
}

} // namespace

void FrmAukko::TXa_MouseDown(const QMouseEvent& event)
{
    const QPoint näytöllä = event.globalPosition().toPoint();
    // True only when the right button is the sole one held; pressed while the left is down, it
    // falls through to the next test and is ignored.
    if (event.buttons() == Qt::RightButton)
        return Avaa_tekstin_valikko(event.pos(), näytöllä);
    if (event.button() != Qt::LeftButton)
        return;
    // A press on a gap's hint only makes that gap active. It starts no press in the text, so the
    // release does nothing.
    if (const int aukko = TXa->Vihjeen_aukko(event.pos()); aukko != 0) {
        Harjoitus().Vaihda_AktiivinenAukkokohta(aukko);
        return Päivitä();
    }
    if (const std::optional<Field> linkki = TXa->fieldAt(event.pos()))
        return TXa_FieldClick(*linkki, näytöllä);

    const Tekstikohta kohta = TXa->Kohta(event.pos());
    // Setting one place and clearing the other keeps the rule that at most one of them is set.
    Viimeisin_painalluskohta = kohta.Merkki;
    Kirjan_painalluskohta = -1;
    // Where gaps are hidden every word behaves alike, or the links would show which ones are not gaps.
    const QStringList aiheet = Ajo().Kuvaus.Piilotetut_aukot() ? QStringList() : TutkiKoppiMenu(kohta.Merkki);
    // Topics open a menu only outside the gaps, and the press ends there; on a gap the controller
    // gets it.
    if (!aiheet.isEmpty() && m_ohjain->Aukko_kohdassa(kohta) == 0) {
        Valikko valikko;
        Lisää_pykälät(valikko, {}, aiheet);
        return Näytä_valikko(valikko, näytöllä);
    }
    // Remembered until the release, which decides whether this was a click or a drag.
    m_painallus = {event.pos(), event.type() == QEvent::MouseButtonDblClick};
    m_ohjain->Paina(kohta);
    Päivitä();
}

void FrmAukko::TXa_MouseMove(const QMouseEvent& event)
{
    // Without a remembered press, as after one on a link, moving with the button down is treated
    // as plain pointing.
    if (m_painallus && event.buttons().testFlag(Qt::LeftButton))
        Vedä(event);
    else
        Osoita_tekstiä(event.pos());
}

void FrmAukko::Vedä(const QMouseEvent& event)
{
    // Once the threshold is passed the press stays a drag, even if the pointer comes back. With a
    // drag distance of 10, a move of 6 across and 4 down is enough.
    m_painallus->Vedetty |= (event.pos() - m_painallus->Piste).manhattanLength() >= QApplication::startDragDistance();
    if (!m_painallus->Vedetty || Harjoitus().Päättynyt())
        return;
    const QPoint näytöllä = event.globalPosition().toPoint();
    const Sanapankki* pankki = m_ohjain->Pankki();
    // A picked word goes before the chosen mark, and only when there is neither does the drag
    // widen the selection.
    if (const std::optional<Poimittu_sana>& sana = m_ohjain->Poimittu()) {
        TXa->Aseta_sanaraja(sana->Väli);
        m_raahaus->Raahaa({Raahattava::Laji::Poimittu, 0, Harjoitus().Teksti().Teksti(sana->Väli)}, näytöllä);
    } else if (Ajo().Kuvaus.Sijoittelu() && pankki && !pankki->Laput().empty()) {
        // The chosen mark can be taken up anywhere in the text, which saves the trip to the panel.
        const int lappu = pankki->Valittu_sanalappu();
        m_raahaus->Raahaa({Raahattava::Laji::Sanalappu, lappu, pankki->Laput()[lappu].Sana}, näytöllä);
    } else {
        m_ohjain->Laajenna_valintaa(TXa->positionAt(event.pos()));
        TXa->Päivitä();
    }
}

void FrmAukko::TXa_MouseUp(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !m_painallus)
        return;
    // The press is cleared before anything is done with it, so no later move can go on with it.
    const Painallus painallus = *std::exchange(m_painallus, std::nullopt);
    if (m_raahaus->Käynnissä()) {
        TXa->Aseta_sanaraja({});
        m_raahaus->Pudota(event.globalPosition().toPoint());
    } else if (!painallus.Vedetty) {
        // The click counts where the button went down, not where it came up. A drag that only
        // widened the selection needs no more than the refresh below.
        m_ohjain->Napsauta(TXa->Kohta(painallus.Piste), m_palvelut.clock.elapsedMs(), painallus.Kaksois);
    }
    Päivitä();
}

// The links for extra help and for the composition work in every exercise; the sound and textbook
// links only when the rules allow the textbook.
void FrmAukko::TXa_FieldClick(const Field& linkki, QPoint näytöllä)
{
    const Linkkilaji laji = Linkin_laji(linkki);
    if (laji == Linkkilaji::Lisäohje) {
        Harjoitus().Poista_merkki();
        m_ohjeet->Vaihda_lisäohje();
        TXa->Aseta_sanaraja({});
        Päivitä();
    } else if (laji == Linkkilaji::Valmis) {
        Muokkaa_tulkintaa();
    } else if (!Ajo().Säännöt.Oppikirja) {
        return;
    } else if (laji == Linkkilaji::Ääni) {
        // A textbook link of exactly two parts is opened at once by its first part; any other
        // number brings up a menu of sections.
        m_äänet->Soita_ohje(Linkin_äänitunnus(linkki));
    } else if (laji == Linkkilaji::Oppikirja && Linkin_osat(linkki).size() == 2) {
        m_palvelut.oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, Linkin_osat(linkki).front());
    } else if (laji == Linkkilaji::Oppikirja) {
        Valikko valikko;
        Lisää_pykälät(valikko, Linkin_pykälät(linkki), TutkiKoppiMenu(linkki.start));
        Näytä_valikko(valikko, näytöllä);
    }
}

void FrmAukko::Osoita_tekstiä(QPoint piste)
{
    const Tekstikohta kohta = TXa->Kohta(piste);
    const std::optional<Field> linkki = TXa->fieldAt(piste);
    const Laatikot* laatikot = m_ohjain->Laatikosto();
    // A word that could be picked up is outlined, but not under a link, since a press there
    // follows the link instead.
    const std::optional<Poimittu_sana> sana = laatikot && !linkki ? laatikot->Poimi(kohta.Merkki) : std::nullopt;
    TXa->Aseta_sanaraja(sana ? std::optional(sana->Väli) : std::nullopt);

    const bool piilossa = Ajo().Kuvaus.Piilotetut_aukot();
    // Hidden gaps are treated as no gap at all, so that neither the cursor nor a hint gives them
    // away.
    const int aukko = piilossa || kohta.Merkki < 0 ? 0 : m_ohjain->Aukko_kohdassa(kohta);
    Qt::CursorShape osoitin = sana ? Qt::OpenHandCursor : Qt::PointingHandCursor;
    if (linkki) {
        Näytä_osoitus(*TXa, Linkin_viestit(*linkki));
    } else if (aukko != 0) {
        Osoita_aukkoa(aukko);
        const Aukkotietue& tietue = Harjoitus().Aukko(aukko);
        // A free gap can be written in even when solved, so it keeps the text cursor; other
        // written gaps lose it on being solved. Unsolved gaps of other kinds keep the hand chosen
        // above.
        if (tietue.Tyyppi == Aukkotyyppi::Vapaa || (Kirjoitettava(tietue.Tyyppi) && !tietue.Ratkaistu))
            osoitin = Qt::IBeamCursor;
        else if (tietue.Ratkaistu)
            osoitin = Qt::ArrowCursor;
    } else if (TXa->Vihjeen_aukko(piste) != 0) {
        Näytä_osoitus(*TXa, {174});
    } else if (!piilossa && !TutkiKoppiMenu(kohta.Merkki).isEmpty()) {
        Aseta_tooltip(*TXa, {});
        MuutaInforiviä("Kielioppilinkki");
    } else {
        Näytä_osoitus(*TXa, {});
        osoitin = sana ? Qt::OpenHandCursor : Qt::ArrowCursor;
    }
    TXa->viewport()->setCursor(osoitin);
}

void FrmAukko::Osoita_aukkoa(int aukko)
{
    const Aukkotietue& tietue = Harjoitus().Aukko(aukko);
    // The item's own hint text, when there is one, goes before the general messages. Otherwise a
    // solved gap says nothing, except in a composition.
    if (const QString& lisävihje = Harjoitus().Kohta(aukko).Kohtateksti; !lisävihje.isEmpty())
        MuutaInforiviä(Muodosta_koodietuliite('@', 0) + lisävihje);
    else
        Näytä_osoitus(*TXa, tietue.Ratkaistu && !Ajo().Kuvaus.Kirjoitelma() ? Osoitusviestit{} : Aukon_viestit(tietue));
}

// Chooses the messages by the kind of gap and of exercise. An empty result means no hint, and
// Näytä_osoitus then returns the score line.
Osoitusviestit FrmAukko::Aukon_viestit(const Aukkotietue& aukko) const
{
    const Aukkokuvaus& kuvaus = Ajo().Kuvaus;
    const Aukkosäännöt& säännöt = Ajo().Säännöt;
    switch (aukko.Tyyppi) {
    case Aukkotyyppi::Cloze2:
        return {kuvaus.Luokittelu() ? säännöt.Osoitus.Luokiteltava : säännöt.Osoitus.Pankkiaukko};
    case Aukkotyyppi::Valinta1:
        return kuvaus.Analyysi() ? Osoitusviestit{258, 257} : Osoitusviestit{182, 181};
    case Aukkotyyppi::Valinta2:
        return säännöt.Kirjallisuus ? Osoitusviestit{182, 181} : Osoitusviestit{};
    case Aukkotyyppi::Vapaa:
        return kuvaus.Analyysi()      ? Osoitusviestit{256, 255}
               : kuvaus.Kirjoitelma() ? Osoitusviestit{263, 262}
                                      : Osoitusviestit{};
    case Aukkotyyppi::Katkelmat:
        return kuvaus.Analyysi() ? Osoitusviestit{254, 253} : Osoitusviestit{};
    case Aukkotyyppi::Muunnos:
        return {188, 187};
    default:
        return {174, 173};
    }
}

void FrmAukko::Näytä_osoitus(QWidget& ohjain, const Osoitusviestit& viestit)
{
    // A hint given as text goes before one given by number.
    Aseta_tooltip(ohjain,
                  viestit.Oma_vihje.isEmpty() ? m_palvelut.viestit.Hae_viesti(viestit.Vihje) : viestit.Oma_vihje);
    // Zero means no message. AsetaINFO then brings back the score line, but only stores it while
    // an earlier message still has time left.
    if (viestit.Inforivi != 0)
        MuutaInforiviä(m_palvelut.viestit.Hae_viesti(viestit.Inforivi));
    else
        AsetaINFO();
}

void FrmAukko::MuutaInforiviä(const QString& teksti)
{
    Palkki().Näytä_infoteksti("#C000#n000#o100" + teksti);
    // While this timer runs, AsetaINFO does not overwrite the message; when it ends, its callback
    // puts the score line back.
    TimerInfoPois.start(Viestin_ms);
}

} // namespace orvi
