// SPDX-License-Identifier: MIT
#include "platform/SettingsStore.h"

#include "platform/modRTB.h"
#include "platform/Platform.h"
#include "platform/StaleLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>
#include <QVariant>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

using modRTB::DecodeSetting;
using modRTB::EncodeSetting;

namespace {

// Larger than any settings file the program writes by far.
constexpr qint64 kLargestSettingsFile = 1024 * 1024;
// An unfinished new file older than this is a leftover.
constexpr qint64 kLeftoverAgeSeconds = 60;

// Nothing, or a regular file, at path. A link counts as its target when
// followLink is set; otherwise a link is something else.
bool nothingOrRegular(const QString& path, bool followLink)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT;
    if (S_ISLNK(info.st_mode) && followLink)
        return ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode);
    return S_ISREG(info.st_mode);
}

// UTF-8 text made of INI lines: blank, comment, [section] or key=value.
// QSettings would read anything else as best it can and write it back
// changed (invalid bytes as U+FFFD, stray lines dropped).
bool understood(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (file.size() > kLargestSettingsFile || !file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(file.readAll());
    if (decoder.hasError() || text.contains(QChar(0)))
        return false;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))
            || (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
            || trimmed.contains(QLatin1Char('=')))
            continue;
        return false;
    }
    return true;
}

// The settings file at path, ready to use, or nothing when it must be left
// alone. QSettings guards the file with a lock file beside it and waits for
// a lock that nobody holds until it is 30 s old; a run killed while it wrote
// the settings can leave such a lock behind, and the next start would hang
// that long before its window shows. An abandoned lock is cleared first.
// The file is always replaced as a whole (written beside it, then renamed),
// so a killed run leaves either the old or the new file, never half of one.
std::unique_ptr<QSettings> openSettings(const QString& path)
{
    const QString lock = path + QStringLiteral(".lock");
    if (!nothingOrRegular(path, true) || !nothingOrRegular(lock, false) || !understood(path))
        return nullptr;
    StaleLock::clear(lock);
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    settings->setAtomicSyncRequired(true);
    if (settings->status() != QSettings::NoError)
        return nullptr;
    return settings;
}

} // namespace

std::optional<QString> SettingsStore::ReadSetting(const QString& section, const QString& key)
{
    const QString path = Platform::current().settingsFilePath();
    if (path.isEmpty())
        return std::nullopt;
    const auto settings = openSettings(path);
    if (!settings)
        return std::nullopt;
    settings->beginGroup(section);
    const QVariant stored = settings->value(EncodeSetting(key));
    settings->endGroup();
    // Anything that is not plain text (a list, for one) cannot have been
    // written by the program; it decodes to nothing usable, like a missing
    // entry.
    if (!stored.isValid() || stored.typeId() != QMetaType::QString)
        return QString();
    return DecodeSetting(stored.toString());
}

bool SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    const QString path = Platform::current().settingsFilePath();
    if (path.isEmpty())
        return false;
    const auto settings = openSettings(path);
    if (!settings)
        return false;
    settings->beginGroup(section);
    settings->setValue(EncodeSetting(key), EncodeSetting(value));
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void SettingsStore::RemoveLeftovers()
{
    const QString path = Platform::current().settingsFilePath();
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    const QFileInfoList candidates
        = QDir(file.absolutePath()).entryInfoList({file.fileName() + QStringLiteral(".??????")},
                                                  QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    if (candidates.isEmpty())
        return; // the usual start: the pattern below need not be built
    // QSaveFile's unfinished file: the name, a dot and six random letters
    // of either case. A name of lower-case letters only ("backup") is left
    // alone: it may be the user's own, and a leftover stays harmless.
    const QRegularExpression unfinished(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.(?=[a-z]*[A-Z])[A-Za-z]{6}")));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSeconds);
    for (const QFileInfo& candidate : candidates) {
        if (unfinished.match(candidate.fileName()).hasMatch() && candidate.lastModified() < before)
            QFile::remove(candidate.absoluteFilePath());
    }
}
