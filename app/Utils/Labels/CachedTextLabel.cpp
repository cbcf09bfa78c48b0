/*
 * Paints and measures plain text through two caches: a CachedText inside each label for painting,
 * and one map shared by the labels for size hints and heights. measureKey decides which way a
 * measuring call goes: with a key the map is searched and filled, without one QLabel measures and
 * nothing is kept. Hints are stored under width -1 and heights under the width asked for, so one
 * label can own several entries. The map has no lock, so measuring belongs on the UI thread.
 */
#include "app/Utils/Labels/CachedTextLabel.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QMargins>

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>

namespace quorva {

namespace {

// Everything QLabel's measure of a plain text depends on, and the width asked for (-1 for the
// size hints).
struct MeasureKey {
    QString text;
    QFont font;
    int dpi;
    int alignment;
    bool wordWrap;
    int indent;
    int margin;
    QMargins contents;
    int frameWidth;
    int minimumWidth;
    int maximumWidth;
    int direction;
    int width;
    bool operator==(const MeasureKey&) const = default;
};

// Takes in the same fields that operator== compares. A field added to MeasureKey counts for
// equality at once; adding it here as well keeps the entries spread out.
struct MeasureKeyHash {
    std::size_t operator()(const MeasureKey& key) const {
        return qHashMulti(0, key.text, key.font, key.dpi, key.alignment, key.wordWrap, key.indent, key.margin,
                          key.contents.left(), key.contents.top(), key.contents.right(), key.contents.bottom(),
                          key.frameWidth, key.minimumWidth, key.maximumWidth, key.direction, key.width);
    }
};

// An entry fills either the two sizes or the height, depending on the width in its key.
struct Measure {
    QSize hint;
    QSize minimum;
    int height = 0;
};

// Shared by the labels of the UI thread; starts over when full.
std::unordered_map<MeasureKey, Measure, MeasureKeyHash>& measures() {
    static std::unordered_map<MeasureKey, Measure, MeasureKeyHash> kept;
    constexpr std::size_t kMaxEntries = 4096;
    // Emptied on access, before any lookup: callers take the map first and search it afterwards,
    // so no iterator is held across the clear.
    if (kept.size() >= kMaxEntries) kept.clear();
    return kept;
}

// The key of a label QLabel measures as plain text, once polished (polishing may change its font).
std::optional<MeasureKey> measureKey(const QLabel& label, int width) {
    const QString text = label.text();
    if (!label.testAttribute(Qt::WA_WState_Polished) || !CachedText::isPlainLabel(label, text)) return std::nullopt;
    return MeasureKey{text,
                      label.font(),
                      label.logicalDpiY(),
                      static_cast<int>(label.alignment()),
                      label.wordWrap(),
                      label.indent(),
                      label.margin(),
                      label.contentsMargins(),
                      label.frameWidth(),
                      label.minimumWidth(),
                      label.maximumWidth(),
                      static_cast<int>(label.layoutDirection()),
                      width};
}

}  // namespace

void CachedTextLabel::paintEvent(QPaintEvent* event) {
    if (!m_text.drawLabel(*this, text())) QLabel::paintEvent(event);
}

std::optional<std::pair<QSize, QSize>> CachedTextLabel::keptHints() const {
    const auto key = measureKey(*this, -1);
    if (!key) return std::nullopt;
    auto& kept = measures();
    auto found = kept.find(*key);
    if (found == kept.end()) {
        const QSize minimum = QLabel::minimumSizeHint();
        found = kept.insert_or_assign(*key, Measure{QLabel::sizeHint(), minimum, 0}).first;
    }
    return std::make_pair(found->second.hint, found->second.minimum);
}

QSize CachedTextLabel::sizeHint() const {
    const auto hints = keptHints();
    return hints ? hints->first : QLabel::sizeHint();
}

QSize CachedTextLabel::minimumSizeHint() const {
    const auto hints = keptHints();
    return hints ? hints->second : QLabel::minimumSizeHint();
}

int CachedTextLabel::heightForWidth(int width) const {
    const auto key = measureKey(*this, width);
    // A negative width must not reach the map: the entry under -1 holds the hints, and its height
    // is 0.
    if (!key || width < 0) return QLabel::heightForWidth(width);
    auto& kept = measures();
    if (const auto found = kept.find(*key); found != kept.end()) return found->second.height;
    const int height = QLabel::heightForWidth(width);
    kept[*key] = Measure{{}, {}, height};
    return height;
}

}  // namespace quorva
