// SPDX-License-Identifier: MIT
#include "app/TrustedModule.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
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

QString aboutFolder(const char* text, const QByteArray& folder)
{
    return QCoreApplication::translate("TrustedModule", text).arg(TrustedModule::Shown(folder));
}

// Inside a Flatpak sandbox the host's root is not mapped into the user's
// namespace: what root owns (the runtime, the app's own files) shows as the
// kernel's overflow user. Only the host's root can put /.flatpak-info at
// the top of the file system, so outside a sandbox that user is nobody's
// stand-in for root.
bool isUnmappedRoot(uid_t owner)
{
    static const uid_t overflow = [] {
        uid_t uid = 65534;
        if (std::FILE* file = std::fopen("/proc/sys/kernel/overflowuid", "re")) {
            unsigned long value = 0;
            if (std::fscanf(file, "%lu", &value) == 1)
                uid = uid_t(value);
            std::fclose(file);
        }
        return uid;
    }();
    static const bool sandboxed = [] {
        struct stat info {};
        return ::lstat("/.flatpak-info", &info) == 0 && S_ISREG(info.st_mode);
    }();
    return sandboxed && owner == overflow && owner != ::geteuid();
}

// Whether root or this user owns it.
bool belongsToUs(const struct stat& status)
{
    return status.st_uid == 0 || status.st_uid == ::geteuid() || isUnmappedRoot(status.st_uid);
}

bool othersMayWrite(const struct stat& status)
{
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The folders of `real` from the root down to the one the file lies in,
// each owned by root or the user and writable by nobody else; a sticky
// folder, where nobody may remove or rename another's entries, may be
// writable by all. Empty when they all are, else what is wrong.
QString foldersRefusal(const QByteArray& real)
{
    for (qsizetype slash = 0; slash >= 0 && slash < real.size(); slash = real.indexOf('/', slash + 1)) {
        const QByteArray folder = slash == 0 ? QByteArrayLiteral("/") : real.left(slash);
        struct stat status {};
        if (::lstat(folder.constData(), &status) != 0) {
            const QString reason = systemReason(errno);
            return QCoreApplication::translate("TrustedModule", "the folder %1: %2")
                .arg(TrustedModule::Shown(folder), reason);
        }
        if (!S_ISDIR(status.st_mode))
            return aboutFolder(QT_TRANSLATE_NOOP("TrustedModule", "%1 is not a folder"), folder);
        if (!belongsToUs(status))
            return aboutFolder(QT_TRANSLATE_NOOP("TrustedModule", "the folder %1 is owned by another user"), folder);
        if (othersMayWrite(status) && (status.st_mode & S_ISVTX) == 0)
            return aboutFolder(QT_TRANSLATE_NOOP("TrustedModule", "the folder %1 is writable by other users"), folder);
    }
    return QString();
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

// The library itself: a regular file of root or the user that nobody else
// may write, in a whole ELF form. It is opened without following a link and
// without waiting on a FIFO or a device.
QString fileRefusal(const QByteArray& real)
{
    struct stat status {};
    if (::lstat(real.constData(), &status) != 0)
        return errno == ENOENT ? QCoreApplication::translate("TrustedModule", "missing") : systemReason(errno);
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("TrustedModule", "not a regular file");
    const int fd = ::open(real.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    QString reason;
    if (::fstat(fd, &status) != 0)
        reason = systemReason(errno);
    else if (!S_ISREG(status.st_mode))
        reason = QCoreApplication::translate("TrustedModule", "not a regular file");
    else if (!belongsToUs(status))
        reason = QCoreApplication::translate("TrustedModule", "owned by another user");
    else if (othersMayWrite(status))
        reason = QCoreApplication::translate("TrustedModule", "writable by other users");
    else
        reason = elfRefusal(fd, quint64(status.st_size));
    ::close(fd);
    return reason;
}

// Why the library at `path` may not be loaded (the reason alone), with its
// real path in `real` when it may.
QString refusalOf(const QByteArray& path, QByteArray* real)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved))
        return errno == ENOENT ? QCoreApplication::translate("TrustedModule", "missing") : systemReason(errno);
    *real = QByteArray(resolved);
    const QString folders = foldersRefusal(*real);
    if (!folders.isEmpty())
        return folders;
    return fileRefusal(*real);
}

QString withFile(const QByteArray& path, const QString& reason)
{
    return TrustedModule::Shown(path) + QStringLiteral(": ") + reason;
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
    QByteArray real;
    const QString reason = refusalOf(path, &real);
    if (!reason.isEmpty()) {
        *error = withFile(path, reason);
        return nullptr;
    }
    ::dlerror();
    void* handle = ::dlopen(real.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // The loader starts its reason with the file, named here already.
        QByteArray loaderReason = ::dlerror();
        if (loaderReason.startsWith(real + ": "))
            loaderReason.remove(0, real.size() + 2);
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

QString Shown(const QByteArray& path)
{
    return QFile::decodeName(path);
}

} // namespace TrustedModule
