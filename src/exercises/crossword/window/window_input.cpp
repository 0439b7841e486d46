/*
 * Turns keys and mouse events into calls on the model, and then brings the window up to date
 * through Päivitä. A key is tried first as a move or an erasure, then as a Ctrl command, then as
 * Enter, and last as text; composed letters join at Kirjoita. Tarkista is the one place where
 * answers are judged, scored and spoken. Mouse presses choose a word, clicks and double clicks
 * play it, and pointing only changes the tooltip and the info line.
 */
#include "exercises/crossword/window/window.h"
#include "framework/toolbar/toolbar.h"

#include <QKeyEvent>

namespace orvi {

namespace {
// The same two messages that help_texts.cpp gives for an unsolved word.
constexpr int Kehotuksen_tooltip = 122;
constexpr int Kehotuksen_inforivi = 123;
} // namespace

void frmIsoristikko::keyPressEvent(QKeyEvent* event)
{
    // Keys on the number pad carry a modifier of their own. Without this, Ctrl with a number pad
    // arrow would fail the exact comparisons in Käsittele_siirto.
    const Qt::KeyboardModifiers vaihto = event->modifiers() & ~Qt::KeypadModifier;
    if (Käsittele_siirto(event->key(), vaihto))
        Päivitä();
    else if (vaihto.testFlag(Qt::ControlModifier))
        Käsittele_Ctrl(event->key());
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Tarkista();
    else
        Kirjoita(event->text());
}

void frmIsoristikko::inputMethodEvent(QInputMethodEvent* event)
{
    // Only the finished text is typed; a dead key still waiting for its letter has an empty commit
    // string and writes nothing.
    Kirjoita(event->commitString());
}

/// False for a key that neither moves nor erases.
bool frmIsoristikko::Käsittele_siirto(int näppäin, Qt::KeyboardModifiers vaihto)
{
    // Built at the first key and deliberately never destroyed, so nothing has to be torn down when
    // the program exits.
    static const std::map<int, QPoint>& nuolet = *new std::map<int, QPoint>{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    switch (näppäin) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        Liiku(nuolet.at(näppäin), vaihto == Qt::ControlModifier);
        return true;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab with Shift still set, so the modifier alone gives the
    // direction.
    case Qt::Key_Backtab:
        m_ristikko->Siirry_avoimeen_sanaan(vaihto == Qt::ShiftModifier ? -1 : +1);
        Näytä_ruudun_arvo();
        return true;
    case Qt::Key_Home:
        m_ristikko->Sanan_alkuun();
        return true;
    case Qt::Key_End:
        m_ristikko->Sanan_loppuun();
        return true;
    case Qt::Key_Delete:
        m_ristikko->Pyyhi();
        return true;
    case Qt::Key_Backspace:
        m_ristikko->Pyyhi_edellinen();
        return true;
    }
    return false;
}

void frmIsoristikko::Liiku(QPoint askel, bool hyppää)
{
    if (hyppää)
        m_ristikko->Hyppää(askel);
    else if (m_ristikko->Liiku(askel))
        Näytä_ruudun_arvo();
}

void frmIsoristikko::Käsittele_Ctrl(int näppäin)
{
    if (näppäin == Qt::Key_M)
        Tarkista();
    else if (näppäin == Qt::Key_S)
        Kirjoita("ß");
    else if (näppäin == Qt::Key_O)
        Kirjoita("Œ");
    else if (näppäin == Qt::Key_C && m_säännöt.Ctrl_C_kirjoittaa)
        Kirjoita("Ç");
}

void frmIsoristikko::Kirjoita(const QString& teksti)
{
    for (const QChar merkki : teksti) {
        // Keys such as Esc bring control characters, and others bring no text at all; neither
        // reaches the model.
        if (merkki.isPrint())
            m_ristikko->Kirjoita(merkki);
    }
    Päivitä();
}

void frmIsoristikko::Tarkista()
{
    // Remembered because the check may move on to another word, whose value must then be shown.
    const int sana = m_ristikko->Nykyinen_sana();
    const auto tarkistus = m_ristikko->Tarkista_valmiit_sanat();
    if (!tarkistus)
        return;
    // The verdicts are scored before anything is shown, so the value and the result below already
    // include them.
    for (const auto [kohta, oikein] : tarkistus->tuomiot)
        m_ympäristö.pisteytys.Kirjaa_tapahtuma(kohta, oikein ? Tapahtuma::Oikein : Tapahtuma::Väärin);
    if (m_ristikko->Nykyinen_sana() != sana)
        Näytä_ruudun_arvo();
    Päivitä();
    // Comes after Päivitä, which may just have put up the next word's hint; AsetaINFO then renews
    // the result and, where the rules hold the result back, restores that hint.
    AsetaINFO();

    if (tarkistus->puhuttava && m_säännöt.Puhuu && Valinnat().Palauteäänet) {
        if (m_säännöt.Puhe_keskeyttää)
            m_palvelut.äänet.Pysäytä_äänet();
        // The word is taken from the check's answer, because the current word may already be the
        // next one.
        m_palvelut.äänet.Soita_leike(m_ristikko->Sana(*tarkistus->puhuttava).Tiedot.Numero);
    }
    if (m_ristikko->Valmis())
        Harjoitus_valmis();
}

void frmIsoristikko::Painettu(Kohde kohde, Qt::MouseButton painike, QPoint kohta)
{
    if (kohde.laji == Kohde::Laji::Ruutu || kohde.laji == Kohde::Laji::Pohja) {
        Ruudukkoa_painettu(kohde, painike, kohta);
    } else if (kohde.laji == Kohde::Laji::Kuva) {
        // Selecting comes first, since the menu, the solved test and the listening all read the
        // current word. A left press on an unsolved picture only selects it.
        m_ristikko->Valitse_sana(kohde.sana);
        Päivitä();
        if (painike != Qt::LeftButton)
            Näytä_sanavalikko(kohta);
        else if (Sana_ratkaistu())
            ppKuuntelu();
    }
}

void frmIsoristikko::Ruudukkoa_painettu(Kohde kohde, Qt::MouseButton painike, QPoint kohta)
{
    const bool oikea = painike == Qt::RightButton;
    if (painike == Qt::LeftButton || (oikea && m_säännöt.Oikea_painike_valitsee)) {
        // A press beside the cells keeps the current word, and a right press there still opens its
        // menu.
        if (kohde.laji == Kohde::Laji::Ruutu)
            m_ristikko->Valitse_ruutu(kohde.ruutu);
        // Shows the value of the pressed cell, before a right press moves the cursor to the start
        // of the word.
        Näytä_ruudun_arvo();
        if (oikea)
            m_ristikko->Sanan_alkuun();
        Päivitä();
    }
    if (oikea)
        Näytä_sanavalikko(kohta);
}

void frmIsoristikko::Napsautettu(Kohde kohde)
{
    // It is the current word that is tested, not the clicked cell's. A solved word without a place
    // among the pictures stays silent here, while the clue line leaves the decision to ppKuuntelu.
    const bool toistetaan =
        kohde.laji == Kohde::Laji::Ruutu && Sana_ratkaistu() && m_paikat.Sanan_paikka(m_ristikko->Nykyinen_sana());
    if (toistetaan || kohde.laji == Kohde::Laji::Vihjerivi)
        ppKuuntelu();
}

void frmIsoristikko::Kaksoisnapsautettu(Kohde kohde)
{
    if (kohde.laji == Kohde::Laji::Ruutu || kohde.laji == Kohde::Laji::Kuva)
        ppKuuntelu();
}

void frmIsoristikko::Osoitettu(Kohde kohde)
{
    switch (kohde.laji) {
    case Kohde::Laji::Ruutu:
        Ruutua_osoitettu(kohde.ruutu);
        break;
    case Kohde::Laji::Kuva:
        Aseta_vihje_tooltipiksi(*m_taulu, m_ristikko->Sana(kohde.sana).Tiedot.Näytettävä_vihje,
                                m_ristikko->Ratkaistu(kohde.sana));
        break;
    default:
        // Away from the cells and pictures the old tooltip is cleared and the result may return to
        // the info line.
        Aseta_tooltip(*m_taulu, {});
        AsetaINFO();
    }
}

/// The tooltip tells of the word that a click would choose.
void frmIsoristikko::Ruutua_osoitettu(QPoint paikka)
{
    const Ristikkoruutu& ruutu = m_ristikko->Ruudukko()[paikka];
    const Sanan_suunta suunta = m_ristikko->Valitse_suunta(paikka);
    // Relies on the chosen direction having a word in this cell, as the value is taken without a
    // test.
    const int sana = *ruutu.Sana(suunta);
    const auto risteävä = ruutu.Sana(Poikittain(suunta));
    const auto vihje = [this](int rivi) { return m_ristikko->Sana(rivi).Vihje; };

    QString tooltip = vihje(sana);
    if (m_ristikko->Ratkaistu(sana)) {
        tooltip = Ratkaistun_vihje();
    } else if (vihje(sana) == Sana().Vihje) {
        if (m_säännöt.Kehotus_viesteistä) {
            Aseta_tooltip(*m_taulu, m_palvelut.viestit.Hae_viesti(Kehotuksen_tooltip));
            Palkki().Näytä_infoteksti(m_palvelut.viestit.Hae_viesti(Kehotuksen_inforivi));
            // Leaves before AsetaINFO, which would replace the prompt just put on the info line.
            return;
        }
        tooltip = "Ratkaise kohta!";
    } else if (risteävä && !m_ristikko->Ratkaistu(*risteävä)) {
        // Here the cell has a word in both directions, so both values exist. Both clues are given
        // because either word may be meant.
        tooltip = "Pystysanan vihje: " + vihje(*ruutu.Pystysana) + "    Vaakasanan vihje: " + vihje(*ruutu.Vaakasana);
    }
    Aseta_tooltip(*m_taulu, tooltip);
    AsetaINFO();
}

QString frmIsoristikko::Ratkaistun_vihje() const
{
    using enum Ristikkosäännöt::Kuunteluvihje;
    // An empty text means that the solved word gets no tooltip. With the default rule, the advice
    // appears only in an exercise marked for immigrants.
    const bool kerrotaan =
        m_säännöt.Kuuntelusta_kerrotaan == Kaikille ||
        (m_säännöt.Kuuntelusta_kerrotaan == Maahanmuuttajille && m_palvelut.harjoitus.Maahanmuuttajaharjoitus);
    return kerrotaan ? "Kuuntele ratkaistu kohta klikkaamalla sitä hiirellä." : QString();
}

} // namespace orvi
