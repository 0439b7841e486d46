#include "pack/steps.h"

namespace orvi {

void compileCourse(Course& course)
{
    packStartupFiles(course);
    packBackgrounds(course);

    packSkins(course);
    packMenus(course);
    packManual(course);

    packScoring(course);
    packTemplates(course);
    packAboutBox(course);

    packMatching(course);

    packGapExercises(course);

    packDictations(course);
    packProgramPictures(course);

    packCrosswords(course);

    if (course.product.ohjelma == Ohjelma::Kielivo)
        packHitExercises(course);

    if (course.product.ohjelma == Ohjelma::Tarinvo) {
        packNotebookTemplate(course);
        packTerms(course);
    }
    if (course.product.ohjelma == Ohjelma::Kielivo)
        packWordBook(course);
    if (course.product.ohjelma == Ohjelma::Mettiset) {
        packMettiset(course);
        packBigPictures(course);
        packPictureWords(course);
        packWordGames(course);
    }

    // The reader's book is the textbook of the workbooks that have one.
    if (course.product.Oppikirja) {
        packBook(course);
        packReaderPictures(course);
        packReaderSkins(course);
    }
    course.finish();
}

} // namespace orvi
