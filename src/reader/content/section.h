#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orvi {

/// The first block from the opening tag "<name>" to the end of the first "</name>" after it, tags included; empty
/// when either is missing. Tag names compare in any case only when asked to.
QStringView Leikkaa_tagilohko(const QString& nimi, QStringView teksti, Qt::CaseSensitivity kirjainkoko);

/// A picture placed on the page, with the text kept off its four sides. Twips and percentages.
struct Kelluva_kuva {
    QString Kuvanumero; ///< five digits, or the picture's name
    QString Formaatti;
    QString Tyyppi;
    int X = 0;
    int Y = 0;
    int Skaalaus_x = 100;
    int Skaalaus_y = 100;
    int Vasen = 0;
    int Ylä = 0;
    int Oikea = 0;
    int Ala = 0;
    bool operator==(const Kelluva_kuva&) const = default;
};

/// A picture that stands in the text as a character.
struct Merkkikuva {
    QString Kuvanumero;
    std::optional<int> Sijainti; ///< a character position; none: where the caret is
    int Skaalaus_x = 100;
    int Skaalaus_y = 100;
    bool operator==(const Merkkikuva&) const = default;
};

/// A clickable word and the number of its sound; a number below 1 has none.
struct Äänilinkki {
    QString Teksti;
    int Ääninumero = 0;
    bool operator==(const Äänilinkki&) const = default;
};

/// What a section's text carries besides its RTF. The tag blocks stand after the document's closing brace, where
/// the RTF reader does not look.
struct Pykälän_tagit {
    std::vector<Kelluva_kuva> Kelluvat;
    std::vector<Merkkikuva> Merkkikuvat;
    std::vector<Äänilinkki> Äänilinkit;
    QStringList Virheet; ///< tags that could not be read; the section is shown without them
};

/// Reads the three tag blocks of a section's text in one pass each.
Pykälän_tagit Lue_pykälän_tagit(const QString& teksti);
/// The blocks that carry these, for the end of a section's text.
QString Kirjoita_pykälän_tagit(const Pykälän_tagit& tagit);

/// The package member of a numbered picture: format, type and the number, "WP00012". Inline pictures always come
/// from the drawings.
QString Kuvan_jäsen(const QString& formaatti, const QString& tyyppi, const QString& kuvanumero);

/// Whether the member names a picture by number rather than by name.
bool Numeroitu_kuva(const QString& kuvanumero);

/// The link that a click on a field's text "*word" means: the first whose text equals it, in any case and without
/// outer blanks. Nothing for a field that is no sound link or a word without a link.
std::optional<Äänilinkki> Etsi_äänilinkki(const std::vector<Äänilinkki>& linkit, const QString& kentän_teksti);

/// The member number that a section file key names: the three digits before ".sal".
int Avaimen_jäsen(const QString& avain);

/// The longest RTF that one section may have. Every paragraph costs the built document about a kilobyte, however
/// short it is, so a section of bare paragraphs costs some 200 times its length; at this length that stays near
/// 50 MB, while the sections of a real book are a few tens of kilobytes.
constexpr qsizetype Pykälän_enimmäispituus = 256 * 1024;

/// The RTF of section `jäsen` from the text file, deciphered; nothing when the member cannot be read or is no RTF.
std::optional<QByteArray> Lue_pykäläteksti(const QString& tekstitiedosto, int jäsen);

} // namespace orvi
