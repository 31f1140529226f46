// SPDX-License-Identifier: MIT
// TrustedPath: the one rule for whether a folder or file could have been
// put or changed by somebody other than this user. The library loader and
// the instance lock's place both ask it.
//
// A folder or file is trusted when root or this user owns it and nobody
// else may write to it. Group write is harmless when the group is the
// owner's private group: named as the owner, the owner's primary group,
// and nobody else's primary or supplementary group. Ubuntu and Fedora
// give every user such a group and the umask 002, so everything the user
// makes is group-writable; Debian's OpenSSH accepts the same case for its
// own checks. A folder may be writable by all when it is sticky, like /tmp,
// where nobody may remove or rename another's entries.
//
// Paths are bytes, as the kernel has them; they are decoded only for
// messages.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include <sys/stat.h> // IWYU pragma: keep (struct stat, named in the declarations below)

namespace TrustedPath {

// What the account database says of an owner and a group.
struct GroupFacts {
    QByteArray ownerName;
    gid_t ownerPrimaryGroup = 0;
    QByteArray groupName;
    QList<QByteArray> members; // supplementary members, by name
    bool anotherHasItAsPrimary = false;
};

// Whether `group` is the private group of the owner the facts describe.
bool IsPrivateGroup(gid_t group, const GroupFacts& facts);

// The account database: the system's by default.
class Accounts {
public:
    virtual ~Accounts() = default;
    // The facts about `owner` and `group`; nothing when either is unknown.
    virtual std::optional<GroupFacts> factsOf(uid_t owner, gid_t group) const = 0;
};

// Makes the rule ask `accounts` instead of the system's database; null
// gives the system's back. For tests.
void SetAccounts(const Accounts* accounts);

// Whether this process runs inside a Flatpak sandbox: only the host's root
// can put /.flatpak-info at the top of the file system.
bool InSandbox();

// Whether root or this user owns what `status` describes.
bool BelongsToUs(const struct stat& status);

// Whether anybody but the owner may write to it (the private group aside).
bool OthersMayWrite(const struct stat& status);

// Whether every folder from the root down to `folder` (a real path: no
// links) is trusted. Empty when they all are, else what is wrong, naming
// the first that is not.
QString FoldersRefusal(const QByteArray& folder);

// A path for messages.
QString Shown(const QByteArray& path);

} // namespace TrustedPath
