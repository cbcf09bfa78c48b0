#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtCore/QString>

#include <functional>
#include <string>

namespace quorva {

// A grid type's pictogram in the appearance's text colour, so that it reads on a light row and on
// navy alike. A type whose pictogram the bundle lacks gets a round badge with its initials.
class TombraSportsTypePicto {
public:
    // `picto` names the image under "TombraSports/sports/"; `label` is the type's name.
    static QPixmap pixmap(const std::string& picto, const std::string& label, int side);
    // The initials of the name's first two words, upper case, then its number: "Tombra Rugby"
    // gives "TR", "Tombra Foot 12" gives "TF12".
    static QString initials(const std::string& label);
    // Loads what a first badge at that side would: its font at each size the fit tries.
    static void prepareBadges(int side);

private:
    // `font`, bold, at the largest size that fits `text` in a badge of that side; `tried` sees
    // each size measured.
    static QFont fittedFont(QFont font, const QString& text, int side,
                            const std::function<void(const QFont&)>& tried = {});
    static QImage draw(const std::string& picto, const std::string& label, int side, const QColor& ink);
};

}  // namespace quorva
