#pragma once

// Whether every text a person sees on the window stands out from what is painted behind it, read
// on the painted picture as a person would: 4.5:1 for body text, 3:1 for large text and for a
// button's picture (WCAG). Behind a text is the colour its box shows most; its ink the colour of
// the box that stands out most from that.
#include "app/Utils/DesignSystem/ColorContrast.h"

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorva::test {

// A place let through below these figures, with its reason: a design's own colours, or a fault left for later.
struct ContrastAllowance {
    const char* objectName;  // the start of the text's own name, or of one of its parents
    const char* reason;
};

struct TextContrast {
    std::string where;  // class, name and text
    double ratio = 0;
    double needed = 0;
    QRect area;
};

namespace legibility {

inline double luminance(QRgb pixel) {
    static std::unordered_map<QRgb, double> known;
    const QRgb opaque = pixel | 0xFF000000u;
    if (const auto found = known.find(opaque); found != known.end()) return found->second;
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const double value = 0.2126 * linear(qRed(opaque)) + 0.7152 * linear(qGreen(opaque)) + 0.0722 * linear(qBlue(opaque));
    if (known.size() > 200000) known.clear();
    known.emplace(opaque, value);
    return value;
}

inline double ratio(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Large text: 18 points, or 14 points bold (a point being 4/3 of a pixel).
inline bool isLarge(const QFont& font) {
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4.0 / 3.0;
    return pixels >= 24 || (pixels >= 18.66 && font.weight() >= QFont::DemiBold);
}

inline bool allowed(const QWidget* widget, const std::vector<ContrastAllowance>& allowances) {
    for (const QWidget* node = widget; node != nullptr; node = node->parentWidget()) {
        for (const auto& allowance : allowances) {
            if (node->objectName().startsWith(QLatin1String(allowance.objectName))) return true;
        }
    }
    return false;
}

// The part of the widget a person sees: inside its parents' clips, on the window, not under
// another widget drawn over it (a pop-in's dimming, a sheet).
inline QRect seenArea(QWidget& window, QWidget* widget) {
    if (!widget->isVisible() || widget->width() < 4 || widget->height() < 4) return {};
    const QRegion visible = widget->visibleRegion();
    if (visible.isEmpty()) return {};
    QRect area = visible.boundingRect();
    area = QRect(widget->mapTo(&window, area.topLeft()), area.size()).intersected(window.rect());
    if (area.width() < 4 || area.height() < 4) return {};
    QWidget* top = window.childAt(area.center());
    for (QWidget* node = top; node != nullptr; node = node->parentWidget()) {
        if (node == widget) return area;
    }
    // Drawn by a child of its own (a button's label), or by a parent transparent to the pointer.
    for (QWidget* node = widget; node != nullptr; node = node->parentWidget()) {
        if (node == top) return area;
    }
    return {};
}

// The ratio of the ink to what the area shows most: 1 when the text shows nothing else. Colours
// are told apart to within `mask`'s bits, so that a small text's edges and a compressed
// picture's noise count with the colour they are near.
inline double contrastIn(const QImage& shot, const QRect& area, QRgb mask = 0xFFF8F8F8u) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[(shot.pixel(x, y) | 0xFF000000u) & mask];
    }
    const auto background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (const auto& [colour, count] : counts) {
        // A stray pixel or two (a neighbour's edge, antialiasing) is not the text's ink.
        if (count < 3 || colour == background) continue;
        best = std::max(best, ratio(colour, background));
    }
    return best;
}

}  // namespace legibility

// Every shown label with text, every button with a text, and every button showing only a picture,
// checked on `shot` (the window as painted). The places of `allowances` are left out.
inline std::vector<TextContrast> textContrasts(QWidget& window, const QImage& shot,
                                               const std::vector<ContrastAllowance>& allowances = {}) {
    std::vector<TextContrast> found;
    const QImage picture = shot.convertToFormat(QImage::Format_RGB32);
    const auto check = [&](QWidget* widget, const QString& text, bool picturesOnly) {
        if (!widget->isEnabled() || legibility::allowed(widget, allowances)) return;
        const QRect area = legibility::seenArea(window, widget);
        if (area.isEmpty() || !picture.rect().contains(area)) return;
        // A text cut by its clip (a row half under the tab bar) shows too little to read.
        if (area.height() < std::min(widget->height(), widget->fontMetrics().height())) return;
        const double ratio = legibility::contrastIn(picture, area);
        const double needed =
            picturesOnly || legibility::isLarge(widget->font()) ? ColorContrast::kControl : ColorContrast::kText;
        std::ostringstream where;
        where << widget->metaObject()->className() << " '" << widget->objectName().toStdString() << "' \""
              << text.left(40).toStdString() << "\"";
        found.push_back({where.str(), ratio, needed, area});
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text();
            if (!text.trimmed().isEmpty()) check(label, text, false);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().trimmed().isEmpty() && button->findChildren<QLabel*>().isEmpty()) {
                check(button, button->text(), false);
            } else if (button->text().isEmpty() && !button->icon().isNull() && button->findChildren<QWidget*>().isEmpty()) {
                check(button, QStringLiteral("(picture)"), true);
            }
        }
    }
    return found;
}

// The texts of the window below their figure, one per line, for a failure's message.
inline ::testing::AssertionResult everyTextStandsOut(QWidget& window, const QImage& shot, const std::string& screen,
                                                     const std::vector<ContrastAllowance>& allowances = {}) {
    std::ostringstream faults;
    int checked = 0;
    for (const auto& text : textContrasts(window, shot, allowances)) {
        ++checked;
        if (text.ratio + 1e-6 >= text.needed) continue;
        faults << "\n  " << text.where << ": " << std::round(text.ratio * 100) / 100 << ":1, needs " << text.needed
               << ":1 at " << text.area.x() << "," << text.area.y() << " " << text.area.width() << "x" << text.area.height();
    }
    if (checked == 0) return ::testing::AssertionFailure() << screen << ": no text checked";
    if (faults.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << screen << ":" << faults.str();
}

}  // namespace quorva::test
