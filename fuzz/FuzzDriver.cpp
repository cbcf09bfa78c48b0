/*
 * Parses a fuzz target's command line, then replays files, fuzzes in this process, or forks
 * workers that each fuzz on a seed of their own. Inputs go through Runner::execute, which
 * publishes the current one in g_crash so that the time-out, terminate and sanitizer handlers can
 * save it when the process dies mid-run. This fixes the order: installHandlers fills in the crash
 * directory before the first input and before the forks, and the workers inherit it. Coverage
 * decides which mutants join the corpus, and a Tally carries a worker's counts back to its parent.
 */
#include "FuzzDriver.h"

#include "Coverage.h"

#include "platform/sdk/CrashReporter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef QUORVA_FUZZ_CORPUS_DIR
// Relative to the working directory unless the build defines its own path; parseOptions appends
// the target's name.
#define QUORVA_FUZZ_CORPUS_DIR "fuzz/corpus"
#endif

// A sanitizer report ends the run at once: undefined behaviour counts as a crash. It aborts, and
// the abort is reported like any other fatal error, which saves the input.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:abort_on_error=1:print_stacktrace=1"; }
// Has AddressSanitizer handle SIGABRT as well, so an abort gets a stack trace like a bad memory
// access.
extern "C" const char* __asan_default_options() { return "handle_abort=1"; }
// Present when the sanitizers are linked in.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace fuzz {

namespace {

using Clock = std::chrono::steady_clock;

// Stops mutants from being added once the corpus is this large; seeds read from disk are kept even
// beyond it.
constexpr std::size_t kMaxCorpusSize = 8192;

// Limits left at nullopt do not apply. A time-out of 0 means none, since alarm(0) arms nothing.
struct Options {
    // Counts the seeds too, and those run in full: with 50 seeds and --runs 20, 50 inputs run and
    // no mutant does.
    std::optional<std::uint64_t> runs;
    std::optional<double> seconds;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::filesystem::path corpus;
    std::filesystem::path crashes;
    // Bounds the mutants only; seeds and replayed files run at their full length.
    std::size_t maxLength = 0;
    // 0 turns the nesting check off.
    std::size_t maxNesting = 0;
    // Long enough for a sanitizer's report on a busy machine.
    unsigned timeoutSeconds = 60;
    unsigned jobs = 1;
    // When not empty, these files are replayed and no fuzzing takes place, whatever the other
    // options say.
    std::vector<std::filesystem::path> replay;
};

// What one worker has done so far, in memory shared with the process that forked it, so the
// counts survive a worker that dies on a crash.
struct Tally {
    // Updated after an input returns, so an input that kills the worker is missing here and shows
    // up in the failures alone.
    std::atomic<std::uint64_t> inputs{0};
    std::atomic<std::uint64_t> failures{0};
    // Set by the crash handlers: the worker's death is already counted.
    std::atomic<bool> crashCounted{false};
};

// What a fatal signal or a sanitizer's death needs, prepared before any input runs.
struct CrashState {
    // Points into the Runner at its copy of the input; null until the first execute, and then
    // there is nothing to save.
    const std::string* input = nullptr;
    char directory[4096] = {};
    // Null during a replay, which keeps its own count.
    Tally* tally = nullptr;
};

// Global because signal, terminate and death handlers receive no context of their own. After a
// fork each worker has its own copy, so setting the tally in one does not touch the others.
CrashState g_crash;

void usage(std::string_view name) {
    std::cerr << "usage: fuzz-" << name
              << " [--runs N] [--seconds S] [--seed X] [--corpus DIR] [--crashes DIR]\n"
                 "       [--max-length BYTES] [--max-nesting LEVELS] [--timeout SECONDS] [--jobs N] [FILE...]\n"
                 "Without --runs or --seconds it runs 1000000 inputs. FILEs are replayed once each.\n"
                 "--jobs runs N forked workers with seeds X, X+1...: --runs is shared out among them,\n"
                 "--seconds holds for each; their counts are summed.\n"
                 "--max-nesting skips inputs whose brackets nest deeper than LEVELS.\n";
}

// Names crash files by content: the same bytes give the same name, so a repeated crash overwrites
// its file instead of adding one. It allocates nothing, as its use in a signal handler requires.
std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

// Async-signal-safe: only open, write and close on buffers prepared beforehand.
void saveCurrentInput(const char* reason) {
    if (g_crash.input == nullptr || g_crash.directory[0] == '\0') return;
    // Large enough for the longest case: 4095 bytes of directory, 7 of "/crash-", 16 hex digits
    // and the terminator make 4119.
    char path[4200];
    const std::uint64_t hash = fnv1a(*g_crash.input);
    static const char kHex[] = "0123456789abcdef";
    std::size_t length = std::strlen(g_crash.directory);
    std::memcpy(path, g_crash.directory, length);
    const char prefix[] = "/crash-";
    std::memcpy(path + length, prefix, sizeof prefix - 1);
    length += sizeof prefix - 1;
    // Highest four bits first, leading zeros included, so the name always has 16 digits.
    for (int shift = 60; shift >= 0; shift -= 4) path[length++] = kHex[(hash >> shift) & 0xF];
    path[length] = '\0';
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string& input = *g_crash.input;
    std::size_t written = 0;
    // write may take only part of the buffer, hence the loop; an error ends it and leaves what was
    // written so far.
    while (written < input.size()) {
        const auto n = ::write(fd, input.data() + written, input.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const char* parts[] = {"fuzz: ", reason, "; input saved to ", path, "\n"};
    for (const char* part : parts) {
        [[maybe_unused]] const auto n = ::write(STDERR_FILENO, part, std::strlen(part));
    }
}

// A fatal failure: saved and counted, as the process is about to end.
void saveFatalInput(const char* reason) {
    // Counted before saving, so the count stands in shared memory even if the file cannot be
    // written. crashCounted keeps runWorkers from adding a failure of its own for this death.
    if (g_crash.tally != nullptr) {
        g_crash.tally->failures.fetch_add(1);
        g_crash.tally->crashCounted.store(true);
    }
    saveCurrentInput(reason);
}

void onSanitizerDeath() { saveFatalInput("sanitizer report"); }

// The abort shows, through the sanitizer, where the input was stuck.
void onTimeout(int) {
    saveFatalInput("input ran longer than the time-out");
    std::abort();
}

// Reached by exceptions that execute cannot catch, such as one leaving a thread or a noexcept
// function. A terminate handler must not return, hence the abort.
void onTerminate() {
    saveFatalInput("std::terminate");
    std::abort();
}

// Returns nullopt for anything that should print the usage text: an unknown option, a missing or
// unparsable value, or a request for help.
std::optional<Options> parseOptions(int argc, char** argv, const FuzzTarget& target) {
    Options options;
    options.corpus = std::filesystem::path(QUORVA_FUZZ_CORPUS_DIR) / target.name;
    options.crashes = std::filesystem::path("fuzz-crashes") / target.name;
    options.maxLength = target.maxLength;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Takes the next argument and moves i past it. With "--runs" as the last argument it
        // yields nullopt, whose value() throws, and the catch below turns that into the usage text
        // just as it does for a failed number conversion.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        try {
            if (argument == "--runs") {
                options.runs = std::stoull(value().value());
            } else if (argument == "--seconds") {
                options.seconds = std::stod(value().value());
            } else if (argument == "--seed") {
                options.seed = std::stoull(value().value());
                options.seedGiven = true;
            } else if (argument == "--corpus") {
                options.corpus = value().value();
            } else if (argument == "--crashes") {
                options.crashes = value().value();
            } else if (argument == "--max-length") {
                options.maxLength = std::stoull(value().value());
            } else if (argument == "--max-nesting") {
                options.maxNesting = std::stoull(value().value());
            } else if (argument == "--timeout") {
                options.timeoutSeconds = static_cast<unsigned>(std::stoul(value().value()));
            } else if (argument == "--jobs") {
                options.jobs = static_cast<unsigned>(std::stoul(value().value()));
                if (options.jobs == 0 || options.jobs > 64) return std::nullopt;
            } else if (argument == "--help" || argument == "-h" || argument.starts_with("--")) {
                // Tested after the known options, so any other argument starting with "--" ends
                // here instead of being taken for a file name.
                return std::nullopt;
            } else {
                options.replay.emplace_back(argument);
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // A seed from the clock differs between runs; fuzzLoop prints it so that a run can be repeated
    // with --seed.
    if (!options.seedGiven) {
        options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    if (!options.runs && !options.seconds) options.runs = 1000000;
    return options;
}

// An empty file gives an empty string, which is a valid input; nullopt means only that the file
// could not be opened.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Reads the regular files directly in the folder, not those in subfolders. A missing folder gives
// an empty corpus instead of an exception, and files that cannot be opened are left out.
std::vector<std::string> readCorpus(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the same order on every run, for --seed
    std::vector<std::string> corpus;
    for (const auto& file : files) {
        if (auto bytes = readFile(file)) corpus.push_back(std::move(*bytes));
    }
    return corpus;
}

// Deepest nesting of brackets and braces outside JSON strings.
std::size_t nesting(const std::string& input) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (inString) {
            // Steps over the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closers without an opener are ignored by the condition above; otherwise the unsigned
            // depth would wrap to a huge value.
            --depth;
        }
    }
    return deepest;
}

// Holds the target and the options by reference, so both must outlive it.
class Runner {
public:
    Runner(const FuzzTarget& target, const Options& options) : m_target(target), m_options(options) {}

    // Runs one input; false when an exception escaped the target (the input is saved).
    bool execute(const std::string& input) {
        // Copied into the member so that g_crash points at storage that stays in place for the
        // whole run, whatever string the caller passed.
        m_current = input;
        g_crash.input = &m_current;
        // Cleared right before the run, so that the next recordNewEdges sees this input's edges
        // and not those of the work in between.
        Coverage::reset();
        ::alarm(m_options.timeoutSeconds);
        // Keeps the message as a copy, because the exception object is gone once its handler ends.
        std::optional<std::string> escaped;
        try {
            m_target.run(m_current);
        } catch (const std::exception& exception) {
            escaped = std::string("escaped exception: ") + exception.what();
        } catch (...) {
            escaped = "escaped exception of unknown type";
        }
        ::alarm(0);
        // The crash reporter keeps every error the readers record; over a million inputs the
        // list would outgrow the memory, so each input starts from an empty one.
        platform::CrashReporter::shared().reset();
        if (!escaped) return true;
        // Only saves: the process goes on to the next input, and the caller counts the failure
        // from the returned false.
        saveCurrentInput(escaped->c_str());
        return false;
    }

private:
    const FuzzTarget& m_target;
    const Options& m_options;
    std::string m_current;
};

void installHandlers(const Options& options) {
    std::error_code error;
    std::filesystem::create_directories(options.crashes, error);
    // Made absolute now, so that a later change of working directory does not move the crash
    // files.
    const std::string directory = std::filesystem::absolute(options.crashes, error).string();
    // Copies at most one byte less than the buffer holds; the last byte stays zero from
    // initialisation and terminates the path.
    std::strncpy(g_crash.directory, directory.c_str(), sizeof g_crash.directory - 1);
    // The weak symbol is null in a build without sanitizers, where calling it would crash.
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(onSanitizerDeath);
    std::signal(SIGALRM, onTimeout);
    std::set_terminate(onTerminate);
}

// Returns 2 at the first unreadable file, 1 if an exception escaped on some input, else 0. A fatal
// failure ends the process before the summary is printed.
int replay(const FuzzTarget& target, const Options& options) {
    Runner runner(target, options);
    std::size_t failures = 0;
    for (const auto& file : options.replay) {
        const auto bytes = readFile(file);
        if (!bytes) {
            std::cerr << "cannot read " << file << "\n";
            return 2;
        }
        if (!runner.execute(*bytes)) ++failures;
    }
    std::cout << options.replay.size() << " inputs, " << failures << " failures\n";
    return failures == 0 ? 0 : 1;
}

std::string formatSeconds(Clock::duration duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(duration).count());
    return text;
}

// Runs the seeds, then mutations of the inputs that reached new code, until the options' runs
// or seconds are spent; prints its lines prefixed by `label`. Returns the failures.
std::uint64_t fuzzLoop(const FuzzTarget& target, const Options& options, const std::string& label, Tally& tally) {
    std::vector<std::string> corpus = readCorpus(options.corpus);
    if (corpus.empty()) {
        std::cerr << label << ": no seeds in " << options.corpus << ", starting from nothing\n";
        // One empty input gives the mutator a parent to start from, since below(corpus.size())
        // needs at least one entry.
        corpus.emplace_back();
    }
    Mutator mutator(options.seed, target.kind, options.maxLength);
    for (const auto& seed : corpus) mutator.addTokensFrom(seed);

    Runner runner(target, options);
    std::uint64_t count = 0;
    std::uint64_t skipped = 0;
    std::uint64_t failures = 0;
    const auto counted = [&](bool passed) {
        if (!passed) {
            ++failures;
            // Relaxed order is enough: the parent reads the tallies only after waitpid has seen
            // the worker end.
            tally.failures.fetch_add(1, std::memory_order_relaxed);
        }
        tally.inputs.store(++count, std::memory_order_relaxed);
    };
    // Seeds run first to set the baseline, so that mutants are kept only for coverage the seeds
    // did not reach. The answer is ignored because the seeds are in the corpus already.
    for (const auto& seed : corpus) {
        counted(runner.execute(seed));
        Coverage::recordNewEdges();
    }
    std::cout << label << ": seed " << options.seed << ", " << corpus.size() << " seeds, " << mutator.tokenCount()
              << " tokens, " << Coverage::edgeCount() << " edges" << std::endl;

    // Started after the seeds, so --seconds covers the mutants only.
    const auto start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    auto nextReport = start + std::chrono::seconds(30);
    // Progress is printed at 16384 inputs, then 32768 and so on, besides every 30 seconds or so.
    std::uint64_t nextPowerReport = 1 << 14;
    while ((!options.runs || count < *options.runs) && (!options.seconds || elapsed() < *options.seconds)) {
        // A reference into the corpus, which the push_back below may invalidate; it must not be
        // used after that.
        const std::string& parent = corpus[mutator.below(corpus.size())];
        std::string input = mutator.mutate(parent, corpus);
        if (options.maxNesting > 0 && nesting(input) > options.maxNesting) {
            // Skipped inputs count neither as inputs nor towards --runs.
            ++skipped;
            continue;
        }
        counted(runner.execute(input));
        // recordNewEdges must stay the first operand: it also remembers the coverage, which has to
        // happen when the corpus is full too.
        if (Coverage::recordNewEdges() && corpus.size() < kMaxCorpusSize) corpus.push_back(std::move(input));
        if (count == nextPowerReport || Clock::now() >= nextReport) {
            if (count == nextPowerReport) nextPowerReport *= 2;
            nextReport = Clock::now() + std::chrono::seconds(30);
            std::cout << label << " #" << count << " corpus " << corpus.size() << " edges " << Coverage::edgeCount()
                      << " " << static_cast<std::uint64_t>(static_cast<double>(count) / std::max(elapsed(), 1e-3))
                      << " inputs/s" << std::endl;
        }
    }
    std::cout << label << ": " << formatSeconds(Clock::now() - start) << " s, corpus " << corpus.size() << ", edges "
              << Coverage::edgeCount() << (skipped ? ", " + std::to_string(skipped) + " too deep skipped" : "")
              << ", " << count << " inputs, " << failures << " failures" << std::endl;
    return failures;
}

// Forks the workers, each on its own seed and share of the runs, and sums their tallies once
// they have all ended. A worker that died without its handlers counting the death (killed from
// outside, out of memory) counts as one failure.
int runWorkers(const FuzzTarget& target, const Options& options) {
    const unsigned jobs = options.jobs;
    // Mapped shared and before the forks, so parent and workers see the same tallies; ordinary
    // memory would be copied per process.
    void* shared = ::mmap(nullptr, sizeof(Tally) * jobs, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::cerr << "fuzz-" << target.name << ": cannot share memory with the workers\n";
        return 2;
    }
    Tally* tallies = new (shared) Tally[jobs];
    const auto start = Clock::now();
    // Text still buffered here would be copied into each worker and printed again.
    std::cout.flush();
    std::vector<pid_t> workers;
    for (unsigned i = 0; i < jobs; ++i) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::cerr << "fuzz-" << target.name << ": cannot start worker " << i << "\n";
            // The workers already started are still awaited and summed; the missing one makes the
            // result 1 through allStarted.
            break;
        }
        if (pid == 0) {
            Options own = options;
            own.seed = options.seed + i;
            // The first workers take the remainder: 10 runs for 4 jobs become 3, 3, 2 and 2.
            if (options.runs) own.runs = *options.runs / jobs + (i < *options.runs % jobs ? 1 : 0);
            g_crash.tally = &tallies[i];
            const auto failures = fuzzLoop(target, own, "fuzz-" + std::string(target.name) + "[" + std::to_string(i) + "]",
                                           tallies[i]);
            // Ends the child here; going on would have it fork workers of its own in this loop.
            std::exit(failures == 0 ? 0 : 1);
        }
        workers.push_back(pid);
    }
    std::uint64_t inputs = 0;
    std::uint64_t failures = 0;
    for (std::size_t i = 0; i < workers.size(); ++i) {
        int status = 0;
        while (::waitpid(workers[i], &status, 0) < 0 && errno == EINTR) {
        }
        // A worker that finishes its loop exits with 0 or 1, so a signal or another status means
        // it died early.
        const bool ended = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
        if (!ended && !tallies[i].crashCounted.load()) {
            tallies[i].failures.fetch_add(1);
            std::cerr << "fuzz-" << target.name << "[" << i << "]: ended abnormally (status " << status << ")\n";
        }
        inputs += tallies[i].inputs.load();
        failures += tallies[i].failures.load();
    }
    std::cout << "fuzz-" << target.name << ": " << workers.size() << " workers, " << formatSeconds(Clock::now() - start)
              << " s\n"
              << inputs << " inputs, " << failures << " failures" << std::endl;
    const bool allStarted = workers.size() == jobs;
    ::munmap(shared, sizeof(Tally) * jobs);
    return failures == 0 && allStarted ? 0 : 1;
}

}  // namespace

// Aborts instead of throwing, because execute would catch an exception and carry on with the next
// input.
void fail(std::string_view what) {
    const std::string reason = "broken invariant: " + std::string(what);
    saveFatalInput(reason.c_str());
    std::abort();
}

int runFuzzer(int argc, char** argv, const FuzzTarget& target) {
    const auto parsed = parseOptions(argc, argv, target);
    if (!parsed) {
        usage(target.name);
        return 2;
    }
    const Options& options = *parsed;
    installHandlers(options);
    // Tested before the jobs, so a replay runs in this process even with --jobs.
    if (!options.replay.empty()) return replay(target, options);
    if (options.jobs > 1) return runWorkers(target, options);

    Tally tally;
    g_crash.tally = &tally;
    const auto failures = fuzzLoop(target, options, "fuzz-" + std::string(target.name), tally);
    std::cout << tally.inputs.load() << " inputs, " << failures << " failures" << std::endl;
    return failures == 0 ? 0 : 1;
}

}  // namespace fuzz
