#include "reader/content/printing.h"

#include "platform/ui/printing.h"
#include "reader/services/common.h"
#include "reader/services/notes.h"

#include <QTextCursor>

#include <memory>

namespace orvi {
namespace {

void Kirjoita(QTextCursor& kursori, const QString& teksti, double koko, Rgb väri, bool lihava)
{
    QTextCharFormat muoto;
    muoto.setFontFamilies({"Arial"});
    muoto.setFontPointSize(koko);
    muoto.setForeground(Rgb_väriksi(väri));
    muoto.setFontWeight(lihava ? QFont::Bold : QFont::Normal);
    const QStringList rivit = teksti.split(u'\n');
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (i > 0)
            kursori.insertBlock();
        kursori.insertText(rivit[i], muoto);
    }
}

} // namespace

std::vector<Tulostesivu> Tulostusjärjestys(int ensimmäinen, int viimeinen, int kopiot, int muistilappusivuja)
{
    std::vector<Tulostesivu> sivut;
    for (int kopio = 0; kopio < kopiot; ++kopio) {
        for (int sivu = ensimmäinen; sivu <= viimeinen; ++sivu)
            sivut.push_back({false, sivu});
        for (int sivu = 1; sivu <= muistilappusivuja; ++sivu)
            sivut.push_back({true, sivu});
    }
    return sivut;
}

bool Tulostus_sallittu(const Näkymätila& näkymä, bool ohjattu_tila, bool tulostus_sallittu)
{
    return näkymä.Pykälä_auki() && (!ohjattu_tila || tulostus_sallittu);
}

void Kirjoita_muistilaput_tulosteeseen(QTextDocument& dokumentti, const std::vector<Muistilappu_tietue>& laput)
{
    dokumentti.clear();
    if (laput.empty())
        return;
    const Rgb vihreä = Anna_väri("vihreä5");
    QTextCursor kursori(&dokumentti);
    Kirjoita(kursori, "MUISTILAPUT\n\n", 20, vihreä, true);
    for (std::size_t k = 0; k < laput.size(); ++k) {
        Kirjoita(kursori, QString::number(k + 1) + ". muistilappu: \n\n", 14, vihreä, true);
        Kirjoita(kursori, laput[k].Teksti + "\n\n", 12, Anna_muistilapun_tekstiväri(laput[k].Tyyppi), false);
    }
}

void Lisää_pykälä_tulosteeseen(PrintJob& työ, const QTextDocument& pykälä, const PageSetup& sivu,
                               const std::vector<Värityskorostus>& korostukset,
                               const std::vector<Muistilappu_tietue>& laput)
{
    const std::unique_ptr<QTextDocument> tuloste(pykälä.clone());
    for (const Värityskorostus& korostus : korostukset) {
        QTextCursor kursori(tuloste.get());
        kursori.setPosition(korostus.Alku);
        kursori.setPosition(korostus.Loppu, QTextCursor::KeepAnchor);
        QTextCharFormat väri;
        väri.setBackground(korostus.Väri);
        kursori.mergeCharFormat(väri);
    }
    työ.add(*tuloste, sivu);
    if (laput.empty())
        return;
    QTextDocument lista;
    Kirjoita_muistilaput_tulosteeseen(lista, laput);
    työ.add(lista, sivu, {}, PrintJob::Copies::EveryCopy);
}

} // namespace orvi
