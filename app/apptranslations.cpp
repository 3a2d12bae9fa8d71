#include "app/apptranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace AppTranslations {

namespace {

const char kProgramEnglish[] = ":/i18n/lexicarium_en.qm";

QTranslator &programTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtTranslator()
{
    static QTranslator translator;
    return translator;
}

// Qt's messages for the Chinese window: the locale's own (zh_TW), else simplified Chinese,
// which is also what the C locale gets since the program's texts are simplified Chinese.
bool loadQtChinese(QTranslator &translator, const QLocale &locale)
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (locale.language() == QLocale::Chinese && translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), dir))
        return true;
    return translator.load(QStringLiteral("qtbase_zh_CN"), dir);
}

} // namespace

QLocale messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return QLocale(value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    }
    return QLocale::c();
}

Language languageFor(const QLocale &locale)
{
    const bool chinese = locale.language() == QLocale::Chinese || locale.language() == QLocale::C;
    return chinese ? Language::Chinese : Language::English;
}

bool install(const QLocale &locale)
{
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    // Qt writes its own texts in English; the English window needs no translation of them.
    bool found = true;
    if (languageFor(locale) == Language::Chinese) {
        found = loadQtChinese(qtTranslator(), locale);
        if (found)
            QCoreApplication::installTranslator(&qtTranslator());
    } else {
        found = programTranslator().load(QString::fromLatin1(kProgramEnglish));
        if (found)
            QCoreApplication::installTranslator(&programTranslator());
    }
    return found;
}

} // namespace AppTranslations
