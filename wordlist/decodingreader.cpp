#include "wordlist/decodingreader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QStringDecoder>

namespace {

constexpr size_t kStartSize = 1 << 20;
constexpr size_t kChunkSize = 1 << 20;

} // namespace

DecodingReader::DecodingReader(CsvPieces::Read read, TextEncoding::Encoding encoding)
    : m_source(std::move(read)), m_encoding(encoding)
{
}

DecodingReader::~DecodingReader() = default;

bool DecodingReader::start()
{
    std::string head(kStartSize, '\0');
    size_t got = 0;
    while (got < head.size()) {
        const long n = m_source(head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            m_bEnded = true;
            break;
        }
        got += size_t(n);
    }
    head.resize(got);
    m_bytesRead = got;
    if (m_encoding == TextEncoding::Encoding::Auto)
        m_encoding = TextEncoding::detect(head, !m_bEnded);
    switch (m_encoding) {
    case TextEncoding::Encoding::Utf16LittleEndian:
        m_decoder = std::make_unique<QStringDecoder>(QStringDecoder::Utf16LE, QStringDecoder::Flag::Default);
        break;
    case TextEncoding::Encoding::Utf16BigEndian:
        m_decoder = std::make_unique<QStringDecoder>(QStringDecoder::Utf16BE, QStringDecoder::Flag::Default);
        break;
    case TextEncoding::Encoding::Gbk:
        m_decoder = std::make_unique<QStringDecoder>("GB18030");
        break;
    default:
        break;
    }
    m_bStarted = true;
    convert(head.data(), head.size());
    if (m_bEnded)
        flushDecoder();
    return true;
}

std::string DecodingReader::startText() const
{
    return m_out.substr(m_given);
}

void DecodingReader::convert(const char *data, size_t size)
{
    if (!m_decoder) {
        m_out.append(data, size);
        return;
    }
    const QString text = m_decoder->decode(QByteArrayView(data, qsizetype(size)));
    const QByteArray utf8 = text.toUtf8();
    m_out.append(utf8.constData(), size_t(utf8.size()));
}

// The decoder holds a character cut short at the very end, waiting for the rest, and has no
// call that flushes it. For GBK a line feed, which can neither end nor start a character,
// turns a waiting lead byte into U+FFFD; for UTF-16 an odd byte at the end is one.
void DecodingReader::flushDecoder()
{
    if (m_encoding == TextEncoding::Encoding::Gbk) {
        convert("\n", 1);
        m_out.pop_back();
    } else if (m_decoder && m_bytesRead % 2 != 0) {
        m_out += "\xEF\xBF\xBD";
    }
}

// Takes the next chunk of the input: 1 with text added, 0 at the end, -1 on an error.
int DecodingReader::fill()
{
    if (m_bEnded)
        return 0;
    std::string chunk(kChunkSize, '\0');
    const long n = m_source(chunk.data(), chunk.size());
    if (n < 0)
        return -1;
    if (n == 0) {
        m_bEnded = true;
        flushDecoder();
        return m_out.size() > m_given ? 1 : 0;
    }
    m_bytesRead += size_t(n);
    convert(chunk.data(), size_t(n));
    return 1;
}

long DecodingReader::read(char *data, size_t size)
{
    if (!m_bStarted && !start())
        return -1;
    while (m_given == m_out.size()) {
        m_out.clear();
        m_given = 0;
        const int filled = fill();
        if (filled <= 0)
            return filled;
    }
    const size_t n = std::min(size, m_out.size() - m_given);
    std::memcpy(data, m_out.data() + m_given, n);
    m_given += n;
    return long(n);
}
