#pragma once

#include "reader/mainwindow/window_commands.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace orvi {

class Navigoinnin_ohjaus;

/// What the workbooks' commands ask of the book window.
class Komentojen_kohde {
public:
    virtual ~Komentojen_kohde() = default;

    /// A section, optionally at a place, into the active tab; whether it opened.
    virtual bool Avaa_pykälä(const QString& numero, const QString& paikka) = 0;
    virtual void Näytä_sisällys() = 0;
    virtual void Näytä_kuva() = 0;
    /// Whether the active tab shows its contents view.
    virtual bool Sisällys_näkyvissä() const = 0;
    virtual void Piilota_ikkuna() = 0;
    /// Shown maximized when it was minimized or hidden, then raised and given the keyboard.
    virtual void Tuo_ikkuna_esiin() = 0;
    /// The window's place and size, in pixels.
    virtual QPoint Ikkunan_kulma() const = 0;
    virtual QSize Ikkunan_koko() const = 0;
    virtual void Siirrä_ikkuna(QPoint kulma) = 0;
    virtual void Muuta_ikkunan_koko(QSize koko) = 0;
    /// The skin once more, the panel's controls left as they are.
    virtual void Lue_ikkunan_olemus() = 0;
    /// The sound links and recordings on or off, as the workbook's sound setting says.
    virtual void Aseta_äänet(bool käytössä) = 0;
    /// Ends the reader.
    virtual void Lopeta() = 0;
};

/// The workbooks' hold on the reader: the commands that come over the channel, held until the window's first view is
/// up and then carried out on the window and its navigation panel; whether a workbook steers the reader, lets it
/// print, and whether it has let go ("unhook"), after which no command is taken.
class Työkirjan_komennot {
public:
    explicit Työkirjan_komennot(Komentojen_kohde& ikkuna);

    /// A command as it came over the channel; unknown or malformed ones are dropped.
    void Vastaanota(const QString& teksti);
    void Suorita(const Lukijan_komento& komento);
    /// The first view is up: the held commands run now, later ones at once.
    void Valmis() { m_jono.Valmis(); }
    bool On_valmis() const { return m_jono.On_valmis(); }

    /// The navigation panel, once it exists; null until then.
    void Aseta_navigointi(Navigoinnin_ohjaus* navigointi) { m_navigointi = navigointi; }

    /// Started by a workbook (`ohjattu`), or guided only because the sign-in is off (`suora`), where quit and
    /// minimize act as usual.
    void Aloita(bool ohjattu, bool suora)
    {
        m_ohjattu_tila = ohjattu;
        m_suora_käynnistys = suora;
    }
    void Aseta_ohjattu_tila(bool ohjattu) { m_ohjattu_tila = ohjattu; }
    bool Ohjattu_tila() const { return m_ohjattu_tila; }
    /// A workbook owns the reader: quit and minimize only hide it until the workbook shows it again.
    bool Työkirjan_ohjaama() const { return m_ohjattu_tila && !m_suora_käynnistys; }
    void Salli_tulostus(bool sallittu) { m_tulostus_sallittu = sallittu; }
    bool Tulostus_sallittu() const { return m_tulostus_sallittu; }

    /// Hides the window with its panel, whose visibility "visible=true" brings back.
    void Piilota();

private:
    /// "open=": a section with its place ("2.4#Heading"), or the contents for one unknown.
    void Avaa_viittaus(const QString& viittaus);
    /// "visible=": shown and raised with the panel as it was, or hidden with it.
    void Aseta_näkyvyys(bool näkyvä);
    void Ohjaa_navigointia(const Lukijan_komento& komento);
    /// "top=", "left=", "width=", "height=" in pixels; a size of none is passed over.
    void Sijoita(Lukijan_komento::Laji laji, int pikselit);

    Komentojen_kohde& m_ikkuna;
    Komentojono m_jono;
    Navigoinnin_ohjaus* m_navigointi = nullptr;
    bool m_ohjattu_tila = false;
    bool m_suora_käynnistys = false;
    bool m_tulostus_sallittu = false;
    bool m_irrotettu = false;       ///< "unhook": no more commands
    bool m_navigointi_auki = false; ///< the panel's visibility that "visible=true" brings back
};

} // namespace orvi
