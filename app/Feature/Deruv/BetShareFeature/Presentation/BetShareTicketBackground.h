#pragma once

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <optional>
#include <string>

namespace quorva {

// The navy ticket with the status's picture as a band behind the paper: the band stops inside
// the paper's height, so the figures under the paper stay on navy and keep their contrast.
class BetShareTicketBackground final : public QWidget {
public:
    using QWidget::QWidget;
    void setPicture(std::optional<std::string> name);
    void setBandAnchor(QWidget* anchor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    static constexpr int kBandInset = 24;
    std::optional<std::string> m_name;
    QPointer<QWidget> m_anchor;
    QImage m_cache;
};

// The ticket's paper: its grain repeated from the top left, between its two perforated edges,
// each repeated down its side. A texture that cannot be read leaves its part unpainted.
class BetSharePaper final : public QWidget {
public:
    using QWidget::QWidget;
    static constexpr int kSideWidth = 16;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace quorva
