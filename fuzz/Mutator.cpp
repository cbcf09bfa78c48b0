/*
 * Makes new inputs from old ones by one to four random edits, from flipped bits to spliced corpus
 * inputs and deep nesting. addTokensFrom must see the seeds before mutate can insert their words
 * and strings; without tokens, insertToken falls back on insertBytes. The edits work in place on
 * one string and may grow it past the limit, which mutate enforces at the end. Choices are drawn
 * through next and below, so adding or reordering a draw changes what a given seed produces.
 */
#include "Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string_view>

namespace fuzz {

namespace {

constexpr std::array<std::uint64_t, 20> kInterestingIntegers = {
    0, 1, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 13, 4096, 4097, 0xFFFFFFFF,
    0x7FFFFFFF, 0x80000000, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 1024 * 1024 + 1};

// Includes values just past common limits: 1e309 overflows a double, and 18446744073709551616 is
// one more than a 64-bit unsigned integer holds.
constexpr std::array<std::string_view, 24> kInterestingDecimals = {
    "0", "-0", "1", "-1", "00", "0.0", "1e308", "-1e308", "1e309", "4.9e-324", "1.5", "-2.5e-3",
    "127", "128", "255", "256", "32767", "65536", "2147483648", "4294967296", "9223372036854775807",
    "9223372036854775808", "-9223372036854775809", "18446744073709551616"};

// Separators and characters that parsers of texts, URLs and JSON treat specially.
constexpr char kSpecialBytes[] = "\"\\{}[]:,.%/?#&=+@-_ \t\r\n\x00\x7f\x80\xc3\xff";
// The length is given explicitly because the array contains a zero byte, where a view built from
// the pointer alone would end; the 1 subtracted is the terminator.
constexpr std::string_view kSpecialCharacters(kSpecialBytes, sizeof kSpecialBytes - 1);

// The cast matters: isalnum is undefined for the negative values that bytes above 0x7F have where
// char is signed.
bool isTokenCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

}  // namespace

Mutator::Mutator(std::uint64_t seed, InputKind kind, std::size_t maxLength)
    : m_random(seed), m_kind(kind), m_maxLength(maxLength) {}

// Collects quoted strings with their quotes and bare words of 2 to 64 characters: {"id":42} gives
// "id" and 42. The set drops duplicates and sorts, so repeated calls add to the earlier tokens.
void Mutator::addTokensFrom(const std::string& input) {
    std::set<std::string> tokens(m_tokens.begin(), m_tokens.end());
    std::size_t i = 0;
    while (i < input.size()) {
        if (input[i] == '"') {
            const auto close = input.find('"', i + 1);
            // Without a closing quote the rest of the input yields no tokens; those found so far
            // are kept.
            if (close == std::string::npos) break;
            if (close - i + 1 <= 64) tokens.insert(input.substr(i, close - i + 1));
            i = close + 1;
        } else if (isTokenCharacter(input[i])) {
            std::size_t end = i;
            while (end < input.size() && isTokenCharacter(input[end])) ++end;
            if (end - i >= 2 && end - i <= 64) tokens.insert(input.substr(i, end - i));
            i = end;
        } else {
            ++i;
        }
    }
    m_tokens.assign(tokens.begin(), tokens.end());
}

std::string Mutator::mutate(const std::string& input, const std::vector<std::string>& others) {
    std::string data = input;
    const std::size_t rounds = 1 + below(4);
    for (std::size_t i = 0; i < rounds; ++i) mutateOnce(data, others);
    if (data.size() > m_maxLength) data.resize(m_maxLength);
    return data;
}

void Mutator::mutateOnce(std::string& data, const std::vector<std::string>& others) {
    // Only JSON inputs can draw 10, which reaches nestDeeper through the default. Tokens hold two
    // cases and so come up twice as often as any other edit.
    switch (below(m_kind == InputKind::json ? 11 : 10)) {
        case 0: flipBits(data); break;
        case 1: setRandomByte(data); break;
        case 2: insertBytes(data); break;
        case 3: eraseBytes(data); break;
        case 4: copyRange(data); break;
        case 5: writeInterestingInteger(data); break;
        case 6: replaceDecimal(data); break;
        case 7: splice(data, others); break;
        case 8:
        case 9: insertToken(data); break;
        default: nestDeeper(data); break;
    }
}

void Mutator::flipBits(std::string& data) {
    if (data.empty()) return;
    const std::size_t flips = 1 + below(4);
    // Two flips may hit the same bit and cancel out, so the data can come back unchanged.
    for (std::size_t i = 0; i < flips; ++i) data[below(data.size())] ^= static_cast<char>(1u << below(8));
}

void Mutator::setRandomByte(std::string& data) {
    if (data.empty()) return;
    const std::size_t at = below(data.size());
    data[at] = below(2) == 0 ? static_cast<char>(next()) : kSpecialCharacters[below(kSpecialCharacters.size())];
}

void Mutator::insertBytes(std::string& data) {
    const std::size_t at = below(data.size() + 1);
    // Mostly 1 to 4 bytes, but about one time in eight up to 128.
    const std::size_t count = 1 + below(below(8) == 0 ? 128 : 4);
    std::string bytes;
    const bool repeated = below(2) == 0;
    const char fill = kSpecialCharacters[below(kSpecialCharacters.size())];
    for (std::size_t i = 0; i < count; ++i) bytes += repeated ? fill : static_cast<char>(next());
    data.insert(at, bytes);
}

void Mutator::eraseBytes(std::string& data) {
    if (data.empty()) return;
    const std::size_t at = below(data.size());
    data.erase(at, 1 + below(std::min<std::size_t>(data.size() - at, below(4) == 0 ? 256 : 8)));
}

void Mutator::copyRange(std::string& data) {
    if (data.empty()) return;
    const std::size_t from = below(data.size());
    const std::size_t length = 1 + below(std::min<std::size_t>(data.size() - from, 64));
    const std::string range = data.substr(from, length);
    const std::size_t to = below(data.size() + 1);
    if (below(2) == 0) {
        data.insert(to, range);
    } else {
        // The count is cut at the end of the data while the whole range is written, so the data
        // can grow; at the very end this appends.
        data.replace(to, std::min(range.size(), data.size() - to), range);
    }
}

void Mutator::writeInterestingInteger(std::string& data) {
    // One time in four the value moves by -1, 0 or 1, to reach both sides of a limit; 0 less 1
    // wraps to all ones.
    const std::uint64_t value = kInterestingIntegers[below(kInterestingIntegers.size())] + (below(4) == 0 ? next() % 3 - 1 : 0);
    const std::size_t width = std::size_t{1} << below(4);  // 1, 2, 4 or 8 bytes
    if (data.size() < width) {
        // Short data is padded with zeros first; otherwise the subtraction for the position would
        // wrap.
        data.resize(width, '\0');
    }
    const std::size_t at = below(data.size() - width + 1);
    const bool bigEndian = below(2) == 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t shift = 8 * (bigEndian ? width - 1 - i : i);
        data[at + i] = static_cast<char>((value >> shift) & 0xFF);
    }
}

void Mutator::replaceDecimal(std::string& data) {
    const std::string_view decimal = kInterestingDecimals[below(kInterestingDecimals.size())];
    // Replace a run of digits when there is one near a random place, else insert.
    const std::size_t start = below(data.size() + 1);
    std::size_t digit = start;
    while (digit < data.size() && !std::isdigit(static_cast<unsigned char>(data[digit]))) ++digit;
    if (digit == data.size()) {
        data.insert(start, decimal);
        return;
    }
    std::size_t end = digit;
    while (end < data.size() && (std::isdigit(static_cast<unsigned char>(data[end])) || data[end] == '.')) ++end;
    // Takes a leading minus along: in "a:-12.5," a search from the start replaces "-12.5" as a
    // whole, which avoids a doubled sign.
    if (digit > 0 && data[digit - 1] == '-') --digit;
    data.replace(digit, end - digit, decimal);
}

void Mutator::splice(std::string& data, const std::vector<std::string>& others) {
    if (others.empty()) return;
    const std::string& other = others[below(others.size())];
    if (other.empty()) return;
    const std::size_t otherAt = below(other.size());
    if (below(2) == 0) {
        // Head of this input, tail of the other.
        data = data.substr(0, below(data.size() + 1)) + other.substr(otherAt);
    } else {
        const std::size_t length = 1 + below(std::min<std::size_t>(other.size() - otherAt, 256));
        data.insert(below(data.size() + 1), other.substr(otherAt, length));
    }
}

void Mutator::insertToken(std::string& data) {
    if (m_tokens.empty()) {
        insertBytes(data);
        return;
    }
    const std::string& token = m_tokens[below(m_tokens.size())];
    const std::size_t at = below(data.size() + 1);
    if (below(2) == 0 || at == data.size()) {
        data.insert(at, token);
    } else {
        // Overwrites as many bytes as the token has, or those left before the end.
        data.replace(at, std::min(token.size(), data.size() - at), token);
    }
}

void Mutator::nestDeeper(std::string& data) {
    // Wraps a range in arrays or objects, a few levels or very many.
    const std::size_t from = below(data.size() + 1);
    // May be 0, which puts an empty array or object nest at that place.
    const std::size_t length = below(data.size() - from + 1);
    const std::size_t levels = below(4) == 0 ? 1 + below(m_maxLength / 2 + 1) : 1 + below(8);
    const bool objects = below(2) == 0;
    std::string open;
    std::string close;
    // The size is tested before a level is added, so the last one may overshoot slightly. With 10
    // bytes of data and a limit of 4096, arrays stop at 2043 levels, which fill the limit exactly.
    for (std::size_t i = 0; i < levels && open.size() + close.size() + data.size() < m_maxLength; ++i) {
        open += objects ? "{\"a\":" : "[";
        close += objects ? "}" : "]";
    }
    data = data.substr(0, from) + open + data.substr(from, length) + close + data.substr(from + length);
}

}  // namespace fuzz
