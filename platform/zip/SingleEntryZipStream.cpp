/*
 * Reads a zip archive front to back as its bytes are pushed in, and inflates its one entry into a
 * temporary file. The public methods take a mutex and hand the call to Parser, which steps through
 * its states: local header, data, a descriptor if the sizes come late, trailer, done. Records are
 * gathered until whole, while entry data goes through a fixed output block that is counted,
 * checksummed and flushed to the file. A refusal sticks and stops the parsing. finish comes last:
 * it demands the done state, then renames the temporary file to its final name.
 */
#include "platform/zip/SingleEntryZipStream.h"

#include "platform/core/FileWriting.h"
#include "platform/zip/ZipPaths.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Record signatures as le32 yields them: the bytes 0x50 0x4b 0x03 0x04 at the start of a record
// read as 0x04034b50.
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint32_t kZip64EndRecord = 0x06064b50;
constexpr std::uint32_t kZip64Locator = 0x07064b50;
constexpr std::uint32_t kDescriptor = 0x08074b50;
// A 32-bit size that stands for the 64-bit one of the zip64 extra field.
constexpr std::uint32_t kSaturated = 0xFFFFFFFF;
constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr unsigned kEncryptedFlag = 0x1;
// With this flag the checksum and sizes are taken from a descriptor behind the data instead of the
// local header.
constexpr unsigned kDeferredSizesFlag = 0x8;
constexpr unsigned kUnixHost = 3;
// Sizes of the fixed parts. Where a record also has a name, extra field or comment, its length
// stands in the fixed part and is added by the reader.
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kZip64LocatorSize = 20;
// A zip64 end record is 56 bytes plus extensible data that nothing here reads.
constexpr std::uint64_t kMaxZip64EndRecord = 64 * 1024;
// Inflated bytes are written in blocks of this size: few system calls, little memory.
constexpr std::size_t kOutputBlock = 64 * 1024;

// Little-endian, put together byte by byte, so alignment and the machine's byte order don't
// matter. The casts to unsigned char keep a negative char from spreading its sign into the high
// bits. There is no range check: callers first make sure the bytes are there. 0x50 0x4b gives
// 0x4b50.
std::uint16_t le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
std::uint32_t le32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(le16(bytes, at)) | (static_cast<std::uint32_t>(le16(bytes, at + 2)) << 16);
}
std::uint64_t le64(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint64_t>(le32(bytes, at)) | (static_cast<std::uint64_t>(le32(bytes, at + 4)) << 32);
}

}  // namespace

// The state machine behind the stream. It owns the temporary file, its descriptor and the zlib
// state, and does no locking itself. Record readers return the bytes they used, where 0 means
// either "not whole yet" or "refused"; m_refusal tells the two apart.
class SingleEntryZipStream::Parser {
public:
    Parser(std::filesystem::path destination, std::string entryName, std::uint64_t maxSize)
        : m_destination(std::move(destination)), m_entryName(std::move(entryName)), m_maxSize(maxSize) {}

    // An archive dropped before finish leaves no temporary file behind. After a successful finish
    // both steps find nothing to do, because m_placed is set and m_inflating is cleared.
    ~Parser() {
        discardFile();
        if (m_inflating) inflateEnd(&m_zlib);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    const std::optional<ZipError>& refusal() const { return m_refusal; }

    void write(std::string_view bytes) {
        m_received = m_received || !bytes.empty();
        // Entry data goes to the inflater as it comes; records are gathered until whole.
        while (!m_refusal && !bytes.empty()) {
            // The direct path needs an empty m_pending: gathered bytes came earlier in the archive
            // and must be used first.
            if (m_state == State::data && m_pending.empty()) {
                // The entry may end inside this chunk. Then fewer bytes are used, the state has
                // moved on, and the next turn gathers the remainder as records.
                bytes.remove_prefix(consumeData(bytes));
                continue;
            }
            m_pending.append(bytes);
            bytes = {};
            readPending();
        }
    }

    Result<std::filesystem::path, ZipError> finish() {
        // An archive counts as complete when its end record was read. m_received just picks the
        // message, telling an empty stream from a cut one.
        if (!m_refusal && m_state != State::done) {
            refuse(ZipError::Kind::corruptArchive, m_received ? "the archive stops early" : "the archive is empty");
        }
        if (m_refusal) return err(*m_refusal);
        // A repeated call gives the same answer without touching the file again.
        if (m_placed) return ok(m_destination / m_entryName);
        if (!flushOutput()) return err(*m_refusal);
        // What follows (checks, indexes) runs while this stream is still held: it keeps no buffer.
        m_output = {};
        // m_inflating is cleared right after, so the destructor doesn't end the same zlib state
        // twice.
        if (m_inflating) inflateEnd(&m_zlib);
        m_inflating = false;
        ::fchmod(m_file, 0644);
        // Closing can report a write error that came late, so it is checked before the file gets
        // its name. m_file becomes -1 first, which keeps discardFile from closing the descriptor
        // again.
        if (::close(std::exchange(m_file, -1)) != 0) {
            refuse(ZipError::Kind::writeFailed, "cannot write entry \"" + m_entryName + "\"");
            return err(*m_refusal);
        }
        std::error_code error;
        // Both paths lie in the same folder, so this is a plain rename that replaces an older file
        // of that name in one step.
        std::filesystem::rename(m_temporary, m_target, error);
        if (error) {
            refuse(ZipError::Kind::writeFailed, "cannot place extracted file " + m_target.string());
            return err(*m_refusal);
        }
        // Set after the rename, since until then discardFile must still remove the temporary file.
        m_placed = true;
        return ok(m_destination / m_entryName);
    }

private:
    // The states in the order they are passed. descriptor is skipped when the local header gave
    // the sizes, and trailer covers the central directory and the end records.
    enum class State { localHeader, data, descriptor, trailer, done };
    // A crc of 0 is zlib's starting value, so the running checksum needs no other setup. The field
    // order matters to the braced assignment in readLocalHeader.
    struct Sizes {
        std::uint32_t crc = 0;
        std::uint64_t compressed = 0;
        std::uint64_t size = 0;
    };

    // Reads whole records from the gathered bytes, and passes on entry data found there.
    void readPending() {
        // Counts what all the steps used, so that m_pending is shortened once at the end and not
        // shifted for each record.
        std::size_t used = 0;
        while (!m_refusal) {
            const std::string_view rest = std::string_view(m_pending).substr(used);
            // One write can hold the header, the data and the trailer together, so the state is
            // looked at anew on each turn.
            const std::size_t step = m_state == State::data ? (rest.empty() ? 0 : consumeData(rest)) : readRecord(rest);
            if (step == 0) break;
            used += step;
        }
        if (m_refusal) {
            m_pending.clear();
        } else {
            m_pending.erase(0, used);
        }
    }

    // The length of the record read from the front of `bytes`, or 0 when it is not whole yet.
    std::size_t readRecord(std::string_view bytes) {
        if (m_state == State::done) {
            if (!bytes.empty()) refuse(ZipError::Kind::corruptArchive, "bytes follow the end of the archive");
            return 0;
        }
        if (bytes.size() < 4) return 0;
        // Comes before the signature checks because a descriptor may start directly with its
        // checksum.
        if (m_state == State::descriptor) return readDescriptor(bytes);
        const std::uint32_t signature = le32(bytes, 0);
        if (m_state == State::localHeader) {
            if (signature == kEndRecord) return refuse(ZipError::Kind::corruptArchive, "the archive holds no entry");
            if (signature != kLocalHeader) return refuse(ZipError::Kind::corruptArchive, "not a zip archive");
            return readLocalHeader(bytes);
        }
        switch (signature) {
            case kLocalHeader:
                return refuse(ZipError::Kind::unexpectedContent, "the archive holds more than \"" + m_entryName + "\"");
            case kCentralHeader: return readCentralHeader(bytes);
            case kZip64EndRecord: return readZip64EndRecord(bytes);
            // Nothing in the locator is needed when reading forward; it is skipped once its 20
            // bytes are there.
            case kZip64Locator: return bytes.size() < kZip64LocatorSize ? 0 : kZip64LocatorSize;
            case kEndRecord: return readEndRecord(bytes);
            default: return refuse(ZipError::Kind::corruptArchive, "damaged central directory");
        }
    }

    std::size_t readLocalHeader(std::string_view bytes) {
        // Nothing is stored until the header is whole, so reading can start again from its first
        // byte at the next write. A 9-byte name and no extra field make 30 + 9 + 0 = 39 bytes.
        if (bytes.size() < kLocalHeaderSize) return 0;
        const std::size_t nameLength = le16(bytes, 26);
        const std::size_t extraLength = le16(bytes, 28);
        const std::size_t length = kLocalHeaderSize + nameLength + extraLength;
        if (bytes.size() < length) return 0;

        const unsigned flags = le16(bytes, 6);
        m_method = le16(bytes, 8);
        const std::string name(bytes.substr(kLocalHeaderSize, nameLength));
        // Judged before the comparison with the expected name, so that an unsafe name is reported
        // as such and not as unexpected content.
        if (const auto reason = ZipPaths::unsafeNameReason(name); !reason.empty()) {
            return refuse(ZipError::Kind::unsafeEntryName, "refused entry \"" + name + "\": " + reason, name);
        }
        if (flags & kEncryptedFlag) return refuse(ZipError::Kind::unsupportedEntry, "encrypted entry \"" + name + "\"", name);
        if (name != m_entryName) {
            return refuse(ZipError::Kind::unexpectedContent,
                          "the archive holds \"" + name + "\", not \"" + m_entryName + "\"", name);
        }
        if (m_method != 0 && m_method != Z_DEFLATED) {
            return refuse(ZipError::Kind::unsupportedEntry, "entry \"" + name + "\" uses compression method " +
                                                                std::to_string(m_method), name);
        }
        m_deferred = (flags & kDeferredSizesFlag) != 0;
        // Stored data carries no end mark of its own, so without a size up front its end could not
        // be found. A deflate stream marks its own end.
        if (m_deferred && m_method == 0) {
            return refuse(ZipError::Kind::unsupportedEntry, "stored entry \"" + name + "\" of unknown length", name);
        }

        // In the order of Sizes: checksum, compressed size, inflated size. With deferred sizes
        // readDescriptor overwrites them.
        m_expected = {le32(bytes, 14), le32(bytes, 18), le32(bytes, 22)};
        if (!readZip64Sizes(bytes.substr(kLocalHeaderSize + nameLength, extraLength))) {
            return refuse(ZipError::Kind::corruptArchive, "damaged extra field of entry \"" + name + "\"", name);
        }
        if (!m_deferred) {
            // Checked before openFile, so an entry that declares too much creates no file.
            if (m_expected.size > m_maxSize) {
                return refuse(ZipError::Kind::tooLarge,
                              "entry declares " + std::to_string(m_expected.size) + " bytes, more than " +
                                  std::to_string(m_maxSize),
                              name);
            }
            if (m_method == 0 && m_expected.compressed != m_expected.size) {
                return refuse(ZipError::Kind::corruptArchive, "stored entry \"" + name + "\" declares two sizes", name);
            }
        }
        if (!openFile() || !startInflating()) return 0;
        // Must come before endOfData, which moves the state on. A deflated entry with a declared
        // compressed size of 0 is refused there, as even an empty deflate stream takes some bytes.
        m_state = State::data;
        // An empty stored entry has no data to wait for.
        if (!m_deferred && m_expected.compressed == 0) endOfData(m_method == 0);
        return length;
    }

    // Replaces saturated 32-bit sizes by those of the zip64 extra field.
    bool readZip64Sizes(std::string_view extra) {
        // The field is a chain of blocks, each with a 2-byte id, a 2-byte length and its content.
        // Blocks with other ids are stepped over; one that runs past the end makes the field
        // damaged.
        while (extra.size() >= 4) {
            const std::uint16_t id = le16(extra, 0);
            const std::size_t size = le16(extra, 2);
            if (extra.size() < 4 + size) return false;
            if (id == kZip64Extra) {
                // Set even if no size was saturated: it also tells readDescriptor to expect 8-byte
                // sizes.
                m_zip64 = true;
                const std::string_view block = extra.substr(4, size);
                std::size_t at = 0;
                // The block lists the inflated size first and holds just the saturated ones. If
                // only the compressed size is saturated, it is therefore found at offset 0, not 8.
                for (std::uint64_t* field : {&m_expected.size, &m_expected.compressed}) {
                    if (*field != kSaturated) continue;
                    if (block.size() < at + 8) return false;
                    *field = le64(block, at);
                    at += 8;
                }
            }
            extra.remove_prefix(4 + size);
        }
        return true;
    }

    bool openFile() {
        auto root = ZipPaths::destinationRoot(m_destination);
        if (!root) {
            refuse(root.error().kind, root.error().message);
            return false;
        }
        m_target = root.value() / m_entryName;
        // Hidden, and in the target's own folder so that finish can rename it. mkstemp writes the
        // chosen name into this string, hence the mutable copy.
        auto pattern = (root.value() / ("." + m_entryName + ".XXXXXX")).string();
        m_file = ::mkstemp(pattern.data());
        if (m_file < 0) {
            refuse(ZipError::Kind::writeFailed, "cannot create a file for \"" + m_entryName + "\"", m_entryName);
            return false;
        }
        m_temporary = pattern;
        m_output.resize(kOutputBlock);
        return true;
    }

    bool startInflating() {
        if (m_method != Z_DEFLATED) return true;
        // Negative window bits select raw deflate: zip entries have no zlib header or trailer
        // around the data.
        if (inflateInit2(&m_zlib, -MAX_WBITS) != Z_OK) {
            refuse(ZipError::Kind::writeFailed, "cannot inflate entry \"" + m_entryName + "\"", m_entryName);
            return false;
        }
        m_inflating = true;
        return true;
    }

    // Takes entry data from the front of `input`; returns how much of it was entry data.
    std::size_t consumeData(std::string_view input) {
        // With a declared compressed size, the entry's data ends there.
        if (!m_deferred) input = input.substr(0, std::min<std::uint64_t>(input.size(), m_expected.compressed - m_actual.compressed));
        // zlib counts input in a uInt, so a huge chunk is cut to 1 GiB. Both callers loop and
        // bring the rest again.
        input = input.substr(0, std::min<std::size_t>(input.size(), 1u << 30));
        bool ended = false;
        std::size_t used = 0;
        if (m_method == 0) {
            for (std::string_view rest = input; !rest.empty();) {
                if (m_outputUsed == m_output.size() && !flushOutput()) return 0;
                const std::size_t chunk = std::min(rest.size(), m_output.size() - m_outputUsed);
                std::copy_n(rest.data(), chunk, m_output.data() + m_outputUsed);
                if (!accept(chunk)) return 0;
                rest.remove_prefix(chunk);
            }
            used = input.size();
            // m_actual.compressed doesn't include this chunk yet: with 10 bytes declared, 6
            // counted before and 4 used now, the entry ends here.
            ended = m_actual.compressed + used == m_expected.compressed;
        } else {
            m_zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
            m_zlib.avail_in = static_cast<uInt>(input.size());
            // A small input can inflate to many output blocks, so this goes round until the input
            // is used up or the stream ends.
            while (true) {
                if (m_outputUsed == m_output.size() && !flushOutput()) return 0;
                m_zlib.next_out = reinterpret_cast<Bytef*>(m_output.data() + m_outputUsed);
                m_zlib.avail_out = static_cast<uInt>(m_output.size() - m_outputUsed);
                const uInt room = m_zlib.avail_out;
                const int code = inflate(&m_zlib, Z_NO_FLUSH);
                // The output is counted before the return code is looked at, because the call that
                // ends the stream may deliver bytes too.
                if (!accept(room - m_zlib.avail_out)) return 0;
                if (code == Z_STREAM_END) {
                    ended = true;
                    break;
                }
                // No progress was possible because the input is used up. This happens when the
                // previous call filled the output block exactly; it is no damage.
                if (code == Z_BUF_ERROR && m_zlib.avail_in == 0) break;
                if (code != Z_OK) {
                    refuse(ZipError::Kind::corruptArchive, "damaged data in entry \"" + m_entryName + "\"", m_entryName);
                    return 0;
                }
                // Everything taken and nothing held back: the next bytes are needed.
                if (m_zlib.avail_in == 0 && m_zlib.avail_out > 0) break;
            }
            // Bytes behind the end of the deflate stream stay with the caller: if the stream ends
            // after 600 of 1000 bytes, 400 are left for the next record.
            used = input.size() - m_zlib.avail_in;
        }
        m_actual.compressed += used;
        if (ended) {
            // The declared compressed size is used up but the deflate stream hasn't ended, so the
            // entry is cut short.
            endOfData(true);
        } else if (!m_deferred && m_actual.compressed == m_expected.compressed) {
            endOfData(false);
        }
        return used;
    }

    // Counts `produced` new bytes at the end of the output block, within the limits.
    bool accept(std::size_t produced) {
        // A declared size was already held against m_maxSize, so it can serve as the tighter
        // limit. With 100 declared, 90 counted and 20 new bytes, 110 is past the limit and the
        // block is dropped before it is flushed.
        const std::uint64_t limit = m_deferred ? m_maxSize : m_expected.size;
        if (m_actual.size + produced > limit) {
            if (m_deferred) {
                refuse(ZipError::Kind::tooLarge, "entry inflates past " + std::to_string(m_maxSize) + " bytes", m_entryName);
            } else {
                refuse(ZipError::Kind::corruptArchive, "entry \"" + m_entryName + "\" inflates past its declared size",
                       m_entryName);
            }
            return false;
        }
        // The checksum reads the new bytes from m_outputUsed on, so it must run before that
        // position moves.
        m_actual.crc = static_cast<std::uint32_t>(
            crc32(m_actual.crc, reinterpret_cast<const Bytef*>(m_output.data() + m_outputUsed), static_cast<uInt>(produced)));
        m_outputUsed += produced;
        m_actual.size += produced;
        return true;
    }

    // Leaves the data state. Declared sizes can be checked at once; deferred ones wait for the
    // descriptor.
    void endOfData(bool complete) {
        if (!complete) {
            refuse(ZipError::Kind::corruptArchive, "truncated data in entry \"" + m_entryName + "\"", m_entryName);
            return;
        }
        if (m_deferred) {
            m_state = State::descriptor;
            return;
        }
        m_state = State::trailer;
        checkSizes(m_expected);
    }

    std::size_t readDescriptor(std::string_view bytes) {
        // The signature is optional. A descriptor takes 16 bytes with it and 12 without, or 24 and
        // 20 with 8-byte sizes.
        const std::size_t start = le32(bytes, 0) == kDescriptor ? 4 : 0;
        const std::size_t length = start + 4 + (m_zip64 ? 16 : 8);
        if (bytes.size() < length) return 0;
        m_expected.crc = le32(bytes, start);
        m_expected.compressed = m_zip64 ? le64(bytes, start + 4) : le32(bytes, start + 4);
        m_expected.size = m_zip64 ? le64(bytes, start + 12) : le32(bytes, start + 8);
        m_state = State::trailer;
        checkSizes(m_expected);
        return length;
    }

    // The entry as inflated against what a record says of it.
    void checkSizes(const Sizes& expected) {
        if (expected.crc != m_actual.crc) {
            refuse(ZipError::Kind::corruptArchive, "bad checksum of entry \"" + m_entryName + "\"", m_entryName);
        } else if (expected.compressed != m_actual.compressed || expected.size != m_actual.size) {
            refuse(ZipError::Kind::corruptArchive, "truncated data in entry \"" + m_entryName + "\"", m_entryName);
        }
    }

    // Holds the entry already extracted against the directory's account of it. The fixed part is
    // followed by name, extra field and comment, all of which must have arrived.
    std::size_t readCentralHeader(std::string_view bytes) {
        if (bytes.size() < kCentralHeaderSize) return 0;
        const std::size_t length = kCentralHeaderSize + le16(bytes, 28) + le16(bytes, 30) + le16(bytes, 32);
        if (bytes.size() < length) return 0;
        if (m_sawCentralHeader) {
            return refuse(ZipError::Kind::unexpectedContent, "the archive holds more than \"" + m_entryName + "\"");
        }
        m_sawCentralHeader = true;
        const std::string name(bytes.substr(kCentralHeaderSize, le16(bytes, 28)));
        if (name != m_entryName) {
            return refuse(ZipError::Kind::unexpectedContent,
                          "the archive's directory holds \"" + name + "\", not \"" + m_entryName + "\"", name);
        }
        const unsigned madeBy = le16(bytes, 4);
        // The high half of the external attributes is a Unix mode if the host byte says so:
        // 0xA1FF0000 gives 0xA1FF, a symbolic link. The local header lacks this field, so a link
        // is found out after its data was written, and refuse then removes the file.
        const auto mode = static_cast<mode_t>(le32(bytes, 38) >> 16);
        if ((madeBy >> 8) == kUnixHost && S_ISLNK(mode)) {
            return refuse(ZipError::Kind::unsupportedEntry, "symbolic link entry \"" + name + "\"", name);
        }
        if (le16(bytes, 8) & kEncryptedFlag) {
            return refuse(ZipError::Kind::unsupportedEntry, "encrypted entry \"" + name + "\"", name);
        }
        const std::uint32_t compressed = le32(bytes, 20);
        const std::uint32_t size = le32(bytes, 24);
        // A saturated size has its real value elsewhere and is let through; the checksum is
        // compared in any case.
        if (le32(bytes, 16) != m_actual.crc || (compressed != kSaturated && compressed != m_actual.compressed) ||
            (size != kSaturated && size != m_actual.size)) {
            return refuse(ZipError::Kind::corruptArchive, "the directory does not match entry \"" + name + "\"", name);
        }
        return length;
    }

    std::size_t readZip64EndRecord(std::string_view bytes) {
        if (bytes.size() < 12) return 0;
        const std::uint64_t size = le64(bytes, 4);
        // The size field leaves out the first 12 bytes, so the plain 56-byte record says 44. The
        // upper bound limits how much m_pending gathers for it.
        if (size < 44 || size > kMaxZip64EndRecord) return refuse(ZipError::Kind::corruptArchive, "damaged central directory");
        if (bytes.size() < 12 + size) return 0;
        if (const std::uint64_t entries = le64(bytes, 32); entries != 1) return refuseCount(entries);
        return static_cast<std::size_t>(12 + size);
    }

    std::size_t readEndRecord(std::string_view bytes) {
        if (bytes.size() < kEndRecordSize) return 0;
        // The archive comment belongs to this record, so its bytes are not taken for bytes behind
        // the end.
        const std::size_t length = kEndRecordSize + le16(bytes, 20);
        if (bytes.size() < length) return 0;
        if (!m_sawCentralHeader) return refuse(ZipError::Kind::corruptArchive, "damaged central directory");
        // 0xFFFF: the count is the zip64 record's.
        if (const std::uint16_t entries = le16(bytes, 10); entries != 1 && entries != 0xFFFF) return refuseCount(entries);
        m_state = State::done;
        return length;
    }

    std::size_t refuseCount(std::uint64_t entries) {
        return refuse(ZipError::Kind::unexpectedContent,
                      "the archive holds " + std::to_string(entries) + " entries, not only \"" + m_entryName + "\"");
    }

    bool flushOutput() {
        // Nothing buffered is a success, which lets finish place an empty entry.
        if (m_outputUsed == 0) return true;
        if (!writeAll(m_file, m_output.data(), m_outputUsed)) {
            refuse(ZipError::Kind::writeFailed, "cannot write entry \"" + m_entryName + "\"", m_entryName);
            return false;
        }
        m_outputUsed = 0;
        return true;
    }

    // Keeps the first refusal and removes what was written; returns 0 for the record readers.
    std::size_t refuse(ZipError::Kind kind, std::string message, std::string entryName = {}) {
        if (!m_refusal) m_refusal = ZipError{kind, std::move(message), std::move(entryName)};
        discardFile();
        return 0;
    }

    // Can be called repeatedly: each step first checks, or resets, what it releases. A placed file
    // is left alone.
    void discardFile() {
        if (m_file >= 0) ::close(std::exchange(m_file, -1));
        if (!m_temporary.empty() && !m_placed) {
            std::error_code ignored;
            std::filesystem::remove(m_temporary, ignored);
            m_temporary.clear();
        }
        m_output = {};
        m_outputUsed = 0;
    }

    const std::filesystem::path m_destination;
    const std::string m_entryName;
    const std::uint64_t m_maxSize;

    State m_state = State::localHeader;
    // Whether any byte has arrived at all.
    bool m_received = false;
    std::optional<ZipError> m_refusal;
    // Bytes of a record not yet whole (and what followed it in the same write).
    std::string m_pending;

    unsigned m_method = 0;
    bool m_deferred = false;
    bool m_zip64 = false;
    // What the local header (or the data descriptor) says, and what the data gave; the
    // checksum also catches data that went on past a truncated declared size.
    Sizes m_expected;
    // Running totals: compressed bytes used, bytes produced and their checksum.
    Sizes m_actual;
    bool m_sawCentralHeader = false;

    // The zeroed fields make zlib use its own allocator; inflateInit2 reads them, so they must be
    // set before it.
    z_stream m_zlib{};
    bool m_inflating = false;
    std::vector<char> m_output;
    std::size_t m_outputUsed = 0;

    // -1 while no file is open.
    int m_file = -1;
    std::filesystem::path m_temporary;
    std::filesystem::path m_target;
    bool m_placed = false;
};

// Touches no file yet: the destination is first used when a whole, acceptable local header has
// arrived.
SingleEntryZipStream::SingleEntryZipStream(std::filesystem::path destinationDirectory, std::string entryName,
                                           std::uint64_t maxSize)
    : m_parser(std::make_unique<Parser>(std::move(destinationDirectory), std::move(entryName), maxSize)) {}

// Defined here because the unique_ptr needs the complete Parser to destroy it.
SingleEntryZipStream::~SingleEntryZipStream() = default;

// Once refused, further bytes are ignored and each call returns the same message.
std::optional<std::string> SingleEntryZipStream::write(std::string_view bytes) {
    std::lock_guard lock(m_mutex);
    m_parser->write(bytes);
    if (const auto& refusal = m_parser->refusal()) return refusal->message;
    return std::nullopt;
}

// Returns a copy made under the lock, so the caller holds no reference into the parser.
std::optional<ZipError> SingleEntryZipStream::refusal() const {
    std::lock_guard lock(m_mutex);
    return m_parser->refusal();
}

Result<std::filesystem::path, ZipError> SingleEntryZipStream::finish() {
    std::lock_guard lock(m_mutex);
    return m_parser->finish();
}

}  // namespace platform
