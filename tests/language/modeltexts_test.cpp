// The model's messages in the window's language, the choice of language by locale, and the
// English translation kept whole.
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cerrno>
#include <gtest/gtest.h>

#include "app/apptranslations.h"
#include "model/feedback.h"
#include "model/lexicariumdoc.h"
#include "model/undostep.h"
#include "platform/modeltexts.h"

namespace {

// A run started with --expect-english checks English results; any other run checks Chinese, so a
// run is judged by what it was meant to use, not by the locale the program happened to read.
bool english()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--expect-english"));
}

// CJK punctuation, the main ideograph block and fullwidth forms count as Chinese. Nothing is
// stripped first, so a caller must remove Chinese it means to allow, such as a path, before
// asking.
bool hasChinese(const QString &text)
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(chinese);
}

// C and POSIX count as Chinese like the zh_ locales; every other listed locale gives English. For
// example, "de_DE" must give English.
TEST(AppLanguage, ChineseForChineseAndUnsetLocalesEnglishForAllOthers)
{
    using L = AppTranslations::Language;
    const struct
    {
        const char *locale;
        L language;
    } cases[] = {{"zh_CN", L::Chinese}, {"zh_TW", L::Chinese}, {"zh_HK", L::Chinese}, {"C", L::Chinese},
                 {"POSIX", L::Chinese}, {"en_US", L::English}, {"en_GB", L::English}, {"de_DE", L::English},
                 {"ja_JP", L::English}};
    for (const auto &c : cases)
        EXPECT_EQ(AppTranslations::languageFor(QLocale(QString::fromLatin1(c.locale))), c.language) << c.locale;
}

// Messages the model writes, with a path that itself looks like an argument.
std::vector<std::string> modelMessages()
{
    // The path holds Chinese characters and a "%2". The English check below finds the path whole
    // only if translation passes it through as literal text and does not treat "%2" as an argument
    // to fill.
    const std::string path = "/tmp/课本 %2/words.bwl";
    std::vector<std::string> messages;
    // One message for each errno value, so the translation of every reason listed here is checked.
    for (int error : {ENOENT, EACCES, ENOSPC, EDQUOT, EROFS, EISDIR, ENOTDIR, EFBIG, ENAMETOOLONG, EIO})
        messages.push_back(fileErrorMessage(path, error));
    messages.push_back(notARegularFileMessage(path));
    messages.push_back(fileErrorMessage(path, ENOSPC) + " 无法为原文件建立备份，文件没有保存。");
    messages.push_back(CLexicariumDoc::untitledName());
    for (const char *step : {StepNames::kPaste, StepNames::kReplace, StepNames::kReplaceAll, StepNames::kEdit,
                             StepNames::kAdd, StepNames::kInsert, StepNames::kLibraryInfo, StepNames::kImport,
                             StepNames::kSaveRemovesEmpty})
        messages.push_back(step);
    // A count inside the text checks that translation keeps the number it found.
    messages.push_back("删除 12 个单词");
    return messages;
}

// The model writes Chinese, so under Chinese every message must come back unchanged. Under English
// no Chinese may remain outside the path, and a message that had the path must still hold it
// exactly.
TEST(ModelTexts, ModelMessagesSpeakTheWindowsLanguageAndKeepTheirPaths)
{
    for (const std::string &message : modelMessages()) {
        const QString shown = ModelTexts::translate(message);
        if (english()) {
            // The path itself holds Chinese, so it is removed before hasChinese; otherwise every
            // message naming it would fail.
            QString withoutPath = shown;
            withoutPath.remove(QStringLiteral("/tmp/课本 %2/words.bwl"));
            EXPECT_FALSE(hasChinese(withoutPath)) << shown.toStdString();
            if (message.find("/tmp/") != std::string::npos)
                EXPECT_TRUE(shown.contains(QStringLiteral("/tmp/课本 %2/words.bwl"))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown.toStdString(), message);
        }
    }
}

TEST(ModelTexts, NestedReasonIsTranslatedAndUnknownTextPassesUnchanged)
{
    // Both the file error and the appended backup sentence must be translated; the exact English
    // is compared only on the English run.
    const QString shown = ModelTexts::translate(fileErrorMessage("a.bwl", ENOSPC) + " 无法为原文件建立备份，文件没有保存。");
    if (english())
        EXPECT_EQ(shown, QStringLiteral("Error accessing the file “a.bwl”: The disk is full. The original file could not "
                                        "be backed up; the file was not saved."));
    // Text that matches no known message comes back as it was, in either language.
    EXPECT_EQ(ModelTexts::translate(std::string("这句话不是程序说的")), QStringLiteral("这句话不是程序说的"));
}

// Every text of the window has its English, with the same arguments, the same menu
// shortcut and a mnemonic where the Chinese has one.
TEST(Translation, EveryTextHasItsEnglish)
{
    QFile file(QStringLiteral(LEXICARIUM_TRANSLATION));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    // Each <source> is remembered so that the <translation> after it inside the same message is
    // compared with it; this relies on that order in the file.
    int messages = 0;
    static const QRegularExpression argument(QStringLiteral("%\\d"));
    // Sorted, so that English may reorder its arguments: "%2 of %1" and "%1 … %2" both give ["%1",
    // "%2"]. A missing or extra argument still fails.
    const auto arguments = [](const QString &text) {
        QStringList found;
        for (auto it = argument.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString english = xml.readElementText();
            EXPECT_FALSE(unfinished || english.isEmpty()) << "no English for " << source.toStdString();
            EXPECT_EQ(arguments(english), arguments(source)) << source.toStdString();
            // The part after the first tab is the menu shortcut: "打开(&O)...\tCtrl+O" gives
            // "Ctrl+O", and both sides must agree. Without a tab both parts are empty.
            EXPECT_EQ(english.section(QLatin1Char('\t'), 1), source.section(QLatin1Char('\t'), 1)) << source.toStdString();
            // A Chinese mnemonic written "(&F)" needs an & somewhere in the English, not
            // necessarily on the same letter.
            if (source.contains(QStringLiteral("(&")))
                EXPECT_TRUE(english.contains(QLatin1Char('&'))) << source.toStdString();
            EXPECT_FALSE(hasChinese(english)) << english.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // More than 300 translations rules out a file that parses cleanly but has lost most of its
    // messages.
    EXPECT_GT(messages, 300);
}

} // namespace
