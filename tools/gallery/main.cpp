// quorva-gallery --out DIR [--only TEXT]: writes <Feature>/<Screen>.<state>-<light|dark>.png.
// Rendering is pinned so that a changed picture means a changed component: offscreen,
// device-pixel ratio 1, bundled fonts, French locale, Paris time zone, Fusion style.
#include "GalleryRegistry.h"

#include "app/Utils/Resources/Appearance.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

namespace {

void pinEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("TZ", "Europe/Paris", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LANGUAGE", "fr", 1);
    tzset();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("fr_FR"), status);
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Paris"));
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::cerr << "usage: quorva-gallery --out DIR [--only TEXT]\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: quorva-gallery --out DIR [--only TEXT]\n";
        return 2;
    }
    pinEnvironment();
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ZNTDesignSystem::ZNTFontRegistry::registerFonts();
    if (auto font = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::montserratRegular, 14)) {
        QApplication::setFont(*font);
    }

    int written = 0;
    for (const auto& entry : quorva::gallery::GalleryRegistry::shared().entries()) {
        const std::string base = entry.feature + "/" + entry.screen;
        if (!only.empty() && base.find(only) == std::string::npos) {
            continue;
        }
        const QDir folder(QString::fromStdString(out + "/" + entry.feature));
        QDir().mkpath(folder.path());
        for (const auto appearance : {quorva::Appearance::light, quorva::Appearance::dark}) {
            quorva::setCurrentAppearance(appearance);
            for (const std::string& state : entry.states) {
                std::unique_ptr<QWidget> widget(entry.build(state));
                widget->setFixedWidth(entry.width);
                widget->show();
                widget->adjustSize();
                QApplication::processEvents();
                const QString name = QString::fromStdString(entry.screen + "." + state + "-" +
                                                            (appearance == quorva::Appearance::light ? "light" : "dark") +
                                                            ".png");
                const QString path = folder.filePath(name);
                if (!widget->grab().save(path)) {
                    std::cerr << "could not write " << path.toStdString() << "\n";
                    return 1;
                }
                ++written;
            }
        }
    }
    quorva::setCurrentAppearance(quorva::Appearance::light);
    std::cout << "wrote " << written << " pictures to " << out << "\n";
    return 0;
}
