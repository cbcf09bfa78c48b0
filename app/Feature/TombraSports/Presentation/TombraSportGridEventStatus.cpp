/*
 * Shows a match's winner or cancelled badge as a label styled by a style sheet. The chosen style
 * is kept in m_style and apply rebuilds text and colours from it, both on configure and when the
 * appearance changes. Until configure is called, the badge is an empty frame.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportGridEventStatus.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridFace.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>

namespace quorva {

TombraSportGridEventStatus::TombraSportGridEventStatus(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("vod.evidavozide.tombragrid.cell.statuslabel"));
    setFixedWidth(100);
    setAlignment(Qt::AlignCenter);
    setFont(TombraSportsGridFace::font());
    apply();
}

void TombraSportGridEventStatus::configure(TombraSportGridEventStatusStyle style) {
    m_style = style;
    apply();
}

void TombraSportGridEventStatus::apply() {
    using TombraSportsGridColors::color;
    const QString border = color(R::color::content_Secondary()).name();
    const bool winner = m_style == TombraSportGridEventStatusStyle::winner;
    // No style gives no text; any style other than winner reads as cancelled.
    const QString text = !m_style ? QString() : winner ? QStringLiteral("gagnant") : QStringLiteral("annulé");
    setText(text.toUpper());
    // The accessible name keeps the lower-case word, while the screen shows capitals.
    setAccessibleName(text);
    // Colours are written into the sheet as fixed names, so a new palette needs a new sheet. A
    // winner is filled with its border colour.
    setStyleSheet(QStringLiteral("QLabel { border: 2px solid %1; color: %2; background: %3; }")
                      .arg(border, winner ? QStringLiteral("white") : color(R::color::content_Reverse1()).name(),
                           winner ? border : QStringLiteral("transparent")));
}

void TombraSportGridEventStatus::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Layer colours follow a change of appearance.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // Setting the style sheet raises StyleChange again. The blocked-signals flag marks that
        // apply is already running, so the nested event stops here instead of recursing without
        // end.
        if (!signalsBlocked()) {
            const QSignalBlocker blocker(this);
            apply();
        }
    }
}

}  // namespace quorva
