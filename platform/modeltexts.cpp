#include "platform/modeltexts.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

#include "model/lexicariumdoc.h"

namespace ModelTexts {

namespace {

// One of the model's texts. Arguments whose bit is set in nestedArgs are the model's own
// texts (a reason, a field's name) and are translated in turn; the others are numbers,
// names and paths and are kept.
struct Pattern
{
    const char *source;
    unsigned nestedArgs;
};

// These must stay word for word what the model says (model/feedback.cpp, model/wordlib.cpp,
// model/lexicariumdoc.cpp, model/undostep.h, model/entrystream.cpp).
const Pattern kPatterns[] = {
    // Why a file could not be read or written.
    {QT_TRANSLATE_NOOP("ModelTexts", "文件或文件夹不存在。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "拒绝访问。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "磁盘空间不足。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "超出磁盘配额。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "文件系统是只读的。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "这是一个文件夹，不是文件。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "路径中的某一部分不是文件夹。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "文件太大。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "文件名太长。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "读写设备时出错。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "系统错误：%1。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "访问文件“%1”时出错：%2"), 0b10},
    {QT_TRANSLATE_NOOP("ModelTexts", "无法打开“%1”：它不是一个普通文件（可能是文件夹、设备或管道），不能当作词库打开。"), 0},
    // Reading and saving a library.
    {QT_TRANSLATE_NOOP("ModelTexts", "文件长度有错！"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "词库文件头中记录的数据长度有错，已按文件的实际长度读出全部 %1 个单词。请检查后再保存。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "词库文件头中记录的单词数有错，已按单词数据本身解开，读出 %1 个单词。请检查后再保存。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "词库文件已损坏：单词数据不完整，只读出了 %1 个单词。保存到这个文件时会先询问，并把原文件留作备份。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "文件类型不匹配！"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "文件版本号不匹配！"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "词库的内容无法按原样写入文件，文件没有保存。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "词库太大，无法保存。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "第 %1 个单词的%2 %3 无法按原样保存到词库文件中，请换一个课号。文件没有保存。"), 0b10},
    {QT_TRANSLATE_NOOP("ModelTexts", "第 %1 个单词的%2含有字符“$”，词库文件无法保存这个字符，请删去它。文件没有保存。"), 0b10},
    {QT_TRANSLATE_NOOP("ModelTexts", "“%1”打开时有错，可能没有读出全部单词。要用现在的内容替换它吗？原文件会先另存为备份。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "%1 无法为原文件建立备份，文件没有保存。"), 0b1},
    {QT_TRANSLATE_NOOP("ModelTexts", "原文件已另存为“%1”。"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "无标题"), 0},
    // The fields of an entry, as the messages name them.
    {QT_TRANSLATE_NOOP("ModelTexts", "单词"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "音标"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "词义"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "课号"), 0},
    // Undo steps, as the Edit menu names them.
    {QT_TRANSLATE_NOOP("ModelTexts", "删除 %1 个单词"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "粘贴"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "替换"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "全部替换"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "编辑"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "添加新单词"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "插入新单词"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "词库信息"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "导入"), 0},
    {QT_TRANSLATE_NOOP("ModelTexts", "保存时移除空单词"), 0},
};

struct CompiledPattern
{
    const Pattern *pattern;
    QRegularExpression match;
    QList<int> argNumbers;   // the number of each capture, in the order they appear
};

CompiledPattern compile(const Pattern &pattern)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    const QString source = QString::fromUtf8(pattern.source);
    QString expression = QStringLiteral("^");
    QList<int> numbers;
    qsizetype done = 0;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        expression += QRegularExpression::escape(source.mid(done, m.capturedStart() - done));
        expression += QStringLiteral("(.*?)");
        numbers << m.captured(1).toInt();
        done = m.capturedEnd();
    }
    expression += QRegularExpression::escape(source.mid(done)) + QStringLiteral("$");
    return {&pattern, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), numbers};
}

const QList<CompiledPattern> &compiledPatterns()
{
    static const QList<CompiledPattern> patterns = [] {
        QList<CompiledPattern> list;
        for (const Pattern &pattern : kPatterns)
            list << compile(pattern);
        return list;
    }();
    return patterns;
}

QString fill(const CompiledPattern &compiled, const QRegularExpressionMatch &m)
{
    QString text = QCoreApplication::translate("ModelTexts", compiled.pattern->source);
    QList<QString> args(compiled.argNumbers.size() + 1);
    for (int i = 0; i < compiled.argNumbers.size(); ++i) {
        const int number = compiled.argNumbers[i];
        const QString arg = m.captured(i + 1);
        args[number] = (compiled.pattern->nestedArgs >> (number - 1)) & 1 ? translate(arg) : arg;
    }
    // In one pass, so that a path holding "%2" stays as it is.
    switch (args.size() - 1) {
    case 0: return text;
    case 1: return text.arg(args[1]);
    case 2: return text.arg(args[1], args[2]);
    default: return text.arg(args[1], args[2], args[3]);
    }
}

} // namespace

QString translate(const QString &text)
{
    for (const CompiledPattern &compiled : compiledPatterns()) {
        const QRegularExpressionMatch m = compiled.match.match(text);
        if (m.hasMatch())
            return fill(compiled, m);
    }
    return text;
}

QString translate(const std::string &text)
{
    return translate(QString::fromStdString(text));
}

QString documentTitle(const CLexicariumDoc &doc)
{
    QString title = QString::fromStdString(doc.GetTitle());
    const QString untitled = QString::fromUtf8(CLexicariumDoc::untitledName());
    if (!doc.hasPath() && title.startsWith(untitled))
        title.replace(0, untitled.size(), translate(untitled));
    return title;
}

} // namespace ModelTexts
