// SPDX-License-Identifier: MIT
// Saving, printing and copying the reading from the main window: where the
// commands are, when they can be used, what lands on disk or on the
// clipboard, and what the user is told when it cannot. The file dialog is
// answered through ReadingDialogs, the print dialog through ReadingPrinter,
// whose printing is linked in here; the printer prints into a PDF file. A
// disk that fills half-way through is played by a limit on the size of this
// process's files, which fails a write past it as a full disk does.
#include "TestMain.h"
#include "FakePlatform.h"
#include "FileHelpers.h"
#include "controls/FormStyle.h"
#include "card/ReadingDialogs.h"
#include "card/ReadingPrint.h"
#include "print/ReadingPrinter.h"
#include "reading/ReadingReport.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// While it lives, no file of this process grows past `bytes`: a write
// beyond fails with the system's "File too large", half-way through.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

constexpr rlim_t kRoomForFourKiB = 4096;

QString tooLarge()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

// An older file of the name the reading is saved or printed under.
const QByteArray& olderFile()
{
    static const QByteArray content = QByteArray("%PDF-1.4 an older file of 1,600 bytes ").leftJustified(1600, '.');
    return content;
}

// The document title a PDF file carries, as pdfinfo reads it.
QString pdfTitle(const QString& path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(10000))
        return QStringLiteral("(pdfinfo did not finish)");
    const QStringList lines = QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    }
    return QString();
}

} // namespace

class tst_ReadingCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsWaitForTheFirstReading();
    void saveReading_data();
    void saveReading();
    void printReading_data();
    void printReading();
    void copyReadingOffersTextAndImage();

private:
    void read(const QString& first, const QString& last);
    QStringList folderEntries() const { return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    FakePlatform* m_platform = nullptr;
    frmMain* m_form = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_asked = 0;
};

void tst_ReadingCommands::initTestCase()
{
    FormStyle::registerFonts();
    // The printing the program loads as a library, linked in.
    ReadingPrint::SetPrinting(ReadingPrinter::PrintWithDialog);
    // A write past the file size limit fails with EFBIG instead of ending
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
             "pdfinfo (poppler-utils) reads the PDFs' titles");
}

void tst_ReadingCommands::init()
{
    m_platform = new FakePlatform;
    m_form = new frmMain;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_asked = 0;
}

void tst_ReadingCommands::cleanup()
{
    ReadingDialogs::SetSaveChooser({});
    ReadingPrinter::SetPrintChooser({});
    delete m_form;
    m_form = nullptr;
    delete m_platform;
    m_platform = nullptr;
    m_dir.reset();
}

void tst_ReadingCommands::read(const QString& first, const QString& last)
{
    m_form->txtNameFirst->setText(first);
    m_form->txtNameLast->setText(last);
    QTest::mouseClick(m_form->cmdProceed, Qt::LeftButton);
    QVERIFY(m_platform->messages.isEmpty());
}

// Both commands sit in the File menu above Exit and on the result page's
// menu beside Copy Reading; until there is a reading they do nothing.
void tst_ReadingCommands::commandsWaitForTheFirstReading()
{
    const QList<QAction*> file = m_form->mnuFile->actions();
    QCOMPARE(file.indexOf(m_form->mnuSaveReading), 1);
    QCOMPARE(file.indexOf(m_form->mnuPrintReading), 2);
    QVERIFY(file.at(3)->isSeparator());
    QCOMPARE(file.indexOf(m_form->mnuExit), 4);
    m_form->LoadResultPage();
    const QList<QAction*> result = m_form->mnuResult->actions();
    QCOMPARE(result.indexOf(m_form->mnuSaveReading), result.indexOf(m_form->mnuCopyReading) + 1);
    QCOMPARE(result.indexOf(m_form->mnuPrintReading), result.indexOf(m_form->mnuCopyReading) + 2);

    ReadingDialogs::SetSaveChooser([this](QWidget*, const QString&) {
        ++m_asked;
        return std::optional<ReadingDialogs::SaveTarget>();
    });
    ReadingPrinter::SetPrintChooser([this](QPrinter&, QWidget*) {
        ++m_asked;
        return false;
    });
    for (QAction* command : {m_form->mnuSaveReading, m_form->mnuPrintReading}) {
        QVERIFY(!command->isEnabled());
        command->trigger();
    }
    QCOMPARE(m_asked, 0);

    read(QStringLiteral("Charlie"), QStringLiteral("Max"));
    for (QAction* command : {m_form->mnuSaveReading, m_form->mnuPrintReading}) {
        QVERIFY(command->isEnabled());
        command->trigger();
    }
    QCOMPARE(m_asked, 2);
    QVERIFY(m_platform->messages.isEmpty());
}

void tst_ReadingCommands::saveReading_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("place"); // what is at the chosen path beforehand
    QTest::addColumn<bool>("saved");

    for (auto format : {ReadingFile::Format::Png, ReadingFile::Format::Pdf}) {
        const QByteArray suffix = ReadingFile::Suffix(format).toLatin1();
        QTest::newRow(suffix + ", new file") << int(format) << "nothing" << true;
        QTest::newRow(suffix + ", over an older file") << int(format) << "older file" << true;
        QTest::newRow(suffix + ", disk fills half-way, older file") << int(format) << "disk fills" << false;
        QTest::newRow(suffix + ", folder is a file") << int(format) << "parent is a file" << false;
        QTest::newRow(suffix + ", name of a folder") << int(format) << "folder" << false;
        QTest::newRow(suffix + ", cancelled") << int(format) << "cancelled" << false;
    }
}

void tst_ReadingCommands::saveReading()
{
    QFETCH(int, format);
    QFETCH(QString, place);
    QFETCH(bool, saved);
    const auto chosenFormat = ReadingFile::Format(format);

    QString path = m_dir->filePath(QStringLiteral("card.") + ReadingFile::Suffix(chosenFormat));
    if (place == QLatin1String("older file") || place == QLatin1String("disk fills")) {
        QVERIFY(FileHelpers::writeFile(path, olderFile()));
    } else if (place == QLatin1String("parent is a file")) {
        // A path below a regular file cannot be written, not even by root.
        QVERIFY(FileHelpers::writeFile(m_dir->filePath(QStringLiteral("plain")), "text"));
        path = m_dir->filePath(QStringLiteral("plain/card.") + ReadingFile::Suffix(chosenFormat));
    } else if (place == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QFileInfo(path).fileName()));
    }
    const QStringList before = folderEntries();

    QString suggested;
    QWidget* parent = nullptr;
    ReadingDialogs::SetSaveChooser([&](QWidget* asking, const QString& name) {
        parent = asking;
        suggested = name;
        if (place == QLatin1String("cancelled"))
            return std::optional<ReadingDialogs::SaveTarget>();
        return std::optional(ReadingDialogs::SaveTarget{path, chosenFormat});
    });
    read(QStringLiteral("Charlie"), QStringLiteral("Max"));
    {
        std::optional<FileSizeLimit> limit;
        if (place == QLatin1String("disk fills")) {
            limit.emplace(kRoomForFourKiB);
            QVERIFY(limit->isSet());
        }
        m_form->mnuSaveReading->trigger();
    }
    QCOMPARE(parent, m_form);
    QCOMPARE(suggested, QStringLiteral("Charlie Max - pet numerology reading"));

    if (!saved) {
        if (place == QLatin1String("cancelled")) {
            QVERIFY(m_platform->messages.isEmpty());
        } else {
            QCOMPARE(m_platform->messages.size(), 1);
            QCOMPARE(m_platform->messages.at(0).icon, Platform::MessageIcon::Critical);
            QCOMPARE(m_platform->messages.at(0).parent, m_form);
            QVERIFY2(m_platform->messages.at(0).text.startsWith(
                         QStringLiteral("The reading could not be saved as ") + path),
                     qPrintable(m_platform->messages.at(0).text));
        }
        if (place == QLatin1String("disk fills")) {
            // The system's reason, and the older file exactly as it was.
            QVERIFY2(m_platform->messages.at(0).text.contains(QStringLiteral(": ") + tooLarge()),
                     qPrintable(m_platform->messages.at(0).text));
            QVERIFY(m_platform->messages.at(0).text.contains(QStringLiteral("unchanged")));
            QCOMPARE(FileHelpers::readFile(path), olderFile());
        }
        // Nothing half-written is left behind, and what was there stays.
        QCOMPARE(folderEntries(), before);
        if (place == QLatin1String("parent is a file"))
            QCOMPARE(FileHelpers::readFile(m_dir->filePath(QStringLiteral("plain"))), QByteArray("text"));
        if (place == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        return;
    }

    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(folderEntries(), QStringList{QFileInfo(path).fileName()});
    const QByteArray content = FileHelpers::readFile(path);
    if (chosenFormat == ReadingFile::Format::Png) {
        QImage card;
        QVERIFY(card.loadFromData(content, "PNG"));
        QCOMPARE(card.width(), 1200);
        QVERIFY(card.height() > 600);
        // The card's own window blue, outside its border line.
        QCOMPARE(card.pixelColor(4, 4), QColor(62, 74, 145));
        QCOMPARE(card.pixelColor(card.width() - 5, card.height() - 5), QColor(62, 74, 145));
        // The image says what it is, and holds the reading as text.
        QCOMPARE(card.text(QStringLiteral("Title")), QStringLiteral("Charlie Max - pet numerology reading"));
        QCOMPARE(card.text(QStringLiteral("Description")),
                 ReadingReport::Of(QStringLiteral("Charlie"), QStringLiteral("Max")).Text());
    } else {
        QVERIFY(content.startsWith("%PDF-"));
        QVERIFY(content.trimmed().endsWith("%%EOF"));
        QVERIFY2(content.size() > 10000, QByteArray::number(content.size()));
        QCOMPARE(pdfTitle(path), QStringLiteral("Charlie Max - pet numerology reading"));
    }
}

void tst_ReadingCommands::printReading_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("printed");

    QTest::newRow("printed") << "print" << true;
    QTest::newRow("printed over an older file") << "older file" << true;
    QTest::newRow("cancelled") << "cancel" << false;
    QTest::newRow("file cannot be made") << "broken" << false;
    QTest::newRow("disk fills half-way, older file") << "disk fills" << false;
}

void tst_ReadingCommands::printReading()
{
    QFETCH(QString, answer);
    QFETCH(bool, printed);

    QVERIFY(FileHelpers::writeFile(m_dir->filePath(QStringLiteral("plain")), "text"));
    const QString output = answer == QLatin1String("broken") ? m_dir->filePath(QStringLiteral("plain/printed.pdf"))
                                                             : m_dir->filePath(QStringLiteral("printed.pdf"));
    const bool older = answer == QLatin1String("older file") || answer == QLatin1String("disk fills");
    if (older)
        QVERIFY(FileHelpers::writeFile(output, olderFile()));
    const QStringList before = folderEntries();
    QString jobName;
    ReadingPrinter::SetPrintChooser([&](QPrinter& printer, QWidget* parent) {
        if (parent != m_form)
            return false;
        jobName = printer.docName();
        // A PDF printer stands in for the one the dialog would offer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return answer != QLatin1String("cancel");
    });
    read(QStringLiteral("Charlie"), QStringLiteral("Max"));
    {
        std::optional<FileSizeLimit> limit;
        if (answer == QLatin1String("disk fills")) {
            limit.emplace(kRoomForFourKiB);
            QVERIFY(limit->isSet());
        }
        m_form->mnuPrintReading->trigger();
    }
    // The job, and the file the dialog offers, are named after the pet.
    QCOMPARE(jobName, QStringLiteral("Charlie Max - pet numerology reading"));

    const QByteArray content = FileHelpers::readFile(output);
    if (printed) {
        QVERIFY(m_platform->messages.isEmpty());
        QVERIFY(content.startsWith("%PDF-"));
        QVERIFY2(content.size() > 10000, QByteArray::number(content.size()));
        QCOMPARE(pdfTitle(output), QStringLiteral("Charlie Max - pet numerology reading"));
        QCOMPARE(folderEntries(), before + (older ? QStringList() : QStringList{QStringLiteral("printed.pdf")}));
        return;
    }
    // Nothing half-written is left behind, and an older file stays as it was.
    QCOMPARE(folderEntries(), before);
    if (older)
        QCOMPARE(content, olderFile());
    else
        QVERIFY(!QFileInfo::exists(output));
    if (answer == QLatin1String("cancel")) {
        QVERIFY(m_platform->messages.isEmpty());
        return;
    }
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages.at(0).icon, Platform::MessageIcon::Critical);
    const QString reason = answer == QLatin1String("disk fills") ? tooLarge()
                                                                  : QString::fromLocal8Bit(std::strerror(ENOTDIR));
    QCOMPARE(m_platform->messages.at(0).text, QStringLiteral("The reading could not be printed: ") + reason);
}

// One clipboard entry holds the reading as text and the card as an image,
// for whichever the pasting program takes.
void tst_ReadingCommands::copyReadingOffersTextAndImage()
{
    QApplication::clipboard()->clear();
    read(QStringLiteral("Charlie"), QStringLiteral("Max"));
    m_form->mnuCopyReading->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY2(data->hasText() && data->hasImage(), qPrintable(data->formats().join(QLatin1Char(' '))));
    QCOMPARE(data->text(), ReadingReport::Of(QStringLiteral("Charlie"), QStringLiteral("Max")).Text());
    const QImage card = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(card.width(), 1200);
    QCOMPARE(card.pixelColor(4, 4), QColor(62, 74, 145));
}

RURUDEZ_TEST_MAIN(tst_ReadingCommands)
#include "tst_ReadingCommands.moc"
