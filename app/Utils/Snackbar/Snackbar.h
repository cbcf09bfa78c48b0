#pragma once

#include "app/Utils/Labels/ZNTLabel.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace quorva {

// A one-line message band that slides down into the top of a screen, stays a fixed time and
// slides back up; one shared band serves the whole app.
class Snackbar : public QWidget {
public:
    static constexpr int kHeight = 48;

    // Built by the "Snackbar" interface builder; its timer runs on `mainQueue`.
    explicit Snackbar(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, QWidget* parent = nullptr);
    ~Snackbar() override;

    // The shared band: the first object of the "Snackbar" interface file, made on first use
    // with the main queue given here (Qt's main queue when none); none when the file makes
    // no snackbar, and then every show does nothing.
    static Snackbar* shared(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue = nullptr);
    // The "Snackbar" interface file's builder (the band with its outlets).
    static void registerInterface();
    static void resetSharedForTesting();
    static void show(const QString& message, QWidget* host);

    virtual void attach(QWidget* host);
    virtual void hide(QWidget* host, double duration, std::function<void()> completion = {});
    virtual void show(QWidget* host, double duration, double displayDuration);
    virtual void present(QWidget* host, double duration, double displayDuration);
    void didTap();

    QPushButton* closeButton() const { return m_closeButton; }
    ZNTLabel* textLabel() const { return m_textLabel; }
    QLabel* iconImageView() const { return m_iconImageView; }
    double bottomConstant() const { return m_bottomConstant; }
    const std::function<void()>& onClose() const { return m_onClose; }
    QSize sizeHint() const override;

    void applyShadow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setBottomConstant(double constant);
    void placeInHost();

    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    QPushButton* m_closeButton = nullptr;
    ZNTLabel* m_textLabel = nullptr;
    QLabel* m_iconImageView = nullptr;
    std::function<void()> m_onClose;
    double m_bottomConstant = 0;
    bool m_hasBottomConstraint = false;
    // Each show starts a new generation; the display timer of an earlier show is void.
    std::shared_ptr<int> m_generation = std::make_shared<int>(0);
    QPointer<QWidget> m_host;
};

}  // namespace quorva
