// quorva-gallery --out DIR [--only TEXT]: writes <Feature>/<Screen>.<state>-<light|dark>.png.
// Rendering is pinned (GalleryRendering.h), so that a changed picture means a changed component.
#include "GalleryRegistry.h"
#include "GalleryRendering.h"

#include "app/Utils/Resources/Appearance.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <iostream>
#include <memory>
#include <string>

// A malformed command line returns 2 before Qt is started, a picture that cannot be saved returns
// 1, and a run that reaches the end returns 0, even when --only matched no screen.
int main(int argc, char** argv) {
    std::string out;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The bound check keeps argv[++i] inside the array, so a trailing --out without a value
        // falls through to the usage message.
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
    // Comes before QApplication, because Qt reads variables such as QT_QPA_PLATFORM while that
    // object is built.
    quorva::gallery::pinEnvironment();
    QApplication application(argc, argv);
    quorva::gallery::pinApplication();

    int written = 0;
    for (const auto& entry : quorva::gallery::GalleryRegistry::shared().entries()) {
        const std::string base = entry.feature + "/" + entry.screen;
        // The text may stand anywhere in "Feature/Screen" and case counts; state and appearance
        // take no part in the match.
        if (!only.empty() && base.find(only) == std::string::npos) {
            continue;
        }
        const QDir folder(QString::fromStdString(out + "/" + entry.feature));
        QDir().mkpath(folder.path());
        for (const auto appearance : {quorva::Appearance::light, quorva::Appearance::dark}) {
            // Set before renderState, so that each widget is built under the appearance its file
            // name carries.
            quorva::setCurrentAppearance(appearance);
            for (const std::string& state : entry.states) {
                const std::unique_ptr<QWidget> widget = quorva::gallery::renderState(entry, state);
                const QString name = QString::fromStdString(entry.screen + "." + state + "-" +
                                                            (appearance == quorva::Appearance::light ? "light" : "dark") +
                                                            ".png");
                const QString path = folder.filePath(name);
                // The format follows from the .png suffix. A folder that mkpath could not create
                // also ends here, and pictures saved earlier stay on disk.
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
