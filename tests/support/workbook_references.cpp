#include "support/workbook_references.h"

#include "exercises/gapfill/engine/instructions.h"
#include "framework/content/exercise_record.h"
#include "framework/content/gap_record.h"
#include "platform/base/files.h"
#include "platform/richtext/rtf.h"
#include "support/journey.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

void Lisää(Viitteet& viitteet, const QString& viite, const QString& missä)
{
    // Sources write a place as "1.2 #Heading"; it goes as "1.2#Heading".
    viitteet[Erota_risuaidalla(viite.trimmed()).Kohde()] << missä;
}

void Lisää(Viitteet& viitteet, const std::vector<Kielioppiaihe>& aiheet, const QString& missä)
{
    for (const Kielioppiaihe& aihe : aiheet)
        Lisää(viitteet, aihe.Kohde(), missä);
}

/// The textbook links of a document of a gap exercise.
void Lisää_linkit(Viitteet& viitteet, const QByteArray& rtf, const QString& missä)
{
    QTextDocument asiakirja;
    if (rtf.isEmpty() || !readRtf(asiakirja, rtf))
        return;
    for (const Field& kenttä : fields(asiakirja)) {
        for (const QString& pykälä : Linkin_pykälät(kenttä))
            Lisää(viitteet, pykälä, missä + " link " + fieldText(asiakirja, kenttä));
        if (kenttä.kind == FieldKind::Textbook)
            Lisää(viitteet, kenttä.data, missä + " link " + fieldText(asiakirja, kenttä));
    }
}

} // namespace

Työkirjan_viitteet::Työkirjan_viitteet(Ohjelma ohjelma)
{
    Journey journey(ohjelma);
    journey.signIn("");
    const Harjoituspalvelut& palvelut = journey.services();
    painos = palvelut.asetukset.tuote.Oppiaineen_tunnus;
    for (int i = 1; i <= palvelut.aiheindeksi.Määrä(); ++i)
        Lisää(viitteet, palvelut.aiheindeksi[i].Avain, "topic index");
    for (const Tietokantarivi& rivi : palvelut.tietokanta.Tietokantarivit()) {
        const QString missä = QString("exercise %1").arg(rivi.Numero);
        const QString aukot = palvelut.asetukset.Harjoituksen_polku(rivi.Numero, ".tht");
        const QString muut = palvelut.asetukset.Harjoituksen_polku(rivi.Numero, ".eat");
        if (fileExists(aukot)) {
            const Aukkotehtävätietue tehtävä = Lue_aukkotehtävä(aukot);
            Lisää(viitteet, tehtävä.Oppikirjapykälät, missä);
            for (int k = 1; k <= tehtävä.Kohtien_määrä(); ++k)
                Lisää(viitteet, tehtävä.Kohta(k).Pykäläviitteet, missä + QString(" item %1").arg(k));
            for (const Aihealue& alue : tehtävä.Tekstin_äänisegmentit.Aihealueet)
                for (const QString& aihe : alue.Aiheet.split(u';', Qt::SkipEmptyParts))
                    Lisää(viitteet, aihe, missä + " text");
            Lisää_linkit(viitteet, tehtävä.Asiakirja, missä + " text");
            Lisää_linkit(viitteet, tehtävä.Tehtävänanto, missä + " instructions");
            Lisää_linkit(viitteet, tehtävä.Lisäohjeteksti, missä + " hint");
        } else {
            EXPECT_TRUE(fileExists(muut)) << missä.toStdString() << " has no file";
            if (!fileExists(muut))
                continue;
            const Harjoitustietue tehtävä = Lue_harjoitus(muut);
            Lisää(viitteet, tehtävä.Kielioppiaiheet, missä);
            for (size_t k = 0; k < tehtävä.Harjoituskohteet.size(); ++k)
                Lisää(viitteet, tehtävä.Harjoituskohteet[k].Kielioppiaiheet, missä + QString(" item %1").arg(k + 1));
            Lisää_linkit(viitteet, tehtävä.Ohjeteksti.toLatin1(), missä + " help");
        }
    }
}

} // namespace orvi
