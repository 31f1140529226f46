// SPDX-License-Identifier: MIT
#include "reading/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace {

// The program's catalogues are built into it (translations/).
const QString kCatalogueFolder = QStringLiteral(":/i18n");

// "C", "C.UTF-8", "POSIX": the locale of a program's plain English.
bool isCLocale(const QString& locale)
{
    return locale == QLatin1String("C") || locale.startsWith(QLatin1String("C."))
        || locale == QLatin1String("POSIX");
}

// "fr_FR.UTF-8@euro" -> "fr"; "C" and "POSIX" -> "en".
QString languageOf(QString locale)
{
    if (isCLocale(locale))
        return QStringLiteral("en");
    const qsizetype end = locale.indexOf(QRegularExpression(QStringLiteral("[_.@]")));
    if (end >= 0)
        locale.truncate(end);
    return locale.toLower();
}

struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed translators;
    return translators;
}

} // namespace

namespace Language {

QStringList Translated()
{
    return {QStringLiteral("de"), QStringLiteral("fr")};
}

QStringList UserLanguages()
{
    // The locale of messages, as setlocale finds it: unset is C.
    QString messages = QStringLiteral("C");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            messages = locale;
            break;
        }
    }
    // In the C locale the user asked for the plain English of a script, and
    // gettext leaves LANGUAGE aside.
    if (isCLocale(messages))
        return {messages};
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    languages.append(messages);
    return languages;
}

QString Choose(const QStringList& languages)
{
    const QStringList translated = Translated();
    for (const QString& entry : languages) {
        const QString language = languageOf(entry);
        if (language == QLatin1String("en") || translated.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

void Uninstall()
{
    QLocale::setDefault(QLocale::system());
    Installed& current = installed();
    for (auto* translator : {&current.program, &current.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

QString Install()
{
    Uninstall();
    const QString language = Choose(UserLanguages());
    // The locale Qt gives assistive technology as the language of the
    // program's text, so a screen reader can speak it in its own voice; the
    // region (and with it the paper size) stays the user's.
    const QLocale system = QLocale::system();
    const QLocale::Language spoken = QLocale(language).language();
    if (system.language() != QLocale::C && system.language() != spoken)
        QLocale::setDefault(QLocale(spoken, system.territory()));
    if (language == QLatin1String("en"))
        return language;

    Installed& current = installed();
    current.program = std::make_unique<QTranslator>();
    if (!current.program->load(QStringLiteral("rurudez_") + language, kCatalogueFolder)) {
        current.program.reset();
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(current.program.get());
    // Qt's catalogue for the same language; without it (the package with
    // Qt's translations is not installed) Qt's buttons stay English.
    current.qt = std::make_unique<QTranslator>();
    if (current.qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(current.qt.get());
    else
        current.qt.reset();
    return language;
}

} // namespace Language
