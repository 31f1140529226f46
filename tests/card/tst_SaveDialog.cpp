// SPDX-License-Identifier: MIT
// Save Reading As through the real file dialog: a name is typed as a user
// types it, with the PNG or the PDF filter chosen and files already in the
// folder, and Enter pressed. What the dialog hands back (the final path and
// the format) and whether it asked before replacing a file must agree: no
// file is replaced without a question about that very file. In a sandbox
// the dialog is the desktop's, through the file-chooser portal.
#include "TestMain.h"
#include "card/ReadingDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

const QString kSuggested = QStringLiteral("Charlie Max - pet numerology reading");

} // namespace

class tst_SaveDialog : public QObject {
    Q_OBJECT

private slots:
    void typedNameDecidesFileAndQuestion_data();
    void typedNameDecidesFileAndQuestion();
    void sandboxTakesThePortalsDialog_data();
    void sandboxTakesThePortalsDialog();
    void cleanup();
};

void tst_SaveDialog::cleanup()
{
    ReadingDialogs::SetSandboxTest({});
}

void tst_SaveDialog::typedNameDecidesFileAndQuestion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");      // "png" or "pdf"
    QTest::addColumn<QStringList>("present"); // files already there; "name:ro" is read-only
    QTest::addColumn<bool>("replace");        // the answer to a question, if one comes
    QTest::addColumn<QString>("saved");       // the final file name; empty: nothing is saved
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("asked");

    const QStringList none;
    QTest::newRow("no ending, new file") << "card" << "png" << none << true << "card.png" << "png" << false;
    QTest::newRow("no ending, PNG of that name there")
        << "card" << "png" << QStringList{"card.png"} << true << "card.png" << "png" << true;
    QTest::newRow("no ending, PNG there, not replaced")
        << "card" << "png" << QStringList{"card.png"} << false << "" << "" << true;
    QTest::newRow("no ending, PDF filter, only a PNG there")
        << "card" << "pdf" << QStringList{"card.png"} << true << "card.pdf" << "pdf" << false;
    QTest::newRow("PDF ending typed, PNG filter") << "pet.pdf" << "png" << none << true << "pet.pdf" << "pdf" << false;
    QTest::newRow("PNG ending typed, PDF filter, PNG there")
        << "pet.png" << "pdf" << QStringList{"pet.png"} << true << "pet.png" << "png" << true;
    QTest::newRow("ending in capitals, PDF filter")
        << "X.PNG" << "pdf" << QStringList{"X.PNG"} << true << "X.PNG" << "png" << true;
    QTest::newRow("dot in the name, PNG there")
        << "Mr. Fluffy" << "png" << QStringList{"Mr. Fluffy.png"} << true << "Mr. Fluffy.png" << "png" << true;
    QTest::newRow("another ending") << "pet.jpg" << "pdf" << none << true << "pet.jpg.pdf" << "pdf" << false;
    QTest::newRow("read-only file there")
        << "locked" << "png" << QStringList{"locked.png:ro"} << true << "locked.png" << "png" << true;
}

void tst_SaveDialog::typedNameDecidesFileAndQuestion()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QStringList, present);
    QFETCH(bool, replace);
    QFETCH(QString, saved);
    QFETCH(QString, format);
    QFETCH(bool, asked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (QString name : present) {
        const bool readOnly = name.endsWith(QLatin1String(":ro"));
        name.remove(QLatin1String(":ro"));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("older");
        file.close();
        if (readOnly)
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }

    // The user's side: choose the filter, type the name, press Enter and
    // answer a question about replacing a file.
    QString offered;
    QStringList questions;
    bool typedIn = false;
    int waited = 0;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions.append(box->text());
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!typedIn && name && types) {
            typedIn = true;
            offered = name->text();
            dialog->setDirectory(dir.path());
            const int type = types->findText(filter.toUpper(), Qt::MatchStartsWith);
            types->setCurrentIndex(type);
            emit types->activated(type);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, typed);
            // Pressed once this handler has returned, so that it can answer
            // the question the key may bring up.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        } else if (typedIn && ++waited > 10) {
            // Still open after the answer: the user gives up.
            dialog->reject();
        }
    });
    user.start();
    const auto target = ReadingDialogs::ChooseSaveTarget(nullptr, kSuggested);
    user.stop();

    QVERIFY(typedIn);
    QCOMPARE(offered, kSuggested + QStringLiteral(".png"));
    if (saved.isEmpty()) {
        QVERIFY(!target);
    } else {
        QVERIFY(target);
        QCOMPARE(target->path, dir.filePath(saved));
        QCOMPARE(ReadingFile::Suffix(target->format), format);
    }
    // A question comes exactly when the final name is taken, and names it.
    QCOMPARE(questions.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(questions.at(0).startsWith(saved.isEmpty() ? typed + QStringLiteral(".png") : saved),
                 qPrintable(questions.at(0)));
}

void tst_SaveDialog::sandboxTakesThePortalsDialog_data()
{
    QTest::addColumn<bool>("sandboxed");
    QTest::newRow("in a sandbox: the platform's dialog, which is the portal's") << true;
    QTest::newRow("outside: Qt's own dialog") << false;
}

// Qt hands a dialog to the platform (in a Flatpak or Snap, the portal) only
// when DontUseNativeDialog is not set. On the offscreen platform, which has
// no dialog of its own, Qt's dialog shows either way, so its option can be
// read.
void tst_SaveDialog::sandboxTakesThePortalsDialog()
{
    QFETCH(bool, sandboxed);
    ReadingDialogs::SetSandboxTest([sandboxed] { return sandboxed; });
    QCOMPARE(ReadingDialogs::InSandbox(), sandboxed);

    std::optional<bool> ownDialog;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->reject();
        }
    });
    user.start();
    const auto target = ReadingDialogs::ChooseSaveTarget(nullptr, kSuggested);
    user.stop();

    QVERIFY(!target);
    QVERIFY(ownDialog.has_value());
    QCOMPARE(*ownDialog, !sandboxed);
}

RURUDEZ_TEST_MAIN(tst_SaveDialog)
#include "tst_SaveDialog.moc"
