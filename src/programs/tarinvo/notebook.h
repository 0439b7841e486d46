#pragma once

#include "framework/content/database.h"
#include "framework/content/settings.h"
#include "platform/base/clock.h"
#include "programs/tarinvo/notebook_file.h"
#include "programs/tarinvo/notice.h"

#include <QRect>

namespace orvi {

/// A group of the exercise database with the numbers of the texts filed under it.
struct Vihkon_valikkoryhmä {
    QString Nimi;
    std::vector<int> Kohdat;
};

/// The notebook of the pupil who is signed in. Texts go by the numbers of their slots, from 1, and every change is
/// saved at once. Any failure but a failed save leaves the notebook unusable until the next sign-in.
class mVihko {
public:
    static constexpr int Vihkotekstin_enimmäispituus = 256000;

    mVihko(const Käynnistysasetukset& asetukset, const Harjoitustietokanta& tietokanta, const Clock& clock);

    /// Opens or creates a pupil's notebook. The default user, whose `tiedostotunnus` is empty, has none.
    void Alusta_vihko(const QString& oppilas, const QString& tiedostotunnus);
    bool Vihko_käytettävissä() const { return m_käytettävissä; }
    const QString& Omistaja() const { return m_vihko.Omistaja; }

    /// The slot, wholly plain. It must exist.
    Vihkoteksti Teksti(int numero) const;
    std::vector<Vihkon_valikkoryhmä> Muodosta_vihkon_valikko();

    void Lisää_teksti_vihkoon(int harjoitusnumero, const QString& teksti, const QStringList& linkit);
    /// Stores an edited text with the end of its heading. One that is too long is refused with a message.
    void Aseta_teksti(int numero, const QByteArray& rtf, int kohdistin);
    void Aseta_otsikko(int numero, const QString& otsikko);
    void Poista_teksti(int numero);
    /// Writes the changes that are still unsaved, if any.
    void Tallenna_vihko();

    /// The window's memory, until the next sign-in.
    std::optional<QRect> Vihkoikkunan_paikka;
    int Vihkon_zoomaus = Oletuszoomaus;

    Signal<const Ilmoitus&> Ilmoita;

private:
    static constexpr int Oletuszoomaus = 90;

    void Luo_vihko(const QString& oppilas);
    void Lue_vihko(const QString& oppilas);
    void Tallenna_muutos();
    void Ilmoita_linkittämättömistä(const std::vector<Vihkon_valikkoryhmä>& valikko);
    QStringList Vihkon_ryhmät() const;
    /// Null when there is no such slot or the notebook is unusable.
    Vihkoteksti* Paikka(int numero);
    Vihkoteksti Tyhjä_teksti() const;
    QString Aikaleima() const;

    const Käynnistysasetukset& m_asetukset;
    const Harjoitustietokanta& m_tietokanta;
    const Clock& m_clock;

    Vihkotiedot m_vihko;
    QString m_tiedosto;
    bool m_käytettävissä = false;
    bool m_muutettu = false;
    bool m_linkittämättömistä_ilmoitettu = false;
};

} // namespace orvi
