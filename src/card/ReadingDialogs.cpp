// SPDX-License-Identifier: MIT
#include "card/ReadingDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

#include <utility>

namespace ReadingDialogs {

namespace {

SaveChooser& saveChooser()
{
    static SaveChooser chooser;
    return chooser;
}

SandboxTest& sandboxTest()
{
    static SandboxTest test;
    return test;
}

// The ending that decides the format: ".png" or ".pdf" in any case.
std::optional<ReadingFile::Format> formatOfEnding(const QString& path)
{
    for (auto format : {ReadingFile::Format::Png, ReadingFile::Format::Pdf}) {
        if (path.endsWith(QLatin1Char('.') + ReadingFile::Suffix(format), Qt::CaseInsensitive))
            return format;
    }
    return std::nullopt;
}

// The save dialog, which gives a name without a known ending the ending of
// the chosen filter before it checks whether the name is taken, so that it
// asks before replacing the file that will in fact be written.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& path)
        : QFileDialog(parent, QCoreApplication::translate("ReadingDialogs", "Save Reading As"), path, filters().join(QStringLiteral(";;")))
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        // The same dialog on every desktop: one whose checks are this
        // program's own. In a sandbox only the portal's dialog can hand
        // over a file outside it; it asks itself before replacing one.
        setOption(QFileDialog::DontUseNativeDialog, !InSandbox());
        selectNameFilter(filters().constFirst());
    }

    static QStringList filters()
    {
        return {QCoreApplication::translate("ReadingDialogs", "PNG image (*.png)"), QCoreApplication::translate("ReadingDialogs", "PDF document (*.pdf)")};
    }

    ReadingFile::Format filterFormat() const
    {
        return selectedNameFilter() == filters().at(1) ? ReadingFile::Format::Pdf : ReadingFile::Format::Png;
    }

    void accept() override
    {
        auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = nameEdit ? nameEdit->text() : QString();
        const QString path = selectedFiles().value(0);
        if (!typed.isEmpty() && !typed.contains(QLatin1Char('"')) && !QFileInfo(path).isDir()
            && !formatOfEnding(path)) {
            nameEdit->setText(typed + QLatin1Char('.') + ReadingFile::Suffix(filterFormat()));
        }
        QFileDialog::accept();
    }
};

std::optional<SaveTarget> fileDialog(QWidget* parent, const QString& suggestedName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    SaveDialog dialog(parent, QDir(folder).filePath(suggestedName + QStringLiteral(".png")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // The typed ending decides; Qt's dialog has given every other name the
    // filter's. The portal's name stays as the user left it, the one file
    // the program was given, and the filter gives the format.
    return SaveTarget{path, formatOfEnding(path).value_or(dialog.filterFormat())};
}

CsvChooser& csvChooser()
{
    static CsvChooser chooser;
    return chooser;
}

std::optional<QString> csvDialog(QWidget* parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, QCoreApplication::translate("ReadingDialogs", "Save Names As"),
                       QDir(folder).filePath(QCoreApplication::translate("ReadingDialogs", "pet names") + QStringLiteral(".csv")),
                       QCoreApplication::translate("ReadingDialogs", "CSV file (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // As the reading's dialog: the portal's inside a sandbox.
    dialog.setOption(QFileDialog::DontUseNativeDialog, !InSandbox());
    // Added before the dialog checks whether the name is taken.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> ChooseCsvTarget(QWidget* parent)
{
    if (const CsvChooser& chooser = csvChooser())
        return chooser(parent);
    return csvDialog(parent);
}

CsvChooser SetCsvChooser(CsvChooser chooser)
{
    return std::exchange(csvChooser(), std::move(chooser));
}

std::optional<SaveTarget> ChooseSaveTarget(QWidget* parent, const QString& suggestedName)
{
    if (const SaveChooser& chooser = saveChooser())
        return chooser(parent, suggestedName);
    return fileDialog(parent, suggestedName);
}

SaveChooser SetSaveChooser(SaveChooser chooser)
{
    return std::exchange(saveChooser(), std::move(chooser));
}

bool InSandbox()
{
    if (const SandboxTest& test = sandboxTest())
        return test();
    static const bool sandboxed = QFileInfo(QStringLiteral("/.flatpak-info")).isFile()
                                  || qEnvironmentVariableIsSet("SNAP");
    return sandboxed;
}

SandboxTest SetSandboxTest(SandboxTest test)
{
    return std::exchange(sandboxTest(), std::move(test));
}

} // namespace ReadingDialogs
