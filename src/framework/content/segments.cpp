/*
 * Reads and writes the sound segments of texts and finds the segment in which a clip begins.
 */
#include "framework/content/segments.h"

#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/record.h"

#include <QDebug>

namespace orvi {

namespace {

constexpr RecordFormat Segmenttitiedosto{"OSEG"};

QString Jäsenen_nimi(const QString& etuliite, int harjoitus)
{
    return etuliite + zeroPadded(harjoitus, 3) + ".rec";
}

} // namespace

QString Segmenttijäsenen_nimi(int harjoitus)
{
    return Jäsenen_nimi("rul", harjoitus);
}

QByteArray Kirjoita_äänisegmentit(const Äänisegmenttitietue& segmentit)
{
    return writeRecord(Segmenttitiedosto, segmentit);
}

Äänisegmenttitietue Lue_kirjan_äänisegmentit(const QString& paketti, int harjoitus)
{
    try {
        const Ohjelmapaketti tietueet(paketti);
        // The "eng" member wins when the package holds both names.
        for (const QString& nimi : {Jäsenen_nimi("eng", harjoitus), Segmenttijäsenen_nimi(harjoitus)})
            if (tietueet.find(nimi))
                return readRecord<Äänisegmenttitietue>(Segmenttitiedosto, tietueet.member(nimi), paketti);
    } catch (const FileError& virhe) {
        qWarning() << virhe.what();
    }
    return {};
}

int Äänen_alku(const std::vector<Tekstisegmentti>& segmentit, int numero)
{
    // The step back happens inside the condition, before the segment reached is tested. From
    // segment 3 with Jatkuu the walk moves to 2 and ends there if 2 lacks Ohitetaan. `numero` must
    // not exceed the number of segments.
    while (numero > 1 && segmentit[numero - 1].Jatkuu && segmentit[--numero - 1].Ohitetaan) {
    }
    return numero;
}

} // namespace orvi
