#include "app/Feature/TombraSports/Presentation/TombraSportsGridFace.h"

#include "designsystem/ZNTFontRegistry.h"

namespace quorva::TombraSportsGridFace {

QFont font() {
    constexpr int kPixelSize = 14;
    // The registry waits for the face, which may still be registering beside the launch.
    QFont face = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::oswaldRegular, kPixelSize)
                     .value_or(QFont(QStringLiteral("Oswald")));
    face.setPixelSize(kPixelSize);
    face.setBold(true);
    face.setItalic(true);
    return face;
}

QFont font(ZNTDesignSystem::ZNTFont face) {
    constexpr int kPixelSize = 14;
    if (auto found = ZNTDesignSystem::ZNTFontRegistry::font(face, kPixelSize)) {
        found->setPixelSize(kPixelSize);
        return *found;
    }
    return font();
}

}  // namespace quorva::TombraSportsGridFace
