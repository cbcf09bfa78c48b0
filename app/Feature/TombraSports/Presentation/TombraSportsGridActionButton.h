#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include <QtWidgets/QAbstractButton>

#include <optional>

class QLabel;

namespace quorva {

// A line action in the page header: a 44-point picture over its short title.
class TombraSportsGridActionButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kLogoSize = 44;

    explicit TombraSportsGridActionButton(QWidget* parent = nullptr);

    QLabel* logo() const { return m_logo; }
    QLabel* subtitle() const { return m_subtitle; }
    // The picture of that resource, drawn again in the new look when the look changes.
    void setLogo(const ImageResource& image);
    void setSubtitle(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void setupView();
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_logo = nullptr;
    QLabel* m_subtitle = nullptr;
    std::optional<ImageResource> m_logoResource;

    void applyLook();
};

}  // namespace quorva
