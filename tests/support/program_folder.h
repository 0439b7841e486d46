#pragma once

#include <QTemporaryDir>

#include <filesystem>

namespace orvi {

/// A copy of the program folder, each file a hard link to the built one: replace a file, never write into it.
struct ProgramFolder {
    ProgramFolder()
    {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(ORVI_BUILD_DIR "/bin", folder.path().toStdString(), recursive | create_hard_links);
    }
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

} // namespace orvi
