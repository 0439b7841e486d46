/*
 * Turns a notebook into its binary record and back, and scrambles or restores its strings. Reading
 * and writing go through the fields in the same order, so a change to one needs the same change in
 * the other. Neither of them scrambles anything: strings pass as they are, with flags that tell
 * their form, and the caller converts them as separate steps.
 */
#include "programs/tarinvo/notebook_file.h"

#include "platform/base/binary.h"
#include "platform/base/cipher.h"
#include "platform/base/text.h"

namespace orvi {
namespace {

constexpr int Merkkijonon_vähimmäiskoko = 2;
constexpr int Paikan_vähimmäiskoko = 24;

// The scrambling works on encoded bytes, so the text is encoded before it and decoded after.
void Sekoita(QString& teksti)
{
    teksti = decode(Sekoita_merkit(encode(teksti)));
}

void Palauta(QString& teksti)
{
    teksti = decode(Palauta_merkit(encode(teksti)));
}

qsizetype Ensimmäinen_linkki(const Vihkoteksti& teksti)
{
    // Index of the entry numbered 1. Numbering from 1 gives 0, and from 0 gives 1; from -5 with
    // two entries it gives 6, cut to 2, so no links. The 64-bit sum cannot overflow, and the clamp
    // keeps the iterator within the list.
    return std::clamp<qint64>(qint64(1) - teksti.Linkkien_alaraja, 0, teksti.Oppikirjalinkit.size());
}

// Entries numbered below 1 and the two dates are left alone in both directions.
void Muunna_tiedot(Vihkoteksti& teksti, void (*muunna)(QString&))
{
    std::for_each(teksti.Oppikirjalinkit.begin() + Ensimmäinen_linkki(teksti), teksti.Oppikirjalinkit.end(), muunna);
    muunna(teksti.Ryhmä);
    muunna(teksti.Otsikko);
}

Vihkoteksti Lue_paikka(BinaryReader& in)
{
    Vihkoteksti teksti;
    teksti.Otsikko = in.string();
    teksti.Luotu = in.string();
    teksti.Muokattu = in.string();
    teksti.Teksti = in.string();
    teksti.Harjoitusnumero = in.int16();
    const ArrayBounds linkit = in.array(Merkkijonon_vähimmäiskoko);
    teksti.Linkkien_alaraja = linkit.lowerBound;
    teksti.Oppikirjalinkit.resize(linkit.count);
    for (QString& linkki : teksti.Oppikirjalinkit)
        linkki = in.string();
    teksti.Ryhmä = in.string();
    teksti.Tiedot_salattu = in.truth();
    teksti.Teksti_salattu = in.truth();
    teksti.RTF_muoto = in.truth();
    teksti.Kohdistin = in.int32();
    return teksti;
}

void Kirjoita_paikka(BinaryWriter& out, const Vihkoteksti& teksti)
{
    out.string(teksti.Otsikko);
    out.string(teksti.Luotu);
    out.string(teksti.Muokattu);
    out.string(teksti.Teksti);
    out.int16(teksti.Harjoitusnumero);
    out.array({static_cast<int>(teksti.Oppikirjalinkit.size()), teksti.Linkkien_alaraja});
    for (const QString& linkki : teksti.Oppikirjalinkit)
        out.string(linkki);
    out.string(teksti.Ryhmä);
    out.truth(teksti.Tiedot_salattu);
    out.truth(teksti.Teksti_salattu);
    out.truth(teksti.RTF_muoto);
    out.int32(teksti.Kohdistin);
}

} // namespace

void Vihkoteksti::Salaa_tekstin_tiedot()
{
    // The flag is set and its old value tested in one step, so a second call cannot scramble
    // twice.
    if (!std::exchange(Tiedot_salattu, true))
        Muunna_tiedot(*this, Sekoita);
}

void Vihkoteksti::Pura_tekstin_tiedot()
{
    if (std::exchange(Tiedot_salattu, false))
        Muunna_tiedot(*this, Palauta);
}

void Vihkoteksti::Salaa_vihkoteksti()
{
    if (!std::exchange(Teksti_salattu, true))
        Sekoita(Teksti);
}

void Vihkoteksti::Pura_vihkoteksti()
{
    if (std::exchange(Teksti_salattu, false))
        Palauta(Teksti);
}

QStringList Vihkoteksti::Linkit() const
{
    // Skips entries numbered below 1, then drops the marks for missing links. The marks can only
    // be recognised in plain data.
    QStringList linkit = Oppikirjalinkit.mid(Ensimmäinen_linkki(*this));
    linkit.removeAll(Tyhjä_paikka);
    return linkit;
}

void Vihkotiedot::Pura_perustiedot()
{
    if (std::exchange(Perustiedot_salattu, false))
        Palauta(Omistaja);
}

Vihkotiedot Lue_vihkotiedosto(const QByteArray& tavut, const QString& polku)
{
    Vihkotiedot vihko;
    // The version keeps its default of 0, by which the caller recognises an empty file.
    if (tavut.isEmpty())
        return vihko;
    BinaryReader in(tavut, polku);
    // The slots come before the version, so all of them must be read before the version is known.
    for (int jäljellä = in.array(Paikan_vähimmäiskoko).count; jäljellä > 0; --jäljellä)
        vihko.Tekstit.push_back(Lue_paikka(in));
    vihko.Omistaja = in.string();
    vihko.Perustiedot_salattu = in.truth();
    vihko.Versio = in.int16();
    return vihko;
}

QByteArray Kirjoita_vihkotiedosto(const Vihkotiedot& vihko)
{
    BinaryWriter out;
    // The slots are recorded as numbered from 1.
    out.array({static_cast<int>(vihko.Tekstit.size()), 1});
    for (const Vihkoteksti& teksti : vihko.Tekstit)
        Kirjoita_paikka(out, teksti);
    out.string(vihko.Omistaja);
    out.truth(vihko.Perustiedot_salattu);
    out.int16(vihko.Versio);
    return out.data();
}

} // namespace orvi
