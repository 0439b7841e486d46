/*
 * Reads damaged copies of the workbooks' content and of the pupils' own files. Each test signs a
 * pupil in on a journey, saves pupil files that serve as samples, and hands a table of readers to
 * readDamaged with a function that turns a pattern into a path of that journey. The rows run only
 * then, so the samples must be saved first: a row whose pattern matches no file fails the test.
 */
#include "exercises/gapfill/engine/saved_answers.h"
#include "faults/bad_file_table.h"
#include "framework/content/clip_index.h"
#include "framework/content/gap_record.h"
#include "framework/content/menu_files.h"
#include "framework/content/program_file.h"
#include "framework/content/term_file.h"
#include "framework/content/wordbook_files.h"
#include "framework/menu/style.h"
#include "framework/signin/profile.h"
#include "platform/audio/sound_file.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/pictures.h"
#include "programs/tarinvo/notebook_file.h"
#include "support/board_journey.h"
#include "support/journey.h"

#include <QFileInfo>
#include <QTextDocument>

#include <gmock/gmock.h>

namespace orvi {
namespace {

// The document is thrown away, since the row only asks whether the reading ends or throws.
void readTemplate(const QString& path)
{
    QTextDocument document;
    readRtf(document, PuraTekstinSalaus(path));
}

// The rows keep a reference to the journey's scoring, so the journey must outlive the table.
std::vector<Reader> readers(Journey& journey)
{
    const QString kielivo = "sisalto/kielivo/", tarinvo = "sisalto/tarinvo/", mettiset = "sisalto/mettiset/";
    Arviointi& scoring = journey.workbook().arviointi();
    // The rows copy this by value, because they are called after this function has returned.
    const auto lines = Lue_ohjelmatiedosto;
    // The scoring rows ignore their path: scoring finds its files itself, so they test something
    // only while the pattern's first match is a file that scoring reads. Each row puts its sample
    // back, so the next row starts from whole files.
    return {
        {"OrviVR.ini", IniFile::read},
        {kielivo + "Data/*.KT", Lataa_harjoitustietokanta},
        {kielivo + "Data/*.vst", Lataa_viestit},
        {kielivo + "Data/index.*", Lue_aiheindeksi},
        {kielivo + "Data/*.Pak", Lue_pak_tiedosto},
        {kielivo + "Data/*AKE.var", [=](const QString& path) { Valikkorakenne::Jäsennä(lines(path), path).Polku(1); }},
        {kielivo + "Data/*.PVN", [=](const QString& path) { Tasotiedot::Jäsennä(lines(path)); }},
        {kielivo + "Data/*.ht", [=](const QString& path) { Tyyppivastaavuudet::Jäsennä(lines(path), path); }},
        {kielivo + "Data/*.asr", Lue_arvosteluasteikko},
        {kielivo + "Data/*.mtk", [=](const QString& path) { Jäsennä_valikkotyyli(lines(path), false, path); }},
        {kielivo + "Data/*Pisteet.khk", [&](const QString&) { scoring.Lue_pisteytystaulukko(); }},
        {kielivo + "Data/pal*.khk", [&](const QString&) { scoring.palaute.Lue_palautetekstit(); }},
        {kielivo + "Data/KumuPal.khk", [&](const QString&) { scoring.palaute.Lue_palautetekstit(); }},
        {kielivo + "Data/*RAPORTTI.TX", readTemplate},
        {kielivo + "Data/fin.dat", Lue_sanalista},
        {kielivo + "Data/1.dat", Lue_kielen_nimi},
        {kielivo + "Data/2.dat", Lue_kielitiedosto},
        {kielivo + "Tehtavat/*.eat", Lue_harjoitus},
        {kielivo + "Tehtavat/*.tht", Lue_aukkotehtävä},
        {kielivo + "Kuvat/PW.KIZ", readPictures},
        {kielivo + "Aanet/*.in2", Lue_leikeindeksi},
        {kielivo + "Aanet/*_easy.snd", [](const QString& path) { SoundFile(path).read(0, 2000); }},
        {mettiset + "Tehtavat/*.eat", Lue_harjoitus},
        {mettiset + "Tehtavat/*.tht", Lue_aukkotehtävä},
        {tarinvo + "Tehtavat/*.rht", Lue_lisäteksti},
        {tarinvo + "Aanet/*.rec", [](const QString& path) { Lue_kirjan_äänisegmentit(path, 16); }},
        {tarinvo + "Data/termit.rul", Lue_termistötiedosto},
        {"oppilaat/Vihkot/*.VHK", [](const QString& path) { Lue_vihkotiedosto(readFile(path), path); }},
        {"oppilaat/Users/*.usf",
         [](const QString& path) {
             // The password check and the choice of the language folder run too, on whatever the
             // damaged record gave, so that a bad value that unpacks but fails in use is also met.
             // Their results do not matter.
             const Profiilitietue profile = Pura_profiili(readFile(path), path);
             profile.Tunnukset_täsmäävät("Maija", "kuu");
             profile.Valitse_kielen_kansio("suomi");
         }},
        {"oppilaat/Users/Kielivo/*", [](const QString& path) { Lue_oppilastiedosto(path); }},
        {"oppilaat/*.TLK", Lue_tulkinta},
    };
}

TEST(BadFiles, EveryReaderGivesAValueOrAnErrorThatNamesTheFile)
{
    Journey journey;
    journey.signIn();
    // Without a match for its pattern a row stops readDamaged, and the rows after it are not read.
    journey.services().oppilas.Tallenna_oppilastiedot();
    saveFile(journey.path("oppilaat/Vihkot/malli.VHK"), Kirjoita_vihkotiedosto({.Tekstit = {{}, {}}, .Versio = 1}));
    // The three texts cover a line break, an empty text and a plain one.
    Tallenna_tulkinta(journey.path("oppilaat/018.TLK"), {"Venla lähtee.\nVaari jää.", "", "Loppu."});
    // The fixed seed repeats the same damage in each run.
    Random random(11);
    readDamaged(
        readers(journey), [&](const QString& name) { return journey.path(name); }, random);
}

// The board program's content is in the table of the book and the board; its pupil's files need a sign-in.
std::vector<Reader> mettisetPupilReaders()
{
    // The profile is unpacked from bytes, so the path goes along for the error to name.
    return {
        {"oppilaat/Users/*.usr", [](const QString& path) { Pura_profiili(readFile(path), path); }},
        {"oppilaat/Users/Mettiset/*", [](const QString& path) { Lue_oppilastiedosto(path); }},
    };
}

TEST(BadFiles, EveryMettisetPupilFileReaderGivesAValueOrAnErrorThatNamesTheFile)
{
    // The sign-in and the save come before the table is read, as its patterns need files to match.
    BoardJourney journey;
    journey.signIn();
    journey.services().oppilas.Tallenna_oppilastiedot();
    Random random(13);
    readDamaged(
        mettisetPupilReaders(), [&](const QString& name) { return journey.path(name); }, random);
}

} // namespace
} // namespace orvi
