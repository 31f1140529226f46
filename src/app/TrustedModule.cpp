// SPDX-License-Identifier: MIT
#include "app/TrustedModule.h"

#include "app/TrustedPath.h"

#include <QCoreApplication>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

// The ELF header of the file this code was linked into: the library to be
// loaded must be of the same class, byte order and machine.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notALibrary()
{
    return QCoreApplication::translate("TrustedModule", "not a library");
}

QString cutShort()
{
    return QCoreApplication::translate("TrustedModule", "cut short");
}

// Whether `count` items of `size` bytes from `offset` lie inside `fileSize`.
bool inside(quint64 offset, quint64 count, quint64 size, quint64 fileSize)
{
    return offset <= fileSize && (size == 0 || count <= (fileSize - offset) / size);
}

// The ELF form, read from `fd` without mapping anything: a shared object
// for this machine whose program headers, every segment they describe and
// the section header table lie whole inside the file. Empty when it does.
QString elfRefusal(int fd, quint64 fileSize)
{
    ElfW(Ehdr) header{};
    const ssize_t got = ::pread(fd, &header, sizeof header, 0);
    if (got < 0)
        return systemReason(errno);
    if (got < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return notALibrary();
    if (std::size_t(got) < sizeof header)
        return cutShort();
    if (header.e_ident[EI_CLASS] != __ehdr_start.e_ident[EI_CLASS]
        || header.e_ident[EI_DATA] != __ehdr_start.e_ident[EI_DATA] || header.e_machine != __ehdr_start.e_machine)
        return QCoreApplication::translate("TrustedModule", "not a library for this computer");
    if (header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0
        || header.e_phnum == PN_XNUM)
        return notALibrary();
    if (!inside(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), fileSize))
        return cutShort();
    for (quint64 index = 0; index < header.e_phnum; ++index) {
        ElfW(Phdr) segment{};
        if (::pread(fd, &segment, sizeof segment, off_t(header.e_phoff + index * sizeof segment))
            != ssize_t(sizeof segment))
            return cutShort();
        if (!inside(segment.p_offset, segment.p_filesz, 1, fileSize))
            return cutShort();
    }
    if (header.e_shoff != 0) {
        if (header.e_shentsize != sizeof(ElfW(Shdr)))
            return notALibrary();
        // With very many sections the count lies in the first entry: at
        // least that one must be there.
        if (!inside(header.e_shoff, header.e_shnum ? header.e_shnum : 1, sizeof(ElfW(Shdr)), fileSize))
            return cutShort();
    }
    return QString();
}

// The library itself, open as `fd`: a regular file of root or the user
// that nobody else may write, in a whole ELF form.
QString openFileRefusal(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return systemReason(errno);
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("TrustedModule", "not a regular file");
    if (!TrustedPath::BelongsToUs(status))
        return QCoreApplication::translate("TrustedModule", "owned by another user");
    if (TrustedPath::OthersMayWrite(status))
        return QCoreApplication::translate("TrustedModule", "writable by other users");
    return elfRefusal(fd, quint64(status.st_size));
}

// Opens the library at `path` for loading and checks it and its folders.
// Returns the open file, or -1 with the reason alone in `reason`. What is
// checked is what stays open: the file is opened once, without following a
// link and without waiting on a FIFO or a device, and loaded through this
// very descriptor, so that nothing renamed over the path in between counts.
int openChecked(const QByteArray& path, QString* reason)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved)) {
        *reason = errno == ENOENT ? QCoreApplication::translate("TrustedModule", "missing") : systemReason(errno);
        return -1;
    }
    const QByteArray real(resolved);
    *reason = TrustedPath::FoldersRefusal(TrustedModule::FolderOf(real));
    if (!reason->isEmpty())
        return -1;
    struct stat status {};
    if (::lstat(real.constData(), &status) != 0) {
        *reason = errno == ENOENT ? QCoreApplication::translate("TrustedModule", "missing") : systemReason(errno);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        *reason = QCoreApplication::translate("TrustedModule", "not a regular file");
        return -1;
    }
    const int fd = ::open(real.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = systemReason(errno);
        return -1;
    }
    *reason = openFileRefusal(fd);
    if (!reason->isEmpty()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The name the dynamic loader is given for the file open as `fd`.
QByteArray throughDescriptor(int fd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

QString withFile(const QByteArray& path, const QString& reason)
{
    return QCoreApplication::translate("TrustedModule", "%1: %2", "a file and what is wrong with it")
        .arg(TrustedModule::Shown(path), reason);
}

} // namespace

namespace TrustedModule {

QByteArray ExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || std::size_t(length) >= sizeof buffer || buffer[0] != '/')
        return QByteArray();
    return QByteArray(buffer, length);
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray();
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool Exists(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

void* Load(const QByteArray& path, const char* entryName, QString* error)
{
    QString reason;
    const int fd = openChecked(path, &reason);
    if (fd < 0) {
        *error = withFile(path, reason);
        return nullptr;
    }
    // The descriptor stays open while the process lives: the loader knows
    // the library by this name, which must never come to stand for
    // another file.
    const QByteArray name = throughDescriptor(fd);
    ::dlerror();
    void* handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // The loader starts its reason with the name it was given.
        QByteArray loaderReason = ::dlerror();
        if (loaderReason.startsWith(name + ": "))
            loaderReason.remove(0, name.size() + 2);
        ::close(fd);
        *error = withFile(path, QString::fromLocal8Bit(loaderReason));
        return nullptr;
    }
    void* entry = ::dlsym(handle, entryName);
    if (!entry) {
        ::dlclose(handle);
        *error = withFile(path, QCoreApplication::translate("TrustedModule", "has no entry %1")
                                    .arg(QLatin1String(entryName)));
        return nullptr;
    }
    return entry;
}

QByteArray LoadedFrom(const char* loaderName)
{
    if (!loaderName)
        return QByteArray();
    const QByteArray name(loaderName);
    if (!name.startsWith("/proc/self/fd/"))
        return name;
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(loaderName, buffer, sizeof buffer);
    if (length <= 0 || std::size_t(length) >= sizeof buffer || buffer[0] != '/')
        return QByteArray();
    return QByteArray(buffer, length);
}

QString Shown(const QByteArray& path)
{
    return TrustedPath::Shown(path);
}

} // namespace TrustedModule
