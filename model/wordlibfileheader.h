#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The library's header: fixed-width fields, each text one byte longer than its width
// in the file so that it always ends in a terminator.
class CWordLibFileHeader
{
public:
    static constexpr size_t kBlockSize = 216;

    CWordLibFileHeader();
    void SetDefaults();

    // Copies text into a fixed field, cut to the field's width in bytes. Callers that take
    // user input check the length first, so that no double-byte character is cut in two.
    template <size_t N>
    static void SetText(char (&field)[N], const std::string &text)
    {
        size_t n = text.size() < N - 1 ? text.size() : N - 1;
        text.copy(field, n);
        for (size_t i = n; i < N; ++i)
            field[i] = '\0';
    }

    bool isLocked() const;

    char m_szFormat[7];
    uint8_t m_nVersion;
    char m_szEncrypt[7];
    int32_t m_nWordCount;
    char m_szCategory[41];
    char m_szName[41];
    char m_szAuthor[11];
    char m_szEmail[31];
    char m_szWebsite[41];
    char m_szPassword[17];
    int32_t m_nBodyLength;
    char m_szExtra[4];
};
