#pragma once

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/base/random.h"
#include "platform/ui/pictures.h"

#include <QByteArray>
#include <QFileInfo>

#include <cmath>
#include <functional>
#include <gmock/gmock.h>

namespace orvi {

/// Cut short, or with a few bytes changed; most often near the start, where the counts and offsets are.
inline QByteArray damaged(QByteArray bytes, Random& random)
{
    const auto somewhere = [&] { return static_cast<qsizetype>(bytes.size() * std::pow(random.next(), 3)); };
    if (random.below(3) == 0)
        return bytes.first(somewhere());
    for (int changes = random.between(1, 6); changes > 0; --changes)
        bytes[somewhere()] = static_cast<char>(random.below(256));
    return bytes;
}

/// A picture package: its first and last pictures.
inline void readPictures(const QString& path)
{
    const Ohjelmapaketti package(path);
    for (const int member : {1, package.count()})
        decodePicture(package.member(member), path);
}

/// One row of a bad-file table: a reader and the files that it reads.
struct Reader {
    QString pattern; ///< below the program folder; the first match is the sample
    std::function<void(const QString& path)> read;
};

/// Reads each row's sample whole, then damaged 30 times: each read gives a value or a FileError that names the
/// file, and leaves the file as it was.
inline void readDamaged(const std::vector<Reader>& readers, const std::function<QString(const QString&)>& inFolder,
                        Random& random)
{
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.pattern.toStdString());
        const QFileInfo pattern(inFolder(reader.pattern));
        const QString path = listFiles(pattern.path(), pattern.fileName()).value(0);
        ASSERT_FALSE(path.isEmpty());
        const QByteArray sample = readFile(path);
        ASSERT_NO_THROW(reader.read(path));

        for (int round = 0; round < 30; ++round) {
            const QByteArray bytes = damaged(sample, random);
            saveFile(path, bytes);
            try {
                reader.read(path);
            } catch (const FileError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(QFileInfo(path).fileName().toStdString()));
            }
            EXPECT_EQ(readFile(path), bytes);
        }
        saveFile(path, sample);
    }
}

} // namespace orvi
