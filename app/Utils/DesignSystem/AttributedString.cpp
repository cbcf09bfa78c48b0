/*
 * Stores text beside a list of attribute runs and turns the pair into a Qt document. The runs are
 * kept contiguous, non-empty and in text order, and neighbours with equal attributes are joined.
 * Changing a range means cutting runs at its ends, merging into those inside and joining again;
 * links are built on that step. Rendering walks the runs once, mapping each to a character format
 * and each newline to a new block.
 */
#include "app/Utils/DesignSystem/AttributedString.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <algorithm>

namespace quorva {

// An absent field in the other set cannot clear one of ours; it only means no change.
void TextAttributes::merge(const TextAttributes& other) {
    if (other.font) font = other.font;
    if (other.foregroundColor) foregroundColor = other.foregroundColor;
    if (other.paragraphAlignment) paragraphAlignment = other.paragraphAlignment;
    if (other.underlineStyle) underlineStyle = other.underlineStyle;
    if (other.underlineColor) underlineColor = other.underlineColor;
    if (other.link) link = other.link;
    if (other.kerning) kerning = other.kerning;
    if (other.headIndent) headIndent = other.headIndent;
    if (other.baselineOffset) baselineOffset = other.baselineOffset;
}

bool TextAttributes::isEmpty() const {
    return *this == TextAttributes{};
}

bool TextAttributes::operator==(const TextAttributes& other) const {
    return font == other.font && foregroundColor == other.foregroundColor &&
           paragraphAlignment == other.paragraphAlignment && underlineStyle == other.underlineStyle &&
           underlineColor == other.underlineColor && link == other.link && kerning == other.kerning &&
           headIndent == other.headIndent && baselineOffset == other.baselineOffset;
}

AttributedString::AttributedString(QString text, const TextAttributes& attributes) : m_text(std::move(text)) {
    // Empty text gets no run, so attributes given with it are dropped and a later append does not
    // pick them up.
    if (!m_text.isEmpty()) {
        m_runs.push_back(Run{0, length(), attributes});
    }
}

// Runs are half-open: with runs of 0 to 4 and 4 to 10, index 4 belongs to the second. An index
// outside the text gives empty attributes.
TextAttributes AttributedString::attributesAt(int index) const {
    for (const Run& run : m_runs) {
        if (index >= run.start && index < run.start + run.length) {
            return run.attributes;
        }
    }
    return {};
}

// Cuts the run that contains the position into two with equal attributes: a run of 0 to 10 cut at
// 4 becomes 0 to 4 and 4 to 10. A position on a run's edge needs no cut and changes nothing.
void AttributedString::splitAt(int position) {
    for (size_t i = 0; i < m_runs.size(); ++i) {
        Run& run = m_runs[i];
        if (position > run.start && position < run.start + run.length) {
            Run tail{position, run.start + run.length - position, run.attributes};
            run.length = position - run.start;
            m_runs.insert(m_runs.begin() + static_cast<long>(i) + 1, tail);
            // The insertion may have moved the runs, so the reference above is no longer valid; at
            // most one run can contain the position anyway.
            return;
        }
    }
}

// Adding lengths is enough because neighbouring runs touch: 0 to 4 and 4 to 10 with equal
// attributes become one run of length 10.
void AttributedString::coalesce() {
    std::vector<Run> merged;
    for (const Run& run : m_runs) {
        if (run.length == 0) {
            continue;
        }
        if (!merged.empty() && merged.back().attributes == run.attributes) {
            merged.back().length += run.length;
        } else {
            merged.push_back(run);
        }
    }
    m_runs = std::move(merged);
}

void AttributedString::addAttributes(const TextAttributes& attributes, int start, int length) {
    // Ranges are cut to the text instead of rejected: in a text of 10, start 8 with length 5
    // covers 8 to 10.
    start = std::clamp(start, 0, this->length());
    const int end = std::clamp(start + length, start, this->length());
    if (start == end) {
        return;
    }
    // After both cuts each run lies wholly inside or wholly outside the range, which the
    // containment test below relies on.
    splitAt(start);
    splitAt(end);
    for (Run& run : m_runs) {
        if (run.start >= start && run.start + run.length <= end) {
            run.attributes.merge(attributes);
        }
    }
    coalesce();
}

void AttributedString::append(const AttributedString& other) {
    // Taken before the text grows, since it is the shift that moves the other text's runs behind
    // ours.
    const int offset = length();
    m_text += other.m_text;
    for (const Run& run : other.m_runs) {
        m_runs.push_back(Run{run.start + offset, run.length, run.attributes});
    }
    // Joins the last old run and the first new one when their attributes are equal.
    coalesce();
}

AttributedString AttributedString::substring(int start, int length) const {
    start = std::clamp(start, 0, this->length());
    const int end = std::clamp(start + length, start, this->length());
    AttributedString result;
    result.m_text = m_text.mid(start, end - start);
    for (const Run& run : m_runs) {
        // Intersects the run with the range and rebases it: for a range of 5 to 10, a run of 3 to
        // 8 yields 5 to 8, stored as start 0 with length 3.
        const int from = std::max(run.start, start);
        const int to = std::min(run.start + run.length, end);
        if (from < to) {
            result.m_runs.push_back(Run{from - start, to - from, run.attributes});
        }
    }
    return result;
}

AttributedString& AttributedString::withLink(const QString& text, const QUrl& url, std::optional<QColor> underlineColor) {
    const auto index = m_text.indexOf(text, 0, Qt::CaseSensitive);
    // The empty check is needed on its own, because searching for an empty text succeeds at index
    // 0.
    if (text.isEmpty() || index < 0) {
        return *this;
    }
    TextAttributes link;
    link.underlineStyle = 1;
    link.link = url;
    std::optional<QColor> colour = underlineColor;
    if (!colour && length() > 0) {
        // This is the first character of the whole text, not of the linked part.
        colour = attributesAt(0).foregroundColor;
    }
    if (!colour) {
        colour = ResourceLookup::color(R::color::background_Variant_800());
    }
    link.underlineColor = colour;
    // Only the underline and the link are set, so the linked part keeps its font and text colour.
    addAttributes(link, static_cast<int>(index), static_cast<int>(text.size()));
    return *this;
}

AttributedString AttributedString::trimmingWhitespaceAndNewlines() const {
    int first = 0;
    while (first < length() && m_text.at(first).isSpace()) {
        ++first;
    }
    // Covers the empty text too, so below this point there is at least one character that is not a
    // space.
    if (first == length()) {
        return AttributedString(m_text);
    }
    // For two spaces, "ab" and one space, first is 2 and last ends at 3, so two characters from
    // position 2 remain.
    int last = length() - 1;
    while (last > first && m_text.at(last).isSpace()) {
        --last;
    }
    return substring(first, last - first + 1);
}

bool AttributedString::hasBaselineOffsets() const {
    // An offset of zero counts as none, matching what writeTo skips.
    return std::any_of(m_runs.begin(), m_runs.end(), [](const Run& run) { return run.attributes.baselineOffset.value_or(0) != 0; });
}

// Replaces whatever the document held. Formats are built anew for each run, so nothing set for one
// run leaks into the next.
void AttributedString::writeTo(QTextDocument& document) const {
    document.clear();
    QTextCursor cursor(&document);
    bool firstBlock = true;
    for (const Run& run : m_runs) {
        QTextCharFormat format;
        if (run.attributes.font) {
            format.setFont(*run.attributes.font);
        }
        if (run.attributes.foregroundColor) {
            format.setForeground(*run.attributes.foregroundColor);
        }
        if (run.attributes.underlineStyle.value_or(0) != 0) {
            format.setFontUnderline(true);
            if (run.attributes.underlineColor) {
                format.setUnderlineColor(*run.attributes.underlineColor);
            }
        }
        if (run.attributes.link) {
            format.setAnchor(true);
            format.setAnchorHref(run.attributes.link->toString());
        }
        if (run.attributes.kerning) {
            format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            format.setFontLetterSpacing(*run.attributes.kerning);
        }
        if (const double offset = run.attributes.baselineOffset.value_or(0); offset != 0) {
            // Qt counts the offset in hundredths of the run's line height.
            const qreal height = QFontMetricsF(run.attributes.font.value_or(document.defaultFont())).height();
            // With a line height of 20, an offset of 3 points becomes 15. The check avoids
            // dividing by zero for a font without height.
            if (height > 0) format.setBaselineOffset(offset * 100.0 / height);
        }
        // A run without a newline gives one piece; "a\nb" gives two, and a trailing newline gives
        // a last empty piece that still opens its block.
        const QStringList lines = m_text.mid(run.start, run.length).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                cursor.insertBlock();
            }
            // Paragraph attributes apply only where this run opens a block: at the document's
            // start or after one of its own newlines. A run that continues a block leaves its
            // format alone, so a paragraph follows the run holding the newline before it.
            if ((run.attributes.paragraphAlignment || run.attributes.headIndent) && (firstBlock || i > 0)) {
                QTextBlockFormat block = cursor.blockFormat();
                if (run.attributes.paragraphAlignment) block.setAlignment(*run.attributes.paragraphAlignment);
                if (run.attributes.headIndent) {
                    // A hanging indent: the margin moves every line in, the first one comes back out.
                    block.setLeftMargin(*run.attributes.headIndent);
                    block.setTextIndent(-*run.attributes.headIndent);
                }
                cursor.setBlockFormat(block);
            }
            firstBlock = false;
            cursor.insertText(lines[i], format);
        }
    }
}

QString AttributedString::toHtml() const {
    QTextDocument document;
    writeTo(document);
    return document.toHtml();
}

// Comparing run by run is enough because equal neighbours are joined: the same attributes over the
// same text give the same runs, however they were added.
bool AttributedString::operator==(const AttributedString& other) const {
    if (m_text != other.m_text || m_runs.size() != other.m_runs.size()) {
        return false;
    }
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (m_runs[i].start != other.m_runs[i].start || m_runs[i].length != other.m_runs[i].length ||
            !(m_runs[i].attributes == other.m_runs[i].attributes)) {
            return false;
        }
    }
    return true;
}

}  // namespace quorva
