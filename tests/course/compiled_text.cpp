/*
 * Gathers the readable text of one compiled exercise into a single string. The folder lookup gives
 * the base path, and the text function probes it for each kind of file an exercise may have,
 * reading those that exist. Stories come first, then items, then the gap text with its answers and
 * options. Nothing is cached between calls.
 */
#include "compiled_text.h"

#include "framework/content/exercise_record.h"
#include "framework/content/gap_record.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/richtext/rtf.h"

namespace orvi {

QString compiledExercises(Ohjelma program)
{
    static const std::map<Ohjelma, QString> folders{
        {Ohjelma::Kielivo, "kielivo"}, {Ohjelma::Tarinvo, "tarinvo"}, {Ohjelma::Mettiset, "mettiset"}};
    // The closing slash matters, since callers append file names directly. A program absent from
    // the map makes at() throw std::out_of_range.
    return ORVI_BUILD_DIR "/bin/sisalto/" + folders.at(program) + "/Tehtavat/";
}

QString compiledExerciseText(Ohjelma program, int number)
{
    const QString folder = compiledExercises(program);
    const QString code = Aseta_tuotetiedot(program).Tuotekoodi;
    const QString stem = folder + code + zeroPadded(number, 3);
    QStringList lines;
    // Both endings are tried, not just the first found; the text is decrypted before its RTF is
    // stripped.
    for (const QString ending : {".sa2", ".sal"})
        if (fileExists(stem + ending))
            lines << rtfToText(PuraTekstinSalaus(stem + ending));
    if (fileExists(stem + ".eat"))
        for (const Harjoituskohde& item : Lue_harjoitus(stem + ".eat").Harjoituskohteet) {
            lines << item.Lause << item.Vihje << item.Käännös;
            for (const Kohteen_osa& part : item.Osat)
                lines << part.Sana << part.Vihje << part.Selite;
            for (const Hyväksytty_vaihtoehto& option : item.Vaihtoehdot)
                lines << option.Teksti;
        }
    // This name is built by its own function, so it joins the folder rather than the stem.
    if (const QString gaps = folder + Aukkotehtävän_nimi(code, number); fileExists(gaps)) {
        const Aukkotehtävätietue exercise = Lue_aukkotehtävä(gaps);
        lines << rtfToText(exercise.Asiakirja);
        for (const Tehtäväkohta& item : exercise.Tehtäväkohdat) {
            lines << item.Kohtateksti << item.Vihje;
            for (const Vastaus& answer : item.Vastaukset)
                lines << answer.Teksti;
            for (const Vaihtoehto& option : item.Vaihtoehdot)
                lines << option.Teksti;
        }
    }
    // Empty fields stay as blank lines, while a number with no files yields an empty string, not
    // an error.
    return lines.join(u'\n');
}

} // namespace orvi
