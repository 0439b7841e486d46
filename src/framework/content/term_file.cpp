/*
 * Converts the list of terms to and from its file form: a 32-bit count, then for each term two
 * length-prefixed fields whose text is encoded and then scrambled, which reading undoes in reverse
 * order.
 */
#include "framework/content/term_file.h"

#include "platform/base/binary.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace orvi {

std::vector<Termistötietue> Lue_termistötiedosto(const QString& polku)
{
    // Even an empty field takes its two-byte length, so the two fields of a record fill at least 4
    // bytes.
    constexpr int Tietueen_vähimmäiskoko = 4;
    BinaryReader in(readFile(polku), polku);
    std::vector<Termistötietue> termit(in.checkedCount(in.int32(), Tietueen_vähimmäiskoko));
    if (termit.empty())
        in.fail("there are no terms");
    for (Termistötietue& tietue : termit) {
        tietue.Termi = decode(Palauta_merkit(in.bytes()));
        tietue.Selitys = decode(Palauta_merkit(in.bytes()));
    }
    return termit;
}

QByteArray Kirjoita_termistötiedosto(const std::vector<Termistötietue>& termit)
{
    BinaryWriter out;
    out.int32(static_cast<qint32>(termit.size()));
    for (const Termistötietue& tietue : termit) {
        out.bytes(Sekoita_merkit(encode(tietue.Termi)));
        out.bytes(Sekoita_merkit(encode(tietue.Selitys)));
    }
    return out.data();
}

} // namespace orvi
