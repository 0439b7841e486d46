#pragma once

#include "platform/base/clock.h"
#include "platform/richtext/text_view.h"
#include "reader/text/links.h"
#include "reader/text/pen.h"
#include "reader/text/scrolling.h"

#include <functional>
#include <memory>

namespace orvi {

class Kirjan_ohjaus;
class Navigoinnin_ohjaus;
class Välilehden_historia;
struct Termilista;


/// Where a named place of a section stands; nothing when it has none of that name.
std::optional<int> Paikan_kohta(const QTextDocument& dokumentti, const QString& paikka);

/// A tab's section text. Links open sections, jump to places, offer a multilink's sections and play sound links;
/// the pointer over a link shows where it leads in a coloured tip. A right click offers the end-mark menu, and in
/// pen mode a drag colours the text. It keeps its own scroll model, which the window's own bar shows, and stands
/// in a frame that leaves 200 twips above the text until it scrolls.
class Pykälänäkymä : public TextView, public Vieritettävä {
public:
    Pykälänäkymä(Kirjan_ohjaus& ohjaus, Tussi& tussi, Clock& kello, QWidget* isä = nullptr);
    ~Pykälänäkymä() override;

    /// The window's panel, once it has one.
    void Aseta_navigointi(Navigoinnin_ohjaus* navigointi) { m_navigointi = navigointi; }
    /// The terms of the book, for the right click's "&Termit"; none without a terms list.
    void Aseta_termit(const Termilista* termit) { m_termit = termit; }
    /// The history of the tab this text serves, for the end-mark menu's steps.
    std::function<const Välilehden_historia&()> Historia;
    /// Whether a press on the text can start a drag to the collection: the panel shows its collection page.
    std::function<bool()> Kokoelma_näkyvissä;
    /// A sound link clicked, with its target text.
    std::function<void(const QString&)> Äänilinkki;
    std::function<bool()> Äänet_käytössä;
    /// The colours of the pen's swatches; a pen whose colour is none of them colours nothing.
    std::function<std::vector<Rgb>()> Kynän_värit;
    /// A stroke coloured [Alku, Loppu) of the open section, to be stored; the pen ended with the release.
    std::function<void(const Väritys&)> Väritetty;
    std::function<void()> Kynä_päättyi;

    Tekstin_vieritys& Vieritys() { return m_vieritys; }
    /// The track's height in twips; the thumb is measured anew.
    void Aseta_raide(qint32 raide);
    /// Measures the thumb for the text as it is now: after a load, a zoom or a new size.
    void Mittaa();
    /// Runs one pass at once and then repeats it while it has more to do, until Lopeta_toisto: a held arrow or
    /// track.
    void Aloita_toisto(std::function<bool()> askel);
    void Lopeta_toisto();

    /// Opens the place in the text shown 700 twips below the view's top.
    void Siirry_paikkaan(const QString& paikka);
    /// The tip over a field, as it shows now; empty when none.
    QString Vihjeteksti() const { return m_vihje.Teksti; }

    qint32 Vierityskohta() const override;
    void Aseta_vierityskohta(qint32 kohta) override;
    qint32 Suurin_vierityskohta() const override;

    /// The frame the view stands in; it moves the view down by the gap above the text.
    QWidget* Kehys() const { return m_kehys; }

protected:
    void mousePressEvent(QMouseEvent* tapahtuma) override;
    void mouseMoveEvent(QMouseEvent* tapahtuma) override;
    void mouseReleaseEvent(QMouseEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* tapahtuma) override;
    void keyReleaseEvent(QKeyEvent* tapahtuma) override;
    void leaveEvent(QEvent* tapahtuma) override;

private:
    void Napsautettu(const Field& kenttä);
    void Kohdalla(const std::optional<Field>& kenttä);
    void Näytä_vihje(const Vihje& vihje);
    void Monilinkki(const QStringList& pykälät);
    void Loppumerkin_valikko(bool termeineen, QPoint kohta);
    void Siirrä_kehyksessä();
    void Aseta_osoitin(Osoitin osoitin);

    Kirjan_ohjaus& m_ohjaus;
    Tussi& m_tussi;
    Navigoinnin_ohjaus* m_navigointi = nullptr;
    const Termilista* m_termit = nullptr;
    Tekstin_vieritys m_vieritys{*this};
    qint32 m_raide = 0;
    Timer m_toisto;
    std::function<bool()> m_askel;
    bool m_toistettu = false;
    Vihje m_vihje;
    bool m_kokoelmaan_vetäminen = false;
    QWidget* m_kehys;
    Connection m_napsautus;
    Connection m_kohdalla;
    Connection m_vieritetty;
    Connection m_aseteltu;
};

} // namespace orvi
