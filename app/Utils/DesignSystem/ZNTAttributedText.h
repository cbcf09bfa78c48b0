#pragma once

#include "app/Utils/DesignSystem/AttributedString.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include "designsystem/core/ZNTTextStyle2.h"

#include <QtCore/QList>
#include <QtCore/QPair>

#include <optional>

class QTextBrowser;

namespace quorva {

// Text in one of the app's styles: the caller's attributes, then the alignment, the style's
// font and colour, each replacing the caller's; an unavailable font or colour removes the
// caller's entry rather than keeping it.
AttributedString styledText(const QString& text, ZNTTextStyle style, Qt::Alignment alignment = Qt::AlignLeft,
                            TextAttributes attributes = {});

// Text in a design-system style: the style's font always; the alignment and colour only
// when given, otherwise the caller's stay.
AttributedString styledText(const QString& text, ZNTDesignSystem::ZNTTextStyle2 style, std::optional<QColor> color,
                            std::optional<Qt::Alignment> alignment, bool scaled, TextAttributes attributes = {});

using TextLinks = QList<QPair<QString, QUrl>>;

// Shows `text` read-only in `view`; with links, makes it selectable, tints the links and
// links each substring's first occurrence.
void setAttributedText(QTextBrowser& view, AttributedString text, const std::optional<TextLinks>& links,
                       std::optional<QColor> linkColor = std::nullopt);

}  // namespace quorva
