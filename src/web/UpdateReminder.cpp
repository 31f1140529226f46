// SPDX-License-Identifier: MIT
#include "web/UpdateReminder.h"

#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "web/modHelp.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <optional>

namespace {

// The update reminder's entry in the settings store.
const QString kReminderSection = QStringLiteral("Settings");
const QString kReminderKey = QStringLiteral("Duration");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// The question comes when the stored moment lies more than this many
// calendar days away.
constexpr qint64 kReminderPeriodDays = 14;

QString momentText(const QDateTime& moment)
{
    return moment.date().toString(kDateFormat) + QLatin1Char('T') + moment.time().toString(kTimeFormat);
}

// The calendar date of a stored moment; nothing when the text is not one.
std::optional<QDate> storedDate(const QString& text)
{
    // Date and time are read apart, so that a local time that a change of
    // daylight-saving time skips does not make the date unreadable.
    const QStringList parts = text.split(QLatin1Char('T'));
    if (parts.size() != 2)
        return std::nullopt;
    const QDate date = QDate::fromString(parts.at(0), kDateFormat);
    const QTime time = QTime::fromString(parts.at(1), kTimeFormat);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return date;
}

bool storeCurrentMoment()
{
    return SettingsStore::WriteSetting(kReminderSection, kReminderKey, momentText(Platform::current().now()));
}

} // namespace

namespace modHelp {

bool CheckUpdateReminder()
{
    const std::optional<QString> last = SettingsStore::ReadSetting(kReminderSection, kReminderKey);
    if (!last)
        return false; // the store cannot be read: nothing to go on, nothing to renew

    // A missing entry is the first start. An entry that is not a moment is
    // treated the same way, so that the reminder starts over instead of
    // falling silent for good. Its moment is stored later, by the caller.
    const std::optional<QDate> lastDate = storedDate(*last);
    if (!lastDate)
        return true;

    const qint64 days = Platform::current().now().date().daysTo(*lastDate);
    if (days >= -kReminderPeriodDays && days <= kReminderPeriodDays)
        return false;

    // The catalogues hold these texts under modHelp, the namespace's name.
    const QString question = QCoreApplication::translate("modHelp", "There maybe an update to this software available") + QLatin1Char('\n')
        + QCoreApplication::translate("modHelp", "Do you want to check for an update?");
    const Platform::MessageAnswer answer = Platform::current().showMessage(
        nullptr, question, Platform::MessageIcon::Information, Platform::MessageButtons::YesNo);

    // Renewed whatever the answer, and before the page opens. The user who
    // said Yes gets the page even when the store cannot take the new moment.
    storeCurrentMoment();
    if (answer == Platform::MessageAnswer::Yes)
        OpenDownloadPage();
    return false;
}

bool StoreFirstStart()
{
    return storeCurrentMoment();
}

} // namespace modHelp
