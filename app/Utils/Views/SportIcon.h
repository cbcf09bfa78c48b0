#pragma once

#include <QtWidgets/QWidget>

namespace quorva {

// The 16-point sport pictogram, letter-boxed inside its frame.
class SportIcon : public QWidget {
public:
    explicit SportIcon(long long sportId, QWidget* parent = nullptr);

    long long sportId() const { return m_sportId; }
    // The pictogram's image name, after the fallback for sports without one.
    QString imageName() const { return m_imageName; }
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadImage();

    long long m_sportId;
    QString m_imageName;
    QImage m_image;
    bool m_dark = false;
};

}  // namespace quorva
