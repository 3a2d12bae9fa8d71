/*
 * Reads the entries behind a header by trying candidate readings in order and taking the first
 * sound one. candidates builds the list: the declared length with the header key, the whole rest
 * with that key, then both lengths with the key the first byte implies. When no reading is sound,
 * the header's own reading is returned, marked Damaged.
 */
#include "model/streamrecovery.h"

#include <algorithm>
#include <vector>

#include "model/worditem.h"

namespace StreamRecovery {

namespace {

struct Candidate
{
    size_t length;
    uint8_t key;
    State state;
};

// The candidates in the order they are tried, the header's own reading first.
std::vector<Candidate> candidates(const std::string &rest, size_t declared, bool scrambled, uint8_t key)
{
    const size_t taken = std::min(declared, rest.size());
    // The declared length is clamped to the bytes actually there.
    std::vector<Candidate> out{{taken, key, State::Sound}};
    if (declared < rest.size())
        out.push_back({rest.size(), key, State::LengthRecovered});
    if (scrambled && !rest.empty()) {
        // The implied key is the first stored byte XOR '$'.
        const uint8_t implied = uint8_t(rest[0]) ^ uint8_t('$');
        // A key equal to the header's would only repeat readings already listed.
        if (implied != key) {
            out.push_back({taken, implied, State::KeyRecovered});
            if (declared < rest.size())
                out.push_back({rest.size(), implied, State::KeyRecovered});
        }
    }
    return out;
}

} // namespace

bool isSound(std::string_view plainStream, const EntryStream::WordList &entries)
{
    const size_t n = plainStream.size();
    if (n < 2 || plainStream[n - 2] != '$' || plainStream[n - 1] != '$')
        return false;
    // The end mark alone is an empty library; anything longer must yield an entry.
    return n == 2 || !entries.empty();
}

Result read(std::string rest, size_t declared, bool scrambled, uint8_t key, size_t expectedEntries)
{
    const std::vector<Candidate> tries = candidates(rest, declared, scrambled, key);
    Result first;
    for (const Candidate &c : tries) {
        std::string plain;
        if (tries.size() == 1) {
            rest.resize(c.length);   // the usual case: one reading, and no copy of the stream
            plain = std::move(rest);
        } else {
            plain = rest.substr(0, c.length);
        }
        if (scrambled)
            EntryStream::scramble(plain.data(), plain.size(), c.key);
        Result result{c.state, c.length, {}};
        // Every entry takes at least six bytes ("$W" "$L" and the lesson).
        result.entries.reserve(std::min(expectedEntries, plain.size() / 6));
        EntryStream::read(plain, result.entries);
        if (isSound(plain, result.entries))
            return result;
        // Only the header's own reading is kept for the Damaged result.
        if (&c == &tries.front())
            first = std::move(result);
    }
    first.state = State::Damaged;
    return first;
}

} // namespace StreamRecovery
