#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <optional>
#include <vector>

class QTextDocument;

namespace quorva {

// The attributes a range of text can carry; an absent field is simply not set.
struct TextAttributes {
    std::optional<QFont> font;
    std::optional<QColor> foregroundColor;
    std::optional<Qt::Alignment> paragraphAlignment;  // Qt::AlignLeft is the natural alignment
    std::optional<int> underlineStyle;                // 1: single underline
    std::optional<QColor> underlineColor;
    std::optional<QUrl> link;
    std::optional<double> kerning;
    // Where the lines after a paragraph's first start, in points from its leading edge.
    std::optional<double> headIndent;
    // Points the run's baseline is raised by (lowered when negative). Qt's HTML has no such
    // attribute: a label shows a text that carries one from a document of its own.
    std::optional<double> baselineOffset;

    // Fields set in `other` replace ours; the others stay.
    void merge(const TextAttributes& other);
    bool isEmpty() const;
    bool operator==(const TextAttributes& other) const;
};

// Text with attributes over ranges (positions in UTF-16 units, as QString counts them).
class AttributedString {
public:
    struct Run {
        int start;
        int length;
        TextAttributes attributes;
    };

    AttributedString() = default;
    explicit AttributedString(QString text, const TextAttributes& attributes = {});

    const QString& string() const { return m_text; }
    int length() const { return static_cast<int>(m_text.size()); }
    const std::vector<Run>& runs() const { return m_runs; }
    TextAttributes attributesAt(int index) const;

    // Merges `attributes` over [start, start + length).
    void addAttributes(const TextAttributes& attributes, int start, int length);
    void append(const AttributedString& other);
    AttributedString substring(int start, int length) const;

    // Underlines and links the first occurrence of `text` (literal, case-sensitive). The
    // underline colour is the given one, else the first character's colour, else the colour
    // resource "background_Variant_800". Returns *this, unchanged when `text` does not occur.
    AttributedString& withLink(const QString& text, const QUrl& url, std::optional<QColor> underlineColor = std::nullopt);

    // Without the leading and trailing characters for which `isTrimmed` holds; when every
    // character does, the whole text comes back without attributes.
    AttributedString trimmingWhitespaceAndNewlines() const;

    bool hasBaselineOffsets() const;

    // Rendering through Qt's rich text.
    void writeTo(QTextDocument& document) const;
    QString toHtml() const;

    bool operator==(const AttributedString& other) const;

private:
    void splitAt(int position);
    void coalesce();

    QString m_text;
    std::vector<Run> m_runs;  // contiguous, covering the whole text
};

}  // namespace quorva
