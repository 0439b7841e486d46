// A file system of the tests' own that behaves to a pupil as a share mounted once for the whole machine under a
// service account does (sshfs with allow_other,default_permissions): everything made on it is the mount's, so in a
// sticky folder the pupil can neither rename nor remove it ("Operation not permitted"), and nobody but the mount can
// change its rights. A rename that must not replace is not offered ("Invalid argument"), as sshfs does not.
//   orvi-refusing-mount <folder shown> <mount point>
// It goes to the background once mounted, and ends when the mount point is unmounted (fusermount3 -u).

#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string shown;

std::string real(const char* path)
{
    return shown + path;
}

int result(int outcome)
{
    return outcome < 0 ? -errno : outcome;
}

int getAttributes(const char* path, struct stat* info, fuse_file_info*)
{
    return result(lstat(real(path).c_str(), info));
}

int readFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    DIR* folder = opendir(real(path).c_str());
    if (!folder)
        return -errno;
    while (const dirent* entry = readdir(folder))
        fill(buffer, entry->d_name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    closedir(folder);
    return 0;
}

int makeFolder(const char* path, mode_t mode)
{
    return result(mkdir(real(path).c_str(), mode));
}

int create(const char* path, mode_t mode, fuse_file_info* file)
{
    const int opened = open(real(path).c_str(), file->flags | O_NOFOLLOW, mode);
    if (opened < 0)
        return -errno;
    file->fh = static_cast<uint64_t>(opened);
    return 0;
}

int openFile(const char* path, fuse_file_info* file)
{
    const int opened = open(real(path).c_str(), file->flags | O_NOFOLLOW);
    if (opened < 0)
        return -errno;
    file->fh = static_cast<uint64_t>(opened);
    return 0;
}

int readFile(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    return result(static_cast<int>(pread(static_cast<int>(file->fh), buffer, size, offset)));
}

int writeFile(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    return result(static_cast<int>(pwrite(static_cast<int>(file->fh), buffer, size, offset)));
}

int release(const char*, fuse_file_info* file)
{
    return result(close(static_cast<int>(file->fh)));
}

int synchronise(const char*, int, fuse_file_info* file)
{
    return result(fsync(static_cast<int>(file->fh)));
}

int truncateFile(const char* path, off_t size, fuse_file_info*)
{
    return result(truncate(real(path).c_str(), size));
}

/// Whether the folder that holds the path is sticky: there only a file's owner, the mount, may rename or remove it.
bool inStickyFolder(const char* path)
{
    std::string folder = real(path);
    folder.erase(folder.rfind('/'));
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && (info.st_mode & S_ISVTX);
}

int renameFile(const char* from, const char* to, unsigned int flags)
{
    if (flags != 0)
        return -EINVAL;
    if (inStickyFolder(from) || inStickyFolder(to))
        return -EPERM;
    return result(::rename(real(from).c_str(), real(to).c_str()));
}

int linkFile(const char* from, const char* to)
{
    return result(::link(real(from).c_str(), real(to).c_str()));
}

int unlinkFile(const char* path)
{
    return inStickyFolder(path) ? -EPERM : result(unlink(real(path).c_str()));
}

int removeFolder(const char* path)
{
    return inStickyFolder(path) ? -EPERM : result(rmdir(real(path).c_str()));
}

int refuseRights(const char*, mode_t, fuse_file_info*)
{
    return -EPERM;
}

int changeOwner(const char* path, uid_t user, gid_t group, fuse_file_info*)
{
    return result(lchown(real(path).c_str(), user, group));
}

int changeTimes(const char* path, const timespec times[2], fuse_file_info*)
{
    return result(utimensat(AT_FDCWD, real(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
}

int lock(const char*, fuse_file_info* file, int operation)
{
    return result(flock(static_cast<int>(file->fh), operation));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: orvi-refusing-mount <folder shown> <mount point>\n", stderr);
        return 2;
    }
    shown = argv[1];
    fuse_operations operations{};
    operations.getattr = getAttributes;
    operations.readdir = readFolder;
    operations.mkdir = makeFolder;
    operations.create = create;
    operations.open = openFile;
    operations.read = readFile;
    operations.write = writeFile;
    operations.release = release;
    operations.fsync = synchronise;
    operations.truncate = truncateFile;
    operations.rename = renameFile;
    operations.link = linkFile;
    operations.unlink = unlinkFile;
    operations.rmdir = removeFolder;
    operations.chmod = refuseRights;
    operations.chown = changeOwner;
    operations.utimens = changeTimes;
    operations.flock = lock;
    char program[] = "orvi-refusing-mount";
    char options[] = "-o";
    char shared[] = "allow_other,default_permissions";
    char* arguments[] = {program, options, shared, argv[2], nullptr};
    return fuse_main(4, arguments, &operations, nullptr);
}
