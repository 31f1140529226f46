// SPDX-License-Identifier: MIT
#include "app/TrustedPath.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// A buffer large enough for one entry of the account database.
std::vector<char> entryBuffer()
{
    // sysconf may answer -1 when there is no fixed limit; 16384 bytes are used then.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    return std::vector<char>(suggested > 0 ? std::size_t(suggested) : 16384);
}

// Reads GroupFacts from the system's account database: the owner's name and primary group, the
// group's name and listed members, and whether another account has the group as its primary one.
// Gives null when the owner or the group has no entry.
class SystemAccounts : public TrustedPath::Accounts {
public:
    std::optional<TrustedPath::GroupFacts> factsOf(uid_t owner, gid_t group) const override
    {
        TrustedPath::GroupFacts facts;
        passwd user {};
        passwd* foundUser = nullptr;
        std::vector<char> userBuffer = entryBuffer();
        // An owner without an entry gives no facts, and OthersMayWrite then counts a
        // group-writable file as writable by others.
        if (::getpwuid_r(owner, &user, userBuffer.data(), userBuffer.size(), &foundUser) != 0 || !foundUser)
            return std::nullopt;
        facts.ownerName = QByteArray(user.pw_name);
        facts.ownerPrimaryGroup = user.pw_gid;

        ::group entry {};
        ::group* foundGroup = nullptr;
        std::vector<char> groupBuffer(65536);
        int error = 0;
        // A group with many members may not fit. On ERANGE the buffer doubles (64 KiB, 128 KiB and
        // so on) until the entry fits or another error ends the loop.
        while ((error = ::getgrgid_r(group, &entry, groupBuffer.data(), groupBuffer.size(), &foundGroup)) == ERANGE)
            groupBuffer.resize(groupBuffer.size() * 2);
        if (error != 0 || !foundGroup)
            return std::nullopt;
        facts.groupName = QByteArray(entry.gr_name);
        for (char** member = entry.gr_mem; member && *member; ++member)
            facts.members.append(QByteArray(*member));

        // Every account, for one that has the group as its primary one.
        ::setpwent();
        while (const passwd* account = ::getpwent()) {
            if (account->pw_gid == group && account->pw_uid != owner) {
                facts.anotherHasItAsPrimary = true;
                break;
            }
        }
        ::endpwent();
        return facts;
    }
};

// Set by SetAccounts; while it is null, the system database is asked.
const TrustedPath::Accounts* accountsInUse = nullptr;

const TrustedPath::Accounts& accounts()
{
    static const SystemAccounts system;
    return accountsInUse ? *accountsInUse : system;
}

// Inside a Flatpak sandbox the host's root is not mapped into the user's
// namespace: what root owns (the runtime, the app's own files) shows as the
// kernel's overflow user. Outside a sandbox that user is nobody's stand-in
// for root.
bool isUnmappedRoot(uid_t owner)
{
    // Read once per process; 65534 stays when the file cannot be opened or parsed.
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
    // The process's own uid is never taken for root, even when it equals the overflow value.
    return TrustedPath::InSandbox() && owner == overflow && owner != ::geteuid();
}

QString aboutFolder(const char* text, const QByteArray& folder)
{
    return QCoreApplication::translate("TrustedModule", text).arg(TrustedPath::Shown(folder));
}

} // namespace

namespace TrustedPath {

bool IsPrivateGroup(gid_t group, const GroupFacts& facts)
{
    // A private group is the owner's primary group, bears the owner's name, is no other account's
    // primary group and lists no member but the owner. The same group listing a second member
    // fails.
    if (facts.ownerName.isEmpty() || facts.ownerPrimaryGroup != group || facts.groupName != facts.ownerName
        || facts.anotherHasItAsPrimary)
        return false;
    for (const QByteArray& member : facts.members) {
        if (member != facts.ownerName)
            return false;
    }
    return true;
}

void SetAccounts(const Accounts* replacement)
{
    accountsInUse = replacement;
}

bool InSandbox()
{
    // Looked up once per process: only a regular /.flatpak-info counts, and a link there does not.
    static const bool sandboxed = [] {
        struct stat info {};
        return ::lstat("/.flatpak-info", &info) == 0 && S_ISREG(info.st_mode);
    }();
    return sandboxed;
}

bool BelongsToUs(const struct stat& status)
{
    return status.st_uid == 0 || status.st_uid == ::geteuid() || isUnmappedRoot(status.st_uid);
}

bool OthersMayWrite(const struct stat& status)
{
    if ((status.st_mode & S_IWOTH) != 0)
        return true;
    // Group write counts only when the group is not the owner's private one; facts that cannot be
    // had count as writable.
    if ((status.st_mode & S_IWGRP) == 0)
        return false;
    const std::optional<GroupFacts> facts = accounts().factsOf(status.st_uid, status.st_gid);
    return !facts || !IsPrivateGroup(status.st_gid, *facts);
}

QString FoldersRefusal(const QByteArray& real)
{
    // The trailing slash lets the loop reach the last folder itself. For /usr/lib, the slashes at
    // 0, 4 and 8 give /, /usr and /usr/lib.
    const QByteArray path = real.endsWith('/') ? real : real + '/';
    for (qsizetype slash = 0; slash >= 0; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
        struct stat status {};
        // lstat does not follow a link, so a link among the folders fails the folder test below;
        // openChecked passes a path with links already resolved.
        if (::lstat(folder.constData(), &status) != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            return QCoreApplication::translate("TrustedModule", "the folder %1: %2").arg(Shown(folder), reason);
        }
        if (!S_ISDIR(status.st_mode))
            return aboutFolder(QT_TRANSLATE_NOOP("TrustedModule", "%1 is not a folder"), folder);
        if (!BelongsToUs(status))
            return aboutFolder(QT_TRANSLATE_NOOP("TrustedModule", "the folder %1 is owned by another user"), folder);
        // In a sticky folder such as /tmp, others may write but cannot rename or remove what they
        // do not own.
        if ((status.st_mode & S_ISVTX) == 0 && OthersMayWrite(status))
            return aboutFolder(QT_TRANSLATE_NOOP("TrustedModule", "the folder %1 is writable by other users"), folder);
    }
    return QString();
}

QString Shown(const QByteArray& path)
{
    return QFile::decodeName(path);
}

} // namespace TrustedPath
