/*
 * Loads font files into Qt's font database and builds QFont values from the family names Qt
 * reports for them. Faces are loaded one at a time on request, all together on the calling thread,
 * or all together on a background thread. Lookups first wait until a running background pass has
 * tried their face, then read the family map under g_mutex. g_backgroundMutex guards the progress
 * of that pass and is held apart from g_mutex. A text style whose face is absent falls back to the
 * application font.
 */
#include "designsystem/ZNTFontRegistry.h"

#include "designsystem/ZNTDesignSystemBundle.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace ZNTDesignSystem {
namespace {

struct RegisteredFace {
    QString family;
};

std::mutex g_mutex;
// Callers must hold g_mutex for as long as they use the returned reference or an iterator into it.
std::map<ZNTFont, RegisteredFace>& registered() {
    static std::map<ZNTFont, RegisteredFace> faces;
    return faces;
}

// A registration of every face started on a thread of its own. A reader of a face waits until
// that face has been tried, so the first screens need not wait for the faces they do not show.
std::mutex g_backgroundMutex;
std::condition_variable g_backgroundProgress;
std::shared_future<void> g_background;
std::set<ZNTFont> g_tried;  // by the background registration, under g_backgroundMutex
// Read at every font handed out: once the registration is over, no lock is taken.
std::atomic<bool> g_backgroundPending{false};

// Tried does not mean registered: a face whose file failed to load also ends the wait, and the
// caller then finds it absent from the map.
void awaitFace(ZNTFont font) {
    if (!g_backgroundPending.load(std::memory_order_acquire)) return;
    std::unique_lock lock(g_backgroundMutex);
    g_backgroundProgress.wait(lock, [font] {
        return !g_backgroundPending.load(std::memory_order_acquire) || g_tried.count(font) != 0;
    });
}

void awaitBackground() {
    if (!g_backgroundPending.load(std::memory_order_acquire)) return;
    std::shared_future<void> pending;
    {
        // The future is copied under the lock but waited on outside it. The background thread
        // needs this mutex to record each face, so waiting with it held would deadlock.
        std::lock_guard lock(g_backgroundMutex);
        pending = g_background;
    }
    if (pending.valid()) pending.wait();
}

bool isRegistered(ZNTFont font) {
    std::lock_guard lock(g_mutex);
    return registered().count(font) != 0;
}

bool registerOne(ZNTFont font) {
    const std::string name(ZNTFonts::rawValue(font));
    const std::string extension(ZNTFonts::fileExtension(font));
    const auto path = ZNTDesignSystemBundle::resourcesDirectory() / "Fonts" / (name + "." + extension);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        spdlog::error("unable to find {}.{}", name, extension);
        // A face registered earlier stays usable after its file disappears, so the answer comes
        // from the map. isRegistered locks g_mutex itself, so this has to run before the lock
        // below.
        return isRegistered(font);
    }
    // Held from the duplicate check to the insertion, so two threads asking for the same face
    // cannot both add it to Qt.
    std::lock_guard lock(g_mutex);
    if (registered().count(font) != 0) {
        spdlog::error("unable to register font {}: the font is already registered", name);
        return true;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path.string()));
    // Qt returns -1 when it cannot load the file; that becomes an empty list, so both kinds of
    // failure share one branch.
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        spdlog::error("unable to register font {}: the file could not be read as a font", name);
        return false;
    }
    registered()[font] = RegisteredFace{families.first()};
    return true;
}

void registerAll() {
    for (ZNTFont font : ZNTFonts::allCases) {
        registerOne(font);
    }
}

// The text faces of the first screen drawn (the splash's labels) first, then the others in
// declaration order.
std::vector<ZNTFont> backgroundOrder() {
    std::vector<ZNTFont> order{ZNTFont::montserratSemiBold, ZNTFont::montserratMedium};
    for (ZNTFont font : ZNTFonts::allCases) {
        // Skips the two faces placed at the front, so each face is tried once.
        if (std::find(order.begin(), order.end(), font) == order.end()) order.push_back(font);
    }
    return order;
}

void registerAllInBackground() {
    for (ZNTFont font : backgroundOrder()) {
        registerOne(font);
        {
            // Changing the set under the mutex the waiters use keeps a reader from missing the
            // notification between testing its condition and going to sleep.
            std::lock_guard lock(g_backgroundMutex);
            g_tried.insert(font);
        }
        g_backgroundProgress.notify_all();
    }
    {
        std::lock_guard lock(g_backgroundMutex);
        // Releases the remaining waiters and lets later readers skip the mutex altogether.
        g_backgroundPending.store(false, std::memory_order_release);
    }
    g_backgroundProgress.notify_all();
}

QFont::Weight weightOf(ZNTFont font) {
    switch (font) {
    case ZNTFont::velmoraBlackItalic:
    case ZNTFont::velmoraCompactBlackItalic:
    case ZNTFont::velmoraExtendedBlackItalic: return QFont::Black;
    case ZNTFont::velmoraCotesHeavyItalic:
    case ZNTFont::montserratExtraBold: return QFont::ExtraBold;
    case ZNTFont::montserratBold: return QFont::Bold;
    case ZNTFont::montserratSemiBold:
    case ZNTFont::montserratSemiBoldItalic: return QFont::DemiBold;
    case ZNTFont::montserratMedium: return QFont::Medium;
    case ZNTFont::montserratRegular:
    case ZNTFont::oswaldRegular: return QFont::Normal;
    }
    return QFont::Normal;
}

bool isItalic(ZNTFont font) {
    switch (font) {
    case ZNTFont::velmoraBlackItalic:
    case ZNTFont::velmoraCompactBlackItalic:
    case ZNTFont::velmoraCotesHeavyItalic:
    case ZNTFont::velmoraExtendedBlackItalic:
    case ZNTFont::montserratSemiBoldItalic: return true;
    default: return false;
    }
}

}  // namespace

bool ZNTFontRegistry::registerFont(ZNTFont font) {
    awaitFace(font);
    // After a background pass has loaded the face, this finds it in the map and returns true; if
    // that attempt failed, the file is tried again.
    return registerOne(font);
}

void ZNTFontRegistry::registerFontsInBackground() {
    std::lock_guard lock(g_backgroundMutex);
    // The future stays valid after the work ends, so a second call starts nothing until
    // resetForTesting clears it.
    if (g_background.valid()) return;
    // Raised first: a reader that sees it then waits on this lock for the registration.
    g_backgroundPending.store(true, std::memory_order_release);
    g_tried.clear();
    g_background = std::async(std::launch::async, registerAllInBackground).share();
}

void ZNTFontRegistry::registerFonts() {
    bool started = false;
    {
        std::lock_guard lock(g_backgroundMutex);
        started = g_background.valid();
    }
    // Started already: each reader waits for its own face.
    if (started) return;
    registerAll();
}

bool ZNTFontRegistry::isAvailable(ZNTFont font) {
    awaitFace(font);
    return isRegistered(font);
}

std::optional<QFont> ZNTFontRegistry::font(ZNTFont font, double size) {
    awaitFace(font);
    std::lock_guard lock(g_mutex);
    const auto it = registered().find(font);
    if (it == registered().end()) {
        return std::nullopt;
    }
    QFont result(it->second.family);
    result.setWeight(weightOf(font));
    result.setItalic(isItalic(font));
    // Rounds to the nearest whole pixel, so 13.5 gives 14. The floor of 1 matters because Qt
    // rejects a pixel size of zero or less: 0.2 would otherwise round to 0.
    result.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

QFont ZNTFontRegistry::preferredFont(ZNTRelativeTextStyle style) {
    int size = 17;
    bool bold = false;
    switch (style) {
    case ZNTRelativeTextStyle::body: size = 17; break;
    case ZNTRelativeTextStyle::callout: size = 16; break;
    case ZNTRelativeTextStyle::caption1: size = 12; break;
    case ZNTRelativeTextStyle::caption2: size = 11; break;
    case ZNTRelativeTextStyle::footnote: size = 13; break;
    case ZNTRelativeTextStyle::headline: size = 17; bold = true; break;
    case ZNTRelativeTextStyle::subheadline: size = 15; break;
    case ZNTRelativeTextStyle::largeTitle: size = 34; break;
    case ZNTRelativeTextStyle::title1: size = 28; break;
    case ZNTRelativeTextStyle::title2: size = 22; break;
    case ZNTRelativeTextStyle::title3: size = 20; break;
    }
    // QGuiApplication::font() is consulted only once an application object exists; before that a
    // default QFont is the base. Size, weight and slant are then overwritten, so mainly the family
    // carries over.
    QFont font = QGuiApplication::instance() ? QGuiApplication::font() : QFont();
    font.setPixelSize(size);
    font.setWeight(bold ? QFont::DemiBold : QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont ZNTFontRegistry::uiFont(ZNTTextStyle2 style, bool scaled) {
    (void)scaled;
    const ZNTTextStyle2Attributes attributes = ZNTTextStyles2::attributes(style);
    // The fallback takes its size from the relative style's table, not from attributes.size, so
    // text may change size when the face is absent.
    if (auto face = font(attributes.face, attributes.size)) {
        return *face;
    }
    return preferredFont(attributes.relativeStyle);
}

void ZNTFontRegistry::resetForTesting() {
    // The background thread must finish first, or it would put faces back into the map after it
    // was cleared.
    awaitBackground();
    {
        std::lock_guard lock(g_backgroundMutex);
        g_background = {};
        g_tried.clear();
    }
    std::lock_guard lock(g_mutex);
    registered().clear();
}

}  // namespace ZNTDesignSystem
