#pragma once

#include "framework/signin/error_log.h"
#include "framework/signin/pupil_record.h"

#include <functional>
#include <optional>

namespace orvi {

/// Who has signed in, and where their work is kept. The default user keeps nothing.
struct Kirjautunut {
    QString Nimi = Oletuskäyttäjä;
    QString Salasana;       ///< only for handing over to the reader
    QString Tulostiedosto;  ///< full path
    QString Tiedostotunnus; ///< 28 letters that name the pupil's notebook and folder of unfinished answers
    QString Ohitettu_lukko; ///< why the sign-in's lock beside the user file was not used, for the pupil and the log
};

/// The results of the pupil who is signed in.
class mOppilastiedot {
public:
    enum class Avaus { Luettu, Vioittunut };

    mOppilastiedot(mAsetukset& asetukset, const Virheloki& loki, const Clock& clock);

    /// Reads the pupil's results and takes their options into use. A damaged file is set aside and the pupil starts
    /// afresh; one that cannot be read throws FileError and changes nothing.
    Avaus Avaa(Kirjautunut käyttäjä);
    /// Where the last damaged results file went, which `Avaa` set aside; empty after one it read.
    const QString& Talteen_pantu() const { return m_talteen_pantu; }
    /// Goes back to the default user without saving.
    void Sulje();

    const Kirjautunut& Käyttäjä() const { return m_käyttäjä; }
    bool Nimetty() const { return !m_käyttäjä.Tulostiedosto.isEmpty(); }
    Oppilastiedosto& Tiedot() { return m_tiedot; }
    const Oppilastiedosto& Tiedot() const { return m_tiedot; }

    /// Brings the time of use up to date and saves results and options where they changed, trying three times. What
    /// another program of the pupil's saved meanwhile, on this machine or another, is merged in
    /// (`Yhdistä_oppilastiedot`) and then shown here too.
    bool Tallenna_oppilastiedot();
    /// Whether the pupil has results on disk: a file read at sign-in, or a save since.
    bool Tallessa() const { return m_tallessa; }
    /// Works out again, after a merge, what each side worked out from its own results alone; filled in by the
    /// program, which knows how its results add up.
    std::function<void(Oppilastiedosto&)> Laske_yhdistetyt;
    /// Sent when all three attempts failed.
    Signal<> Tallennus_epäonnistui; ///< the file is `Käyttäjä().Tulostiedosto`
    /// For the sign-in, whose errors go to the same log.
    void Kirjaa_virhe(const QString& käyttäjä, const QString& yhteys, const FileError& virhe) const
    {
        Kirjaa(käyttäjä, yhteys, virhe.what());
    }
    void Kirjaa(const QString& käyttäjä, const QString& yhteys, const QString& viesti) const
    {
        m_loki.Kirjaa(käyttäjä, yhteys, viesti);
    }

private:
    void Aloita(Kirjautunut käyttäjä, Oppilastiedosto tiedot);
    Oppilastiedosto Uudet_tiedot() const;
    void Leimaa();
    /// One attempt: under the lock beside the file, merges what is there and replaces it. Throws FileError.
    void Kirjoita(const std::function<void(const QString&)>& kirjaa);
    /// The file as it is now; nothing for none, and nothing for a damaged one, which is set aside.
    std::optional<Oppilastiedosto> Lue_levyltä(const std::function<void(const QString&)>& kirjaa);

    mAsetukset& m_asetukset;
    const Virheloki& m_loki;
    const Clock& m_clock;
    Kirjautunut m_käyttäjä;
    QString m_talteen_pantu;
    Oppilastiedosto m_tiedot;
    std::optional<Oppilastiedosto> m_levyllä; ///< as last read or written, without what this program did since
    qint64 m_leimattu_ms = 0;
    bool m_tallessa = false;
};

} // namespace orvi
