// SPDX-License-Identifier: MIT
// The file name Save Reading As and Print to File offer: the reading's
// title as far as a file system takes it, with room for the ending, never
// cut inside a character.
#include "TestMain.h"
#include "card/ReadingFile.h"
#include "reading/ReadingReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_SuggestedName : public QObject {
    Q_OBJECT

private slots:
    void fitsTheFileSystem_data();
    void fitsTheFileSystem();
};

void tst_SuggestedName::fitsTheFileSystem_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("suggested");

    const QString dog = QStringLiteral("\u72ac");
    const QString cat = QStringLiteral("\u732b");
    // U+2000B, beyond the first plane: two UTF-16 units, four bytes.
    const QString beyond = QStringLiteral("\U0002000B");

    QTest::newRow("short names") << "Charlie" << "Max" << "Charlie Max - pet numerology reading";
    // Each name shows with its first 40 characters in the title; 80 of
    // three bytes each leave room for only the start of the words after.
    QTest::newRow("45 Chinese characters each")
        << dog.repeated(45) << cat.repeated(45) << dog.repeated(40) + QStringLiteral(" ") + cat.repeated(40) + QStringLiteral(" - pet num");
    // 120 + 1 + 105 + 25 bytes: with its ending just the longest name.
    QTest::newRow("just fits") << dog.repeated(40) << cat.repeated(35)
                               << dog.repeated(40) + QStringLiteral(" ") + cat.repeated(35)
            + QStringLiteral(" - pet numerology reading");
    QTest::newRow("characters beyond the first plane")
        << beyond.repeated(45) << beyond.repeated(45) << beyond.repeated(40) + QStringLiteral(" ") + beyond.repeated(22);
}

void tst_SuggestedName::fitsTheFileSystem()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, suggested);

    const ReadingReport report = ReadingReport::Of(first, last);
    const QString name = ReadingFile::SuggestedName(report);
    QCOMPARE(name, suggested);

    // The file system takes it, whichever ending saving gives it.
    QTemporaryDir folder(QDir(QDir::homePath()).filePath(QStringLiteral("cards-XXXXXX")));
    QVERIFY(folder.isValid());
    for (auto format : {ReadingFile::Format::Png, ReadingFile::Format::Pdf}) {
        const QString path = folder.filePath(name + QLatin1Char('.') + ReadingFile::Suffix(format));
        QString error;
        QVERIFY2(ReadingFile::Save(report, path, format, &error), qPrintable(error));
        QVERIFY(QFile::exists(path));
    }
}

RURUDEZ_TEST_MAIN(tst_SuggestedName)
#include "tst_SuggestedName.moc"
