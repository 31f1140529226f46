// SPDX-License-Identifier: MIT
#include "app/LockPlace.h"

#include "app/TrustedModule.h"
#include "app/TrustedPath.h"
#include "reading/AppInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The account's home, for a start without a usable HOME.
QByteArray accountHome()
{
    // sysconf returns -1 when it suggests no size; 16384 bytes are used then.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd account {};
    passwd* found = nullptr;
    // A failed lookup, no entry for this user or a null home gives an empty home, and Candidates
    // then offers no home places.
    if (::getpwuid_r(::geteuid(), &account, buffer.data(), buffer.size(), &found) != 0 || !found || !account.pw_dir)
        return QByteArray();
    return QByteArray(account.pw_dir);
}

// Only letters, digits, dots, dashes and underscores: one file name's part.
QByteArray plainName(const QByteArray& text)
{
    // Characters outside the allowed set are dropped, not replaced: "my host!" becomes "myhost".
    QByteArray plain;
    for (const char c : text) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
            || c == '-' || c == '_';
        if (safe)
            plain.append(c);
    }
    // A bare "." or ".." would name a folder level rather than a file name part, so it counts as
    // empty.
    return plain == "." || plain == ".." ? QByteArray() : plain;
}

QByteArray machineName()
{
    // The machine id comes first, then the host name, and "local" is used when both clean to
    // nothing.
    QByteArray name = plainName(QSysInfo::machineUniqueId());
    if (name.isEmpty())
        name = plainName(QSysInfo::machineHostName().toUtf8());
    return name.isEmpty() ? QByteArrayLiteral("local") : name;
}

// The app id the sandbox was made for, from its [Application] name.
QByteArray sandboxAppId()
{
    QFile info(QStringLiteral("/.flatpak-info"));
    if (!info.open(QIODevice::ReadOnly))
        return QByteArray();
    bool inApplication = false;
    // Each line is read up to 4096 bytes. A section header switches inApplication, and the first
    // name= line in [Application] decides the result.
    while (!info.atEnd()) {
        const QByteArray line = info.readLine(4096).trimmed();
        if (line.startsWith('['))
            inApplication = line == "[Application]";
        else if (inApplication && line.startsWith("name="))
            return plainName(line.mid(5)) == line.mid(5) ? line.mid(5) : QByteArray();
    }
    return QByteArray();
}

QString systemReason(const QByteArray& path, int error)
{
    return QCoreApplication::translate("LockPlace", "%1: %2")
        .arg(TrustedPath::Shown(path), QString::fromLocal8Bit(std::strerror(error)));
}

// Makes every missing folder down to `folder`, each for this user alone.
bool makeFolders(const QByteArray& folder, QString* reason)
{
    // The scan starts at index 1 to skip the root's slash, so "/home/u/.cache/rurudez" makes
    // "/home", "/home/u", "/home/u/.cache" and then the whole path. EEXIST is accepted, so folders
    // already there keep their own modes; Prepare checks them afterwards.
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray level = slash < 0 ? folder : folder.left(slash);
        if (::mkdir(level.constData(), S_IRWXU) != 0 && errno != EEXIST) {
            *reason = systemReason(level, errno);
            return false;
        }
        // A negative slash means this pass handled the whole folder, so the loop ends.
        if (slash < 0)
            return true;
    }
}

} // namespace

namespace LockPlace {

Where OfThisStart()
{
    Where where;
    where.home = qgetenv("HOME");
    // An empty or relative HOME is not used.
    if (!where.home.startsWith('/'))
        where.home = accountHome();
    where.machine = machineName();
    if (TrustedPath::InSandbox())
        where.sandboxApp = sandboxAppId();
    where.user = ::geteuid();
    return where;
}

QList<QByteArray> Candidates(const Where& where, const QString& program)
{
    // With program "rurudez" and machine "abc" this is "/rurudez-abc.lock", slash included, ready
    // to append to a folder.
    const QByteArray file = '/' + QFile::encodeName(program) + '-' + where.machine + ".lock";
    const QByteArray folder = QFile::encodeName(AppInfo::applicationName());
    QList<QByteArray> files;
    // Inside a sandbox only the two sandbox places are offered, never the home's .cache or
    // .local/state.
    if (!where.sandboxApp.isEmpty()) {
        files.append("/run/user/" + QByteArray::number(where.user) + "/app/" + where.sandboxApp + file);
        if (where.home.startsWith('/'))
            files.append(where.home + "/.var/app/" + where.sandboxApp + "/cache/" + folder + file);
        return files;
    }
    // Outside a sandbox and without an absolute home, the list is empty.
    if (where.home.startsWith('/')) {
        files.append(where.home + "/.cache/" + folder + file);
        files.append(where.home + "/.local/state/" + folder + file);
    }
    return files;
}

QByteArray Prepare(const QByteArray& file, QString* reason)
{
    const QByteArray folder = TrustedModule::FolderOf(file);
    if (!makeFolders(folder, reason))
        return QByteArray();
    // The real path is what gets checked, so a link in the path cannot send the checks somewhere
    // other than where the lock is made.
    char resolved[PATH_MAX];
    if (!::realpath(folder.constData(), resolved)) {
        *reason = systemReason(folder, errno);
        return QByteArray();
    }
    const QByteArray real(resolved);
    *reason = TrustedPath::FoldersRefusal(real);
    if (!reason->isEmpty())
        return QByteArray();
    // file.mid(folder.size()) keeps the leading slash of the file name, so a real folder of "/" is
    // dropped to avoid "//": "/x.lock" stays "/x.lock".
    return (real == "/" ? QByteArray() : real) + file.mid(folder.size());
}

} // namespace LockPlace
