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

    if (course.rules.hitExercises)
        packHitExercises(course);

    if (course.rules.notebookAndTerms) {
        packNotebookTemplate(course);
        packTerms(course);
    }
    if (course.rules.wordBook)
        packWordBook(course);
    if (course.rules.boards) {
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
