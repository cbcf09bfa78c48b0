#pragma once

#include "app/Utils/DesignSystem/AttributedString.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class QVBoxLayout;
class QGridLayout;

namespace quorva::gallery {

// A page of specimens on the primary background: a title, then sections of rows.
class GalleryPage : public QWidget {
public:
    explicit GalleryPage(const QString& title, QWidget* parent = nullptr);

    void addSection(const QString& title);
    // A caption on the left, a widget on the right.
    void addRow(const QString& caption, QWidget* widget);
    void addWidget(QWidget* widget);
    QLabel* label(const AttributedString& text);
    QLabel* plainLabel(const QString& text, int pixelSize = 12, bool secondary = false);

    static QColor color(const ColorResource& resource);

private:
    QVBoxLayout* m_layout;
};

}  // namespace quorva::gallery
