// SPDX-License-Identifier: MIT
// The window's library found and loaded only when it is the program's own:
// beside the executable, in the installed folder relative to it, or in the
// one fixed at build time; the first that exists is taken or refused,
// whatever lies later. A refused library is never mapped (a library whose
// constructor leaves a mark leaves none), and the message names the file
// and the reason.
#include "app/DesktopModule.h"
#include "app/TrustedModule.h"
#include "app/TrustedPath.h"
#include "ProgramRun.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <optional>
#include <thread>

#include <cstdio>
#include <elf.h>
#include <ftw.h>
#include <fcntl.h>
#include <link.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What is wrong with the library, or its folder, in a row.
enum class Fault {
    None,
    Missing,
    Fifo,
    CutShort,
    // Whole in size, but a header says otherwise: a segment reaching past
    // the end, or no program headers at all.
    SegmentPastTheEnd,
    NoProgramHeaders,
    NotALibrary,
    NoEntry,
    OwnedByAnother,
    FolderOwnedByAnother,
    WritableByOthers,
    FolderWritableByOthers,
    StickyFolder,
    // A folder 0775 and the library 0664, as umask 002 makes them.
    GroupWritable,
};

// What the account database says of the group of the tree's files.
enum class Group { AsTheSystemSays, Private, SharedWithAnother };

// The account database as a row gives it: the files' owner has the group
// as a private one, or shares it with a second member.
class RowAccounts : public TrustedPath::Accounts {
public:
    explicit RowAccounts(Group group) : m_group(group) {}
    std::optional<TrustedPath::GroupFacts> factsOf(uid_t, gid_t group) const override
    {
        TrustedPath::GroupFacts facts;
        facts.ownerName = facts.groupName = QByteArrayLiteral("tester");
        facts.ownerPrimaryGroup = group;
        if (m_group == Group::SharedWithAnother)
            facts.members = {QByteArrayLiteral("guest")};
        return facts;
    }

private:
    Group m_group;
};

// Where the library lies below the tree.
enum class Place { Beside, Installed, InstalledAtPrefix };

const QByteArray kInstallDir = QByteArrayLiteral(RURUDEZ_MODULE_INSTALL_DIR);
const QByteArray kFile = QByteArrayLiteral("rurudez-desktop.so");

bool makeFolders(const QByteArray& path)
{
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? path : path.left(slash);
        if (::mkdir(folder.constData(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return true;
    }
}

bool copyTo(const QString& from, const QByteArray& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = source.readAll();
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), std::size_t(content.size())) == content.size();
    return ::close(fd) == 0 && written;
}

// Another user's id for files that must not be ours; only root can give
// them away.
uid_t anotherUser()
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

int removeEntry(const char* path, const struct stat*, int, FTW*)
{
    return ::remove(path);
}

// A folder under the test's private home, removed with whatever is in it,
// names that are not UTF-8 included.
struct Tree {
    QTemporaryDir dir{QDir::home().filePath(QStringLiteral("tree-XXXXXX"))};
    QByteArray path = QFile::encodeName(dir.path());
    ~Tree() { ::nftw(path.constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }
};

// Changes the ELF header or the first loaded segment's header of the
// library at `library` as `fault` says.
bool patchHeaders(Fault fault, const QByteArray& library)
{
    const int fd = ::open(library.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    ElfW(Ehdr) header{};
    bool done = ::pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header);
    if (done && fault == Fault::NoProgramHeaders) {
        header.e_phnum = 0;
        done = ::pwrite(fd, &header, sizeof header, 0) == ssize_t(sizeof header);
    } else if (done) {
        struct stat status {};
        done = ::fstat(fd, &status) == 0;
        for (int index = 0; done && index < header.e_phnum; ++index) {
            ElfW(Phdr) segment{};
            const off_t at = off_t(header.e_phoff + quint64(index) * sizeof segment);
            done = ::pread(fd, &segment, sizeof segment, at) == ssize_t(sizeof segment);
            if (done && segment.p_type == PT_LOAD && segment.p_offset > 0) {
                segment.p_filesz = ElfW(Xword)(status.st_size);
                done = ::pwrite(fd, &segment, sizeof segment, at) == ssize_t(sizeof segment);
                break;
            }
        }
    }
    ::close(fd);
    return done;
}

// Puts the library for `fault` at `library` in `folder`; false when the
// tree cannot be made.
bool lay(Fault fault, const QByteArray& folder, const QByteArray& library)
{
    switch (fault) {
    case Fault::Missing:
        return true;
    case Fault::Fifo:
        return ::mkfifo(library.constData(), 0644) == 0;
    case Fault::NotALibrary:
        return copyTo(QStringLiteral(RURUDEZ_NOT_A_LIBRARY), library);
    case Fault::NoEntry:
        return copyTo(QStringLiteral(RURUDEZ_MODULE_WITHOUT_ENTRY), library);
    default:
        break;
    }
    if (!copyTo(QStringLiteral(RURUDEZ_MODULE_WITH_MARKER), library))
        return false;
    switch (fault) {
    case Fault::CutShort:
        return ::truncate(library.constData(), 8192) == 0;
    case Fault::SegmentPastTheEnd:
    case Fault::NoProgramHeaders:
        return patchHeaders(fault, library);
    case Fault::OwnedByAnother:
        return ::chown(library.constData(), anotherUser(), anotherUser()) == 0;
    case Fault::FolderOwnedByAnother:
        return ::chown(folder.constData(), anotherUser(), anotherUser()) == 0;
    case Fault::WritableByOthers:
        return ::chmod(library.constData(), 0666) == 0;
    case Fault::FolderWritableByOthers:
        return ::chmod(folder.constData(), 0777) == 0;
    case Fault::StickyFolder:
        return ::chmod(folder.constData(), 01777) == 0;
    case Fault::GroupWritable:
        return ::chmod(folder.constData(), 0775) == 0 && ::chmod(library.constData(), 0664) == 0;
    default:
        return true;
    }
}

bool needsRoot(Fault fault)
{
    return fault == Fault::OwnedByAnother || fault == Fault::FolderOwnedByAnother;
}

} // namespace

// The first folder from the root down to `folder` that its group may
// write to and that is not sticky.
QByteArray firstGroupWritable(const QByteArray& folder)
{
    const QByteArray path = folder + '/';
    for (qsizetype slash = 0; slash >= 0; slash = path.indexOf('/', slash + 1)) {
        const QByteArray level = slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
        struct stat status {};
        if (::lstat(level.constData(), &status) == 0 && (status.st_mode & S_IWGRP) && !(status.st_mode & S_ISVTX))
            return level;
    }
    return QByteArray();
}

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Group)

class tst_DesktopModule : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void loadsOnlyItsOwnLibrary_data();
    void loadsOnlyItsOwnLibrary();
    void groupWritableByAPrivateGroup_data();
    void groupWritableByAPrivateGroup();
    void loadsTheFileItChecked();
    void copiedProgramRefusesForeignLibrary_data();
    void copiedProgramRefusesForeignLibrary();
};

void tst_DesktopModule::cleanup()
{
    qunsetenv("RURUDEZ_TEST_MARKER");
    TrustedPath::SetAccounts(nullptr);
}

void tst_DesktopModule::loadsOnlyItsOwnLibrary_data()
{
    QTest::addColumn<QByteArray>("programFolder"); // below the tree
    QTest::addColumn<Place>("place");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("goodOneInstalled"); // a loadable copy in the installed folder as well
    QTest::addColumn<QString>("message"); // <tree> for the tree; empty: loaded

    const QString beside = QStringLiteral("<tree>/bin/rurudez-desktop.so");
    const QString installed = QStringLiteral("<tree>/" RURUDEZ_MODULE_INSTALL_DIR "/rurudez-desktop.so");
    const QString installedFolder = QStringLiteral("<tree>/" RURUDEZ_MODULE_INSTALL_DIR);
    QTest::newRow("beside the executable") << QByteArray() << Place::Beside << Fault::None << false << QString();
    QTest::newRow("installed place") << QByteArray() << Place::Installed << Fault::None << false << QString();
    QTest::newRow("installed at the prefix")
        << QByteArray() << Place::InstalledAtPrefix << Fault::None << false << QString();
    QTest::newRow("folder name not UTF-8")
        << QByteArray("caf\xe9") << Place::Beside << Fault::None << false << QString();
    QTest::newRow("sticky folder") << QByteArray() << Place::Beside << Fault::StickyFolder << false << QString();
    QTest::newRow("missing")
        << QByteArray() << Place::Beside << Fault::Missing << false
        << QStringLiteral("rurudez-desktop.so is missing; looked for <tree>/bin/rurudez-desktop.so, "
                          "<tree>/" RURUDEZ_MODULE_INSTALL_DIR "/rurudez-desktop.so, "
                          "<tree>/usr/" RURUDEZ_MODULE_INSTALL_DIR "/rurudez-desktop.so");
    QTest::newRow("FIFO") << QByteArray() << Place::Beside << Fault::Fifo << false
                          << beside + QStringLiteral(": not a regular file");
    QTest::newRow("cut short to 8 KiB") << QByteArray() << Place::Installed << Fault::CutShort << false
                                        << installed + QStringLiteral(": cut short");
    QTest::newRow("a segment past the end") << QByteArray() << Place::Beside << Fault::SegmentPastTheEnd << false
                                            << beside + QStringLiteral(": cut short");
    QTest::newRow("no program headers") << QByteArray() << Place::Beside << Fault::NoProgramHeaders << false
                                        << beside + QStringLiteral(": not a library");
    QTest::newRow("not a library") << QByteArray() << Place::Beside << Fault::NotALibrary << false
                                   << beside + QStringLiteral(": not a library");
    QTest::newRow("no entry") << QByteArray() << Place::Beside << Fault::NoEntry << false
                              << beside + QStringLiteral(": has no entry rurudez_desktop_main");
    QTest::newRow("owned by another user") << QByteArray() << Place::Installed << Fault::OwnedByAnother << false
                                           << installed + QStringLiteral(": owned by another user");
    QTest::newRow("folder owned by another user")
        << QByteArray() << Place::Installed << Fault::FolderOwnedByAnother << false
        << installed + QStringLiteral(": the folder ") + installedFolder + QStringLiteral(" is owned by another user");
    QTest::newRow("writable by others") << QByteArray() << Place::Beside << Fault::WritableByOthers << false
                                        << beside + QStringLiteral(": writable by other users");
    QTest::newRow("folder writable by others")
        << QByteArray() << Place::Installed << Fault::FolderWritableByOthers << false
        << installed + QStringLiteral(": the folder ") + installedFolder
               + QStringLiteral(" is writable by other users");
    QTest::newRow("refused beside, never passed over")
        << QByteArray() << Place::Beside << Fault::WritableByOthers << true
        << beside + QStringLiteral(": writable by other users");
}

// The library laid out in a tree as a build or an install would, with one
// fault at a time; the executable would be <tree>/bin/rurudez, and the
// folder fixed at build time <tree>/usr/lib/<multiarch>/rurudez.
void tst_DesktopModule::loadsOnlyItsOwnLibrary()
{
    QFETCH(QByteArray, programFolder);
    QFETCH(Place, place);
    QFETCH(Fault, fault);
    QFETCH(bool, goodOneInstalled);
    QFETCH(QString, message);
    if (needsRoot(fault) && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");

    Tree tree;
    QVERIFY(tree.dir.isValid());
    const QByteArray root = programFolder.isEmpty() ? tree.path : tree.path + '/' + programFolder;
    const QByteArray bin = root + "/bin";
    const QByteArray folder = place == Place::Beside ? bin
        : place == Place::Installed                 ? root + '/' + kInstallDir
                                                    : root + "/usr/" + kInstallDir;
    QVERIFY(makeFolders(bin));
    QVERIFY(makeFolders(folder));
    if (goodOneInstalled) {
        QVERIFY(makeFolders(root + '/' + kInstallDir));
        QVERIFY(copyTo(QStringLiteral(RURUDEZ_MODULE_WITH_MARKER), root + '/' + kInstallDir + '/' + kFile));
    }
    QVERIFY(lay(fault, folder, folder + '/' + kFile));
    const QByteArray marker = tree.path + "/marker";
    qputenv("RURUDEZ_TEST_MARKER", marker);

    QString error;
    const DesktopModule::Entry entry
        = DesktopModule::Load(DesktopModule::Candidates(bin + "/rurudez", root + "/usr/" + kInstallDir), &error);

    QCOMPARE(error, QString(message).replace(QStringLiteral("<tree>"), TrustedModule::Shown(root)));
    QCOMPARE(QFile::exists(QFile::decodeName(marker)), message.isEmpty());
    QCOMPARE(entry != nullptr, message.isEmpty());
    if (entry)
        QCOMPARE(entry(0, nullptr), 42);
}

void tst_DesktopModule::groupWritableByAPrivateGroup_data()
{
    QTest::addColumn<Group>("group");
    QTest::newRow("the owner's private group") << Group::Private;
    QTest::newRow("a group with a second member") << Group::SharedWithAnother;
}

// Under umask 002 the folder is 0775 and the library 0664: loaded when the
// group is the owner's alone, refused when anybody else is in it.
void tst_DesktopModule::groupWritableByAPrivateGroup()
{
    QFETCH(Group, group);
    const RowAccounts accounts(group);
    TrustedPath::SetAccounts(&accounts);

    Tree tree;
    QVERIFY(tree.dir.isValid());
    const QByteArray bin = tree.path + "/bin";
    QVERIFY(makeFolders(bin));
    QVERIFY(lay(Fault::GroupWritable, bin, bin + '/' + kFile));
    const QByteArray marker = tree.path + "/marker";
    qputenv("RURUDEZ_TEST_MARKER", marker);

    QString error;
    const DesktopModule::Entry entry
        = DesktopModule::Load(DesktopModule::Candidates(bin + "/rurudez", tree.path + "/usr/" + kInstallDir), &error);

    if (group == Group::Private) {
        QCOMPARE(error, QString());
        QVERIFY(entry);
        QCOMPARE(entry(0, nullptr), 42);
    } else {
        // The first folder its group may write to is named: the tree's own,
        // or one above it in a checkout made under umask 002.
        QCOMPARE(error, TrustedModule::Shown(bin + '/' + kFile) + QStringLiteral(": the folder ")
                     + TrustedModule::Shown(firstGroupWritable(bin)) + QStringLiteral(" is writable by other users"));
        QVERIFY(!entry);
    }
    QCOMPARE(QFile::exists(QFile::decodeName(marker)), group == Group::Private);
}

// The library is renamed over, again and again, by a file that must be
// refused (anybody may write to it) while the loader checks and loads: the
// refused file is never the one loaded. The good file has no entry, so
// each try says which of the two it met.
void tst_DesktopModule::loadsTheFileItChecked()
{
    Tree tree;
    QVERIFY(tree.dir.isValid());
    const QByteArray library = tree.path + '/' + kFile;
    const QByteArray refused = tree.path + "/refused.so";
    QVERIFY(copyTo(QStringLiteral(RURUDEZ_MODULE_WITHOUT_ENTRY), library));
    QVERIFY(copyTo(QStringLiteral(RURUDEZ_MODULE_WITH_MARKER), refused));
    QVERIFY(::chmod(library.constData(), 0644) == 0 && ::chmod(refused.constData(), 0666) == 0);
    const QByteArray marker = tree.path + "/marker";
    qputenv("RURUDEZ_TEST_MARKER", marker);

    std::atomic<bool> swapping{true};
    std::thread swapper([&] {
        while (swapping)
            ::renameat2(AT_FDCWD, library.constData(), AT_FDCWD, refused.constData(), RENAME_EXCHANGE);
    });
    int loaded = 0;
    int turnedAway = 0;
    bool refusedOneLoaded = false;
    for (int attempt = 0; attempt < 1000 && !refusedOneLoaded; ++attempt) {
        QString error;
        refusedOneLoaded = TrustedModule::Load(library, "rurudez_desktop_main", &error)
            || QFile::exists(QFile::decodeName(marker));
        if (error.endsWith(QStringLiteral(": has no entry rurudez_desktop_main")))
            ++loaded;
        else if (error.endsWith(QStringLiteral(": writable by other users")))
            ++turnedAway;
    }
    swapping = false;
    swapper.join();

    QVERIFY2(!refusedOneLoaded, "a refused library was loaded");
    // Both files were met: the swap did race the loader.
    QVERIFY2(loaded > 0 && turnedAway > 0, qPrintable(QStringLiteral("%1 loaded, %2 turned away").arg(loaded).arg(turnedAway)));
}

void tst_DesktopModule::copiedProgramRefusesForeignLibrary_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason"); // <tmp> for the folder everyone may write to

    QTest::newRow("library of another user") << Fault::OwnedByAnother << QStringLiteral("owned by another user");
    QTest::newRow("folder of another user")
        << Fault::FolderOwnedByAnother << QStringLiteral("the folder <tmp>/lib is owned by another user");
    QTest::newRow("folder writable by others")
        << Fault::FolderWritableByOthers
        << QStringLiteral("the folder <tmp>/" RURUDEZ_MODULE_INSTALL_DIR " is writable by other users");
}

// The attack as a local user would try it: the real program copied to
// <tmp>/try in a folder everyone may write to, such as /tmp, where another
// user has laid <tmp>/lib/<multiarch>/rurudez/rurudez-desktop.so, found
// from <tmp>/try as the installed place. The copy refuses that library in
// one line naming it, and none of its code runs.
void tst_DesktopModule::copiedProgramRefusesForeignLibrary()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    if (needsRoot(fault) && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");

    Tree tree;
    QVERIFY(tree.dir.isValid());
    const QByteArray tmp = tree.path + "/tmp";
    QVERIFY(makeFolders(tmp + "/try"));
    QVERIFY(::chmod(tmp.constData(), 01777) == 0);
    QVERIFY(copyTo(QStringLiteral(RURUDEZ_PROGRAM), tmp + "/try/rurudez"));
    QVERIFY(::chmod((tmp + "/try/rurudez").constData(), 0755) == 0);
    const QByteArray folder = tmp + '/' + kInstallDir;
    QVERIFY(makeFolders(folder));
    // The folder another user made is the first below <tmp>.
    QVERIFY(lay(fault, fault == Fault::FolderOwnedByAnother ? tmp + "/lib" : folder, folder + '/' + kFile));
    const QByteArray marker = tree.path + "/marker";

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("RURUDEZ_TEST_MARKER"), QFile::decodeName(marker));
    const Run result = run({}, Output::Captured, environment, QFile::decodeName(tmp + "/try/rurudez"));

    const QString shownTmp = TrustedModule::Shown(tmp);
    reason.replace(QStringLiteral("<tmp>"), shownTmp);
    QCOMPARE(QString::fromLocal8Bit(result.err),
             QStringLiteral("rurudez: cannot open the window: %1/%2/rurudez-desktop.so: %3\n")
                 .arg(shownTmp, QLatin1String(kInstallDir), reason));
    QCOMPARE(result.exitCode, 1);
    QVERIFY(!QFile::exists(QFile::decodeName(marker)));
}

RURUDEZ_TEST_MAIN(tst_DesktopModule)
#include "tst_DesktopModule.moc"
