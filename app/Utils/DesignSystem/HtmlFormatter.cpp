/*
 * Converts HTML to attributed text by letting QTextDocument parse it, then walking its blocks and
 * fragments and copying their formats into runs. attributedString prepares the page, fromDocument
 * does the walk, and the colour override and trimming come last, on the finished text.
 */
#include "app/Utils/DesignSystem/HtmlFormatter.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

namespace quorva {
namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the pattern, as
    // "</ul><br>" contains "</ul>", is not matched again. `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

AttributedString fromDocument(const QTextDocument& document) {
    AttributedString result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Fragment text carries no paragraph break, so a newline goes before every block but the
        // first, with the alignment of the block it opens.
        if (block != document.begin()) {
            TextAttributes separator;
            separator.paragraphAlignment = block.blockFormat().alignment();
            result.append(AttributedString(QStringLiteral("\n"), separator));
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) {
                continue;
            }
            const QTextCharFormat format = fragment.charFormat();
            TextAttributes attributes;
            attributes.font = format.font();
            // Without a foreground brush the colour stays unset, instead of taking the black that
            // an empty brush reports.
            if (format.foreground().style() != Qt::NoBrush) {
                attributes.foregroundColor = format.foreground().color();
            }
            attributes.paragraphAlignment = block.blockFormat().alignment();
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                attributes.link = QUrl(format.anchorHref());
            }
            if (format.fontUnderline()) {
                attributes.underlineStyle = 1;
            }
            QString text = fragment.text();
            // A line break alone in its paragraph is that empty paragraph, not a second line.
            if (block.text() == QString(QChar::LineSeparator)) {
                continue;
            }
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            // Qt keeps the list marker out of the fragment text, so it is added here, and to the
            // first fragment alone: an item with a bold middle has three fragments but one bullet.
            if (block.textList() && it == block.begin()) {
                text.prepend(QStringLiteral("• "));
            }
            result.append(AttributedString(text, attributes));
        }
    }
    return result;
}

}  // namespace

std::optional<AttributedString> HtmlFormatter::attributedString(const std::optional<std::string>& html,
                                                                 std::optional<QColor> textColor) {
    if (!html) {
        return std::nullopt;
    }
    const std::string source = replaceAll(*html + kStyleSheet, "</ul>", "</ul><br>");
    QTextDocument document;
    // Qt's importer applies <style> rules only from the head, so the sheet is placed there as
    // well; the copy at the end of the body then changes nothing.
    const std::string page = std::string("<html><head>") + kStyleSheet + "</head><body>" + source + "</body></html>";
    // The backend's texts are UTF-8 whatever they declare.
    document.setHtml(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
    AttributedString text = fromDocument(document);
    // Applied over the full length after parsing, so colours set by the markup give way to it.
    if (textColor) {
        TextAttributes colour;
        colour.foregroundColor = textColor;
        text.addAttributes(colour, 0, text.length());
    }
    return text.trimmingWhitespaceAndNewlines();
}

}  // namespace quorva
