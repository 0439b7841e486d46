#pragma once

#include "framework/content/messages.h"
#include "platform/base/package.h"

#include <QColor>

#include "pack/course.h"

namespace orvi {

/// Runs every step and finishes the course. Throws SourceError or FileError.
void compileCourse(Course& course);

/// INI files, database, topic index, disc list, messages and the leading words of sentences.
void packStartupFiles(Course& course);
/// The numbered texts of the program, from its messages folder and the common one.
Viestitaulu readMessages(const Course& course);
void packBackgrounds(Course& course);

/// Button-bar skins, menu backgrounds and the logo.
void packSkins(Course& course);
/// The menus of every choice of levels, the type table, menu styles and grade scales.
void packMenus(Course& course);
void packManual(Course& course);

/// The scoring table, the feedback sentences and the backgrounds of the feedback windows.
void packScoring(Course& course);
/// The report and help templates.
void packTemplates(Course& course);
void packAboutBox(Course& course);

/// Exercise files, book texts, their clips and the gap settings.
void packGapExercises(Course& course);
void packGapPictures(Course& course);

/// "Sovellus.KIZ": the headphones, at rest and pressed.
void packProgramPictures(Course& course);

/// These two are for the literature workbook alone.
void packNotebookTemplate(Course& course);
void packTerms(Course& course);

/// The reader's book of the workbook's edition: contents, section texts, targets, terms, pictures and spoken words.
void packBook(Course& course);
/// The pictures of the reader's boxes, end mark, heading and sign-in window.
void packReaderPictures(Course& course);
/// The reader's skins: each package's entry and preview; one folder for every edition.
void packReaderSkins(Course& course);
/// A reader skin's pictures, skin.ini, region.ini and region files in its colours.
/// The panels roll in the skin's directions (1 from the bottom, 2 from the top, 3 from the left, 4 from the right).
std::vector<Ohjelmapaketti::Member> Lukijan_olemus(const QColor& ylä, const QColor& ala, const QColor& korostus,
                                                   int työkalujen_suunta, int äänityksen_suunta);
/// The contents view's picture of the course's chapters and its layout file of hot spots.
std::vector<Ohjelmapaketti::Member> Sisällyksen_kuva(const Course& course);
/// Mettiset's grades, sections and exercise table, its vocabulary and topic groups, and the menu's pictures.
void packMettiset(Course& course);

/// The word list and the translation files, for the grammar workbook alone.
void packWordBook(Course& course);

} // namespace orvi
