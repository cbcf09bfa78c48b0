#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

// What the inputs of a target look like, so the mutator can also grow their structure.
enum class InputKind { binary, text, json };

// Derives new inputs from old ones: bit flips, random bytes, byte inserts and deletes, copied
// ranges, interesting numbers (binary and decimal), splices with other inputs, tokens of the
// seeds, and for JSON ever deeper nesting. Deterministic for a given seed.
class Mutator {
public:
    Mutator(std::uint64_t seed, InputKind kind, std::size_t maxLength);

    // Tokens (words, quoted texts, numbers) worth inserting: taken from the seeds.
    void addTokensFrom(const std::string& input);
    std::size_t tokenCount() const { return m_tokens.size(); }

    // One to a few stacked mutations of `input`; `others` feed the splices.
    std::string mutate(const std::string& input, const std::vector<std::string>& others);

    std::uint64_t next() { return m_random(); }
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(m_random() % bound); }

private:
    void mutateOnce(std::string& data, const std::vector<std::string>& others);
    void flipBits(std::string& data);
    void setRandomByte(std::string& data);
    void insertBytes(std::string& data);
    void eraseBytes(std::string& data);
    void copyRange(std::string& data);
    void writeInterestingInteger(std::string& data);
    void replaceDecimal(std::string& data);
    void splice(std::string& data, const std::vector<std::string>& others);
    void insertToken(std::string& data);
    void nestDeeper(std::string& data);

    std::mt19937_64 m_random;
    InputKind m_kind;
    std::size_t m_maxLength;
    std::vector<std::string> m_tokens;
};

}  // namespace fuzz
