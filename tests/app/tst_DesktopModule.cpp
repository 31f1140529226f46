// SPDX-License-Identifier: MIT
// The window's library found and loaded only when it is the program's own:
// beside the executable, in the installed folder relative to it, or in the
// one fixed at build time; the first that exists is taken or refused,
// whatever lies later. A refused library is never mapped (a library whose
// constructor leaves a mark leaves none), and the message names the file
// and the reason.
#include "app/DesktopModule.h"
#include "app/TrustedModule.h"
#include "ProgramRun.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
    default:
        return true;
    }
}

bool needsRoot(Fault fault)
{
    return fault == Fault::OwnedByAnother || fault == Fault::FolderOwnedByAnother;
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Place)

class tst_DesktopModule : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void loadsOnlyItsOwnLibrary_data();
    void loadsOnlyItsOwnLibrary();
    void copiedProgramRefusesForeignLibrary_data();
    void copiedProgramRefusesForeignLibrary();
};

void tst_DesktopModule::cleanup()
{
    qunsetenv("RURUDEZ_TEST_MARKER");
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
