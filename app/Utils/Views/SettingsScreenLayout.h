#pragma once

class QVBoxLayout;
class QWidget;

namespace quorva {

// The frame of the settings screens: a root on the primary background holding a vertical
// scroll view whose column is inset 16 points at the top and sides, 16 points between children.
class SettingsScreenLayout {
public:
    // The column to fill; the root keeps the scroll view.
    static QVBoxLayout* scrollingColumn(QWidget* root);
    // The primary background of the current appearance.
    static void paintBackground(QWidget* root);
};

}  // namespace quorva
