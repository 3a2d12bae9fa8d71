/*
 * Keeps PrintSettings under the "PageSetup" group of a QSettings, driven by tables of member
 * pointers, so load and save walk the same keys in the same way. load starts from the built-in
 * settings and replaces a value only when the stored one is present, parses and lies in range. A
 * font is taken only as a whole record. A process-wide pointer set by setCurrent routes remembered
 * and remember; while it is null, remembered returns the built-in settings and remember does
 * nothing.
 */
#include "print/printsettingsstore.h"

#include <QSettings>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/fonts.h"
#include "platform/textcodec.h"
#include "print/printsettings.h"

namespace {

// Not owned: whoever calls setCurrent must keep the store alive while it is set, or set null
// again, because the static functions dereference it.
PrintSettingsStore *g_current = nullptr;

const char kGroup[] = "PageSetup";

struct Number
{
    const char *key;
    int PrintSettings::*member;
    // Upper bound, inclusive; load pairs it with a lower bound of 0. A stored margin of 250 is out
    // of range, so the built-in 100 stays.
    int high;
};
const Number kNumbers[] = {
    {"leftMargin", &PrintSettings::m_nLeftMargin, 200},   {"rightMargin", &PrintSettings::m_nRightMargin, 200},
    {"topMargin", &PrintSettings::m_nTopMargin, 200},     {"bottomMargin", &PrintSettings::m_nBottomMargin, 200},
    {"lineSpacing", &PrintSettings::m_nLineSpacing, 50},
};

struct Switch
{
    const char *key;
    bool PrintSettings::*member;
};
const Switch kSwitches[] = {
    {"printHeader", &PrintSettings::m_bPrintHeader},   {"printFooter", &PrintSettings::m_bPrintFooter},
    {"printNumber", &PrintSettings::m_bPrintNumber},   {"printWord", &PrintSettings::m_bPrintWord},
    {"printPhonetic", &PrintSettings::m_bPrintPhonetic}, {"printMeaning", &PrintSettings::m_bPrintMeaning},
    {"printLesson", &PrintSettings::m_bPrintLesson},   {"mirrorHeader", &PrintSettings::m_bMirrorHeader},
    {"tableRules", &PrintSettings::m_bTableRules},
};

// The layout by name, so that the stored value reads as what it is.
const char kLayoutKey[] = "layout";
// Load tests only for the table name: "list", a missing key or any other text keeps the built-in
// List.
const char kListName[] = "list";
const char kTableName[] = "table";

struct Template
{
    const char *key;
    std::string PrintSettings::*member;
};
const Template kTemplates[] = {{"header", &PrintSettings::m_strHeader}, {"footer", &PrintSettings::m_strFooter}};

struct Font
{
    const char *key;
    LogFont PrintSettings::*member;
};
const Font kFonts[] = {
    {"wordFont", &PrintSettings::m_lfWord}, {"phoneticFont", &PrintSettings::m_lfPhonetic},
    {"textFont", &PrintSettings::m_lfText}, {"headerFont", &PrintSettings::m_lfHeader},
    {"footerFont", &PrintSettings::m_lfFooter},
};

// The record's fields by name; the face stands apart. Each with the range it may take.
struct FontNumber
{
    const char *key;
    // Each entry sets exactly one of wide and narrow; loadFont and saveFont choose between them by
    // whether wide is null.
    int32_t LogFont::*wide;
    uint8_t LogFont::*narrow;
    int low;
    int high;
};
const FontNumber kFontNumbers[] = {
    {"height", &LogFont::lfHeight, nullptr, 1, 16380},
    {"width", &LogFont::lfWidth, nullptr, -16380, 16380},
    {"escapement", &LogFont::lfEscapement, nullptr, -3600, 3600},
    {"orientation", &LogFont::lfOrientation, nullptr, -3600, 3600},
    {"weight", &LogFont::lfWeight, nullptr, 0, 1000},
    {"italic", nullptr, &LogFont::lfItalic, 0, 255},
    {"underline", nullptr, &LogFont::lfUnderline, 0, 255},
    {"strikeOut", nullptr, &LogFont::lfStrikeOut, 0, 255},
    {"charSet", nullptr, &LogFont::lfCharSet, 0, 255},
    {"outPrecision", nullptr, &LogFont::lfOutPrecision, 0, 255},
    {"clipPrecision", nullptr, &LogFont::lfClipPrecision, 0, 255},
    {"quality", nullptr, &LogFont::lfQuality, 0, 255},
    {"pitchAndFamily", nullptr, &LogFont::lfPitchAndFamily, 0, 255},
};

// Missing or non-numeric values fail toInt and give nullopt, as do values outside [low, high].
// With low 0 and high 200, "abc" gives nullopt, 200 gives 200, and 201 gives nullopt.
std::optional<int> readNumber(const QSettings &settings, const QString &key, int low, int high)
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

void loadFont(const QSettings &settings, const QString &group, LogFont &font)
{
    const QByteArray face = settings.value(group + QStringLiteral("/face")).toString().toUtf8();
    // A face as long as the record's face array or longer is refused, so the stored face must be
    // strictly shorter than it.
    if (face.isEmpty() || face.size() >= qsizetype(sizeof font.lfFaceName))
        return;   // nothing remembered, or not a face this record can hold: the built-in font
    // Works on a copy: one missing or out-of-range number returns early and leaves the caller's
    // font untouched, so a record is never half-read.
    LogFont read = font;
    read.setFace(face.constData());
    for (const FontNumber &n : kFontNumbers) {
        const std::optional<int> value = readNumber(settings, group + QLatin1Char('/') + QLatin1String(n.key), n.low, n.high);
        if (!value)
            return;
        if (n.wide)
            read.*n.wide = *value;
        else
            read.*n.narrow = uint8_t(*value);
    }
    font = read;
}

void saveFont(QSettings &settings, const QString &group, const LogFont &font)
{
    // Every number is written as an int, whatever the width of its member, so loadFont reads all
    // fields back the same way.
    settings.setValue(group + QStringLiteral("/face"), QString::fromUtf8(font.lfFaceName));
    for (const FontNumber &n : kFontNumbers)
        settings.setValue(group + QLatin1Char('/') + QLatin1String(n.key), n.wide ? int(font.*n.wide) : int(font.*n.narrow));
}

PrintSettings builtIn()
{
    return PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
}

} // namespace

PrintSettingsStore::PrintSettingsStore(QSettings &settings) : m_settings(settings)
{
}

PrintSettings PrintSettingsStore::load() const
{
    // Starting from the built-in settings is what makes every missing or rejected key fall back to
    // its built-in value.
    PrintSettings s = builtIn();
    // Keys below are relative to the group; this beginGroup must be matched by the endGroup at the
    // end. The reference member lets a const method change the group.
    m_settings.beginGroup(QLatin1String(kGroup));
    for (const Number &n : kNumbers)
        if (const std::optional<int> value = readNumber(m_settings, QLatin1String(n.key), 0, n.high))
            s.*n.member = *value;
    for (const Switch &b : kSwitches) {
        const QVariant value = m_settings.value(QLatin1String(b.key));
        // An absent key gives an invalid QVariant and keeps the built-in switch; any present value
        // goes through toBool.
        if (value.isValid())
            s.*b.member = value.toBool();
    }
    const QString layout = m_settings.value(QLatin1String(kLayoutKey)).toString();
    if (layout == QLatin1String(kTableName))
        s.m_layout = PrintSettings::Layout::Table;
    for (const Template &t : kTemplates) {
        const QVariant value = m_settings.value(QLatin1String(t.key));
        std::string gbk;
        // A template that cannot be converted to GBK keeps its built-in text.
        if (value.isValid() && TextCodec::toGbk(value.toString(), &gbk))
            s.*t.member = std::move(gbk);
    }
    for (const Font &f : kFonts)
        loadFont(m_settings, QLatin1String(f.key), s.*f.member);
    m_settings.endGroup();
    return s;
}

void PrintSettingsStore::save(const PrintSettings &s)
{
    m_settings.beginGroup(QLatin1String(kGroup));
    // Writes every value without checking it, so a value outside load's range is stored but read
    // back as the built-in one: a saved margin of 300 loads as 100.
    for (const Number &n : kNumbers)
        m_settings.setValue(QLatin1String(n.key), s.*n.member);
    for (const Switch &b : kSwitches)
        m_settings.setValue(QLatin1String(b.key), s.*b.member);
    m_settings.setValue(QLatin1String(kLayoutKey),
                        QLatin1String(s.m_layout == PrintSettings::Layout::Table ? kTableName : kListName));
    for (const Template &t : kTemplates)
        m_settings.setValue(QLatin1String(t.key), TextCodec::fromGbk(s.*t.member));
    for (const Font &f : kFonts)
        saveFont(m_settings, QLatin1String(f.key), s.*f.member);
    m_settings.endGroup();
    // Flushes to storage now rather than at some later point chosen by QSettings.
    m_settings.sync();
}

void PrintSettingsStore::setCurrent(PrintSettingsStore *store)
{
    g_current = store;
}

PrintSettings PrintSettingsStore::remembered()
{
    return g_current ? g_current->load() : builtIn();
}

void PrintSettingsStore::remember(const PrintSettings &settings)
{
    if (g_current)
        g_current->save(settings);
}
