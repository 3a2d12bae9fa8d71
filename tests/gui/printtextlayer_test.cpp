// The text a PDF reader finds in a printed library is the text that was printed: every word,
// meaning and header of the sample, and the characters whose glyphs some Chinese fonts share
// with the Kangxi radicals (示 and ⽰, 门 and ⻔), come back as the characters they are.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "model/librarybuilder.h"
#include "model/wordlib.h"
#include "model/worditem.h"
#include "platform/fonts.h"
#include "platform/textcodec.h"
#include "print/printfamily.h"
#include "print/printjob.h"
#include "print/printoutput.h"
#include "support/sampleprinting.h"

namespace {

QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s+")));
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return withoutSpaces(QString::fromUtf8(process.readAllStandardOutput()));
}

PrintSettings builtIn()
{
    return PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
}

// The program itself prints the sample, as from a terminal, with settings of its own.
TEST(PdfTextLayer, EveryWordMeaningAndHeaderOfTheSampleReadsBack)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));
    ASSERT_TRUE(printSampleToPdf(dir.path(), pdf));
    const QString text = pdfText(pdf);

    CWordLib lib;
    lib.SetPathName(LEXICARIUM_SAMPLE_LIBRARY);
    ASSERT_GT(lib.Load(), 0);
    int missing = 0;
    for (const auto &item : lib.entries()) {
        for (const std::string_view field : {item->word(), item->meaning()}) {
            const QString expected = withoutSpaces(TextCodec::fromGbk(field));
            if (!text.contains(expected)) {
                ++missing;
                ADD_FAILURE() << expected.toStdString();
            }
        }
    }
    EXPECT_EQ(missing, 0);

    const PrintSettings settings = builtIn();
    PrintJob job(settings, lib, PrintOutput::programTexts());
    QImage sheet(4961, 7016, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(23622);
    sheet.setDotsPerMeterY(23622);
    job.begin(sheet, 0);
    ASSERT_FALSE(job.headerText().isEmpty());
    EXPECT_TRUE(text.contains(withoutSpaces(job.headerText()))) << job.headerText().toStdString();
}

// Every character of GBK whose glyph the serif Chinese substitute shares with a radical or a
// lower code point: each must read back as itself, not as ⼈, ⽰, ⻔ ...
TEST(PdfTextLayer, CharactersThatShareGlyphsWithRadicalsReadBackAsThemselves)
{
    const char *const table[] = {
        "示入门见人",
        "一丨丬丶丿乙乚乛亀亅二亠亻儿兀八冂冖冫几凵刀刂力勹匕匚匸十卜卤卩厂厶又口囗土士夂大女子宀寸小",
        "尢尣尸屮山巛工己巳巾干幺广廴廾弋弓彐彑彡彳心忄戈户手扌支攴攵文斉斗斤方无旡日曰月木欠止歹歺",
        "殳毋母比毛氏民气水氵火灬爪父爻爿片牙牛犬犭玄玉瓜瓦甘生用田疋疒癶白皮皿目矛矢石礻禸禾穴立竜",
        "竹米糸糹纟缶网罒罓羊羽老耂而耒聿肀肉臣自至臼舌舛舟艮色艸艹虍虎虫血行衣衤襾覀見角言讠谷豆豕",
        "豸貝贝赤走足身車车辛辰辵辶邑酉釆里金钅長镸长門阜阝隶隹雨靑青非面革韋韦韭音頁页風风飛飞食飠",
        "饣首香馬马骨高髟鬥鬯鬲鬼魚鱼鳥鸟鹵鹿麥麦麻黃黄黍黑黹黽黾鼎鼓鼠鼻齊齐齒齿龍龙龜龟龠郎凉秊裏隣",
        "嗀〈〉",
    };
    CWordLib lib;
    lib.Reset();
    for (const char *meaning : table) {
        std::string gbk;
        ASSERT_TRUE(TextCodec::toGbk(QString::fromUtf8(meaning), &gbk)) << meaning;
        auto item = std::make_unique<CWordItem>();
        item->SetItem("w", "", gbk, 1);
        LibraryBuilder(lib).add(std::move(item));
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("radicals.pdf"));
    QString error;
    ASSERT_TRUE(PrintOutput::printToPdf(pdf, builtIn(), lib, &error)) << error.toStdString();
    const QString text = pdfText(pdf);
    for (const char *meaning : table)
        EXPECT_TRUE(text.contains(QString::fromUtf8(meaning))) << meaning << "\nread: " << text.toStdString();
}

// The family the Chinese text prints in draws each of those characters with a glyph of its own.
TEST(PdfTextLayer, TheChineseTextPrintsInAFamilyWithoutSharedRadicalGlyphs)
{
    const QString family = PrintFamily::forFace(QString::fromUtf8(Fonts::kTextFace));
    EXPECT_FALSE(PrintFamily::sharesRadicalGlyphs(family)) << family.toStdString();
    if (QFontDatabase::hasFamily(QStringLiteral("Noto Serif CJK SC"))) {
        EXPECT_TRUE(PrintFamily::sharesRadicalGlyphs(QStringLiteral("Noto Serif CJK SC")));
    }
}

} // namespace
