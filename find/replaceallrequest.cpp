/*
 * Turns the Find Text dialog's typed find and replace texts into a TextQuery and a replacement,
 * and runs the replacer over the entry list through the library editor. It then words the outcome:
 * either a count of replacements, or the refusal with the entry and field where it stopped,
 * followed by a note that nothing was replaced.
 */
#include "find/replaceallrequest.h"

#include <QCoreApplication>

#include "model/phoneticsymbols.h"
#include "platform/textcodec.h"
#include "platform/modeltexts.h"

namespace {

// Each form is set only when its conversion succeeds, so the replacement may carry GBK bytes,
// phonetic codes, both or neither.
TextReplacer::Replacement replacementFor(const QString &text)
{
    TextReplacer::Replacement replacement;
    std::string bytes;
    if (TextCodec::toGbk(text, &bytes))
        replacement.gbk = std::move(bytes);
    std::string codes;
    if (PhoneticSymbols::toCodes(text.toStdString(), &codes))
        replacement.codes = std::move(codes);
    return replacement;
}

} // namespace

ReplaceAllRequest::ReplaceAllRequest(const QString &findText, const QString &replaceText, FindOptions options)
    : m_replaceText(replaceText), m_query(queryFor(findText, options)), m_replacement(replacementFor(replaceText))
{
}

TextQuery ReplaceAllRequest::queryFor(const QString &text, FindOptions options)
{
    std::string gbk;
    const bool storable = TextCodec::toGbk(text, &gbk);
    // Without GBK bytes the query can still match transcriptions through the UTF-8 text.
    return TextQuery(storable ? std::optional<std::string>(std::move(gbk)) : std::nullopt, text.toStdString(),
                     options);
}

QString ReplaceAllRequest::run(LibraryEditor &editor, EntryList list)
{
    m_outcome = TextReplacer(m_query, m_replacement).replaceAll(editor, list);
    if (m_outcome.refusal != TextReplacer::Refusal::None)
        return refusal();
    return QCoreApplication::translate("ReplaceAllRequest", "已替换 %1 处。").arg(m_outcome.count);
}

QString ReplaceAllRequest::refusal() const
{
    // The item is zero-based, so entry 0 is shown as the first word; the field name is passed
    // through the model's translations.
    const QString entry = QCoreApplication::translate("ReplaceAllRequest", "第 %1 个单词的%2").arg(m_outcome.item + 1)
                              .arg(ModelTexts::translate(std::string(EntryStream::fieldName(m_outcome.field))));
    const QString nothing = QCoreApplication::translate("ReplaceAllRequest", "没有替换任何内容。");
    switch (m_outcome.refusal) {
    case TextReplacer::Refusal::NotGbk:
        return QCoreApplication::translate("ReplaceAllRequest", "替换内容“%1”中有词库文件无法保存的字符，不能放入%2中。").arg(m_replaceText, entry) + nothing;
    case TextReplacer::Refusal::NoPhoneticCode:
        return QCoreApplication::translate("ReplaceAllRequest", "替换内容“%1”中有字符没有对应的音标代码，不能放入%2中。").arg(m_replaceText, entry) +
               nothing;
    // Every refusal other than the two cases above is reported as a dollar sign in the result.
    default:
        return QCoreApplication::translate("ReplaceAllRequest", "替换后%1中会含有字符“$”，词库文件无法保存这个字符。").arg(entry) + nothing;
    }
}
