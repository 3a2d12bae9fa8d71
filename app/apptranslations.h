#pragma once

class QLocale;

// The language of the window: the program's texts are written in Chinese; every locale
// that is not Chinese gets the English translation built from translations/lexicarium_en.ts.
// Qt's own dialogs and buttons follow, so that one language shows on screen.
namespace AppTranslations {

enum class Language { Chinese, English };

// Chinese for zh_*, and for the C or POSIX locale (no locale set at all); English otherwise.
Language languageFor(const QLocale &locale);

// The locale of messages as the C library chooses it: LC_ALL, else LC_MESSAGES, else LANG;
// the C locale when none is set.
QLocale messagesLocale();

// Installs the translators for the language of locale into the running application,
// replacing those installed before. False when a translation that should be there was not
// found (the texts then stay as written).
bool install(const QLocale &locale);

} // namespace AppTranslations
