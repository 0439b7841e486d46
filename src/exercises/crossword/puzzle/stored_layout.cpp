/*
 * Turns the layout text stored with an exercise into placed words and back. One line is one word,
 * with fields split by semicolons and positions that count from 1 in the text but from 0 in
 * memory. Reading gives the words, or none when the text has no ended line or a word does not
 * match the list; unusable fields raise Ristikkovirhe.
 */
#include "exercises/crossword/puzzle/stored_layout.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace orvi {

namespace {

enum Kenttä { Sana = 1, Sarake = 3, Rivi = 4, Suunta = 5, Listanumero = 7 };

constexpr int Sanoja_enintään = 100;
constexpr int Kirjaimia_enintään = 25;

[[noreturn]] void Viallinen()
{
    throw Ristikkovirhe("Ristikon asettelu on viallinen.");
}

int Luku(const QStringList& kentät, Kenttä kenttä)
{
    bool kelpaa = false;
    // A missing field reads as an empty string, which is no number, so a line that is too short
    // also ends in the exception.
    const int luku = kentät.value(kenttä).toShort(&kelpaa);
    if (!kelpaa)
        Viallinen();
    return luku;
}

std::optional<Sijoitettu_sana> Lue_rivi(const QString& rivi, const std::vector<Ristikkosana>& lista)
{
    const QStringList kentät = Pilko_merkkijono(rivi, ";");
    const int numero = Luku(kentät, Listanumero);
    if (numero < 0 || numero >= sizeOf(lista))
        Viallinen();
    const Ristikkosana& sana = lista[numero];
    // Field 7 has been read by now, so the line is long enough for this index. A mismatch discards
    // the layout before the length check can throw.
    if (!equalsIgnoringCase(trimBlanks(sana.Sana), trimBlanks(kentät[Sana])))
        return std::nullopt;
    if (sana.Sana.isEmpty() || sana.Sana.size() > Kirjaimia_enintään)
        Viallinen();
    const int suunta = Luku(kentät, Suunta);
    return Sijoitettu_sana{.Listanumero = numero,
                           .Teksti = sana.Sana,
                           .Alku = {Luku(kentät, Sarake) - 1, Luku(kentät, Rivi) - 1},
                           .Suunta = suunta == 0 || suunta == 2 ? Sanan_suunta::Vaaka : Sanan_suunta::Pysty,
                           .Vihje = sana.Näytettävä_vihje};
}

} // namespace

std::optional<Sijoitetut_sanat> Lue_asettelu(const Ristikkotehtävä& tehtävä)
{
    QStringList rivit = tehtävä.Asettelu.split(u'\n');
    rivit.removeLast(); // only a line that has been ended counts
    Sijoitetut_sanat sanat;
    for (const QString& rivi : std::as_const(rivit)) {
        const auto sana = Lue_rivi(rivi, tehtävä.Ristikkosanat);
        if (!sana)
            return std::nullopt;
        sanat.push_back(*sana);
    }
    if (sanat.empty())
        return std::nullopt;
    if (sizeOf(sanat) > Sanoja_enintään)
        Viallinen();

    // With the leftmost word stored in column 4, x is 3 and all words move 3 to the left; rows
    // stay.
    const int tyhjää_vasemmalla = std::max(0, Sanojen_alue(sanat).left());
    for (Sijoitettu_sana& sana : sanat)
        sana.Alku.rx() -= tyhjää_vasemmalla;
    return sanat;
}

QString Kirjoita_asettelu(const Sijoitetut_sanat& sanat)
{
    QString asettelu;
    for (int rivi = 0; const Sijoitettu_sana& sana : sanat) {
        // A first word "talo" running down from (2, 0) with list number 4 gives
        // 0;TALO;0;3;1;1;0;4. The text is filled in last, so a percent sign in it is not taken for
        // a placeholder.
        asettelu += QString("%1;%6;0;%2;%3;%4;0;%5\n")
                        .arg(rivi++)
                        .arg(sana.Alku.x() + 1)
                        .arg(sana.Alku.y() + 1)
                        .arg(sana.Suunta == Sanan_suunta::Pysty ? 1 : 0)
                        .arg(sana.Listanumero)
                        .arg(upper(sana.Teksti));
    }
    return asettelu;
}

} // namespace orvi
