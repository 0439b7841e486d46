/*
 * Runs privateRuntimeFolder through a table of session folders, good and bad, and checks which
 * folder it gives and that only the owner has rights to it. The rows share one temporary home and
 * run in order, some building on what earlier ones left.
 */
#include "platform/base/files.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace orvi {
namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

TEST(APrivateFolder, IsTheUsersOwnWhenTheSessionHasNoUsableOne)
{
    const QTemporaryDir home;
    const QString session = home.filePath("session"), cache = home.filePath("cache");
    // The expected fallback: a folder in the cache named with the user's numeric id.
    const QString own = cache + "/orvi-" + QString::number(getuid());
    const auto link = [&](const QString& path) {
        QDir().mkpath(home.filePath("elsewhere"));
        QFile::link(home.filePath("elsewhere"), path);
    };

    struct Case {
        const char* what;
        QString runtime;
        std::function<void()> prepare;
        QString expected;
    };
    // The third row opens the folder the first one got and expects it back closed. An empty
    // expected value means that neither place will do.
    const std::vector<Case> cases{
        {"the session's own", session, [] {}, session},
        {"none from the session", "", [] {}, own},
        {"the session's opened to others", session, [&] { QFile::setPermissions(session, QFile::Permissions(0x7777)); },
         session},
        {"a file for the session's", home.filePath("file"), [&] { saveFile(home.filePath("file"), ""); }, own},
        {"a link for the session's", home.filePath("link"), [&] { link(home.filePath("link")); }, own},
        {"a file for both",
         home.filePath("file"),
         [&] {
             QDir(own).removeRecursively();
             saveFile(own, "");
         },
         {}},
        {"a link for both",
         home.filePath("link"),
         [&] {
             // The file from the row before must go, or the link could not be made.
             QFile::remove(own);
             link(own);
         },
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.prepare();
        const QString folder = privateRuntimeFolder(test.runtime, cache);
        EXPECT_EQ(folder, test.expected);
        if (!folder.isEmpty()) {
            // Owner bits are 0x7000 and user bits 0x0700, so 0x7700 is masked to 0x7000 and
            // passes, while a group bit would remain and fail.
            EXPECT_EQ(QFileInfo(folder).permissions() & ~QFile::Permissions(0x0700),
                      ownerOnly); // the "user" bits describe whoever asks
        }
    }
}

} // namespace
} // namespace orvi
