#pragma once

#include "platform/base/numbers.h"
#include "reader/navigation/book_text.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

namespace orvi {

struct Hakuehdot {
    bool Sama_kirjainkoko = false;
    bool Kokonaiset_sanat = false;
    bool Koko_kirjasta = false;
};

/// One place where a word of the query stands. In a whole-book search `Kohta` counts from the section's start,
/// so that it is an offset of the section's view.
struct Hakuosuma {
    QString Pykälä; ///< the section's number; empty in a section search
    qsizetype Kohta = 0;
    QString Sana;
    QString Pätkä; ///< as the tree shows it
    bool operator==(const Hakuosuma&) const = default;
};

/// The words of a search box: only ";" separates them. A whole-book search trims them and drops double quotes;
/// a section search takes them as typed. Empty words stay, for the message's plural.
QStringList Hakusanat(const QString& laatikko, bool koko_kirjasta);
/// The message of a search that found nothing.
QString Ei_löytynyt(const QStringList& sanat);
/// The panel's title while a word is searched in the whole book.
QString Haun_otsikko(const QString& sana);

/// Every hit of the words in one section's text, word by word in text order, each place once.
std::vector<Hakuosuma> Etsi_pykälästä(const QString& teksti, const QStringList& sanat, const Hakuehdot& ehdot);

/// A whole-book search, run in slices so that the window stays live and the pupil can stop it.
class Kirjahaku {
public:
    Kirjahaku(const Koko_kirja& kirja, QStringList sanat, const Hakuehdot& ehdot);

    /// Searches on for at most about `merkkejä` characters of text, stopping sooner once `osumia` new hits are found;
    /// whether there is more to do.
    bool Jatka(qsizetype merkkejä, int osumia = std::numeric_limits<int>::max());
    bool Valmis() const { return m_sana >= m_sanat.size(); }

    /// The word being searched, and how far the search is in the text (the last hit's place).
    QString Nykyinen_sana() const;
    qsizetype Edistyminen() const { return m_edistyminen; }

    const QStringList& Sanat() const { return m_sanat; }
    /// The hits so far in the order they were found, so that a step's new hits are those behind the count before it.
    const std::vector<Hakuosuma>& Löydetyt() const { return m_löydetyt; }
    /// The number of hits so far.
    int Määrä() const { return sizeOf(m_löydetyt); }

private:
    void Lisää(const Hakuindeksin_osa& osa, qsizetype kohta);

    const Koko_kirja& m_kirja;
    QStringList m_sanat;
    Hakuehdot m_ehdot;
    qsizetype m_sana = 0;
    qsizetype m_kohta = 1;
    std::optional<qsizetype> m_seuraava; ///< the next hit of the word, once found
    qsizetype m_edistyminen = 0;
    std::vector<Hakuosuma> m_löydetyt;
    std::vector<std::pair<int, std::vector<int>>> m_pykälät; ///< table index and its hits in `m_löydetyt`
};

} // namespace orvi
