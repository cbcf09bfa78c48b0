#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

namespace quorva {

// What is shared with a code: the ticket picture with the code and the message drawn on it,
// and the subject line. The desktop share puts the picture on the clipboard.
class QRCodesItemSource {
public:
    QRCodesItemSource(QImage image, QString message) : m_image(std::move(image)), m_message(std::move(message)) {}

    // A 382 × 434 ticket with the code at (120, 215), 136 points wide, and the message near the top.
    QImage item() const;
    static QString subject();
    const QImage& placeholderItem() const { return m_image; }

private:
    QImage m_image;
    QString m_message;
};

}  // namespace quorva
