#pragma once

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// A thin bar along the top of a host view whose stroke sweeps across it while something loads:
// the stroke's end runs ahead of its start, so a segment grows from the left and is eaten from
// the left until it leaves at the right edge. After one sweep the bar shows full.
class HorizontalLoadingView : public QWidget {
public:
    explicit HorizontalLoadingView(QWidget* parent = nullptr);

    static constexpr int horizontalLoadingViewHeight = 4;

    // Pins the bar to the top of `host` and gives it its colours.
    void show(QWidget* host);
    void attach(QWidget* host);
    void applyColors();
    // One sweep of 2 seconds.
    void startAnimating();
    // Stops the sweep; the owner removes the bar.
    void stopAnimating();

    // The visible part of the stroke, as fractions of the width.
    double strokeStart() const { return m_strokeStart; }
    double strokeEnd() const { return m_strokeEnd; }
    const std::optional<QColor>& strokeColor() const { return m_strokeColor; }
    const std::optional<QColor>& barColor() const { return m_barColor; }

    // Where the stroke stands at `seconds` into a sweep.
    static std::pair<double, double> strokeAt(double seconds);
    // Draws the sweep as it stands at `seconds`.
    void showSweepAt(double seconds);
    static constexpr double kSweepDuration = 2.0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitHost();

    QPointer<QWidget> m_host;
    QPointer<QObject> m_sweep;
    std::optional<QColor> m_barColor;
    std::optional<QColor> m_strokeColor;
    double m_strokeStart = 0;
    double m_strokeEnd = 1;
};

}  // namespace quorva
