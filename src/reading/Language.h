// SPDX-License-Identifier: MIT
// Language: the one language the program speaks to its user.
//
// The program's own catalogue is chosen from the user's languages in the
// order gettext reads them: the colon-separated LANGUAGE list first, then
// the locale of messages (LC_ALL, else LC_MESSAGES, else LANG). As in
// gettext, LANGUAGE counts only where the locale of messages is not C or
// POSIX (an unset locale is C), so a script that sets LC_ALL=C gets
// English whatever LANGUAGE says. The first
// language the program has words for wins; English is one of them and has
// no catalogue. Qt's own catalogue (the Yes, No, OK and Cancel buttons, the
// file and print dialogs) is then loaded for that same language, never
// chosen on its own, so that a button never speaks another language than
// the text above it.
//
// The terminal (Qt Core) and the window both call Install right after
// making their application object.
#pragma once

#include <QString>
#include <QStringList>

namespace Language {

// The languages with a catalogue of the program's own: "de", "fr".
QStringList Translated();

// The user's languages in order, as the environment gives them
// ("fr", "de_DE.UTF-8", "C", ...); empty entries are left out. The locale
// of messages comes last; in the C locale it is the only one.
QStringList UserLanguages();

// The first of `languages` the program speaks, as "de", "fr" or "en".
// A locale name is matched by its language ("fr_FR.UTF-8@euro" is "fr");
// "C" and "POSIX" mean English. "en" when nothing matches.
QString Choose(const QStringList& languages);

// Chooses from UserLanguages() and installs the program's catalogue and
// Qt's own for that language into the application, replacing those an
// earlier call installed. Returns the language chosen ("en": none
// installed). Needs an application object.
QString Install();

// Takes out what Install put in: the program speaks English again.
void Uninstall();

} // namespace Language
