#pragma once

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>
#include <string>


namespace quorva {

// The top of a share ticket, top to bottom: title picture, caption, big title, subtitle, combi
// boost line, catch phrase and the share button. Every part but the picture and the button
// starts hidden and shows once it is set.
class BetShareHeaderView final : public QWidget {
public:
    explicit BetShareHeaderView(QWidget* parent = nullptr);

    void setImage(const QImage& image, const std::string& name);
    // Colour resources: a second colour paints the title with a vertical gradient; a first
    // colour that cannot be read paints it white. The catch phrase then sits right under it.
    void setTitle(const std::string& title, const std::string& colorResource,
                  const std::optional<std::string>& secondaryColorResource);
    void setTitle(const std::string& title, const QColor& color, const std::optional<QColor>& secondaryColor);
    void setSubtitle(const std::string& subtitle);
    void setCatchPhrase(const std::string& catchPhrase);
    void setCombiBoost(const std::optional<std::string>& combiBoost);
    // The caption is written by the owning screen, in its case, spaced out.
    void setCaption(const std::string& caption);

    std::function<void()> didTapShare;

    QLabel* imageView() const { return m_imageView; }
    QLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* titleCaptionLabel() const { return m_titleCaptionLabel; }
    ZNTLabel* subtitleLabel() const { return m_subtitleLabel; }
    ZNTLabel* catchPhraseLabel() const { return m_catchPhraseLabel; }
    ZNTLabel* combiBoostLabel() const { return m_combiBoostLabel; }
    QPushButton* shareButton() const { return m_shareButton; }
    // The catch phrase's room above it: 16 until a title is set through colour resources.
    int catchPhraseTopInset() const;

    static constexpr double kTitleFontSize = 116;
    static constexpr double kCaptionKerning = 6;
    static constexpr double kCombiBoostKerning = 4;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTitleColor();
    void fitTitle();

    QPointer<QLabel> m_imageView;
    QPointer<QWidget> m_titleCaptionContainer;
    QPointer<ZNTLabel> m_titleCaptionLabel;
    QPointer<QLabel> m_titleLabel;
    QPointer<QWidget> m_subtitleContainer;
    QPointer<ZNTLabel> m_subtitleLabel;
    QPointer<QWidget> m_combiBoostContainer;
    QPointer<ZNTLabel> m_combiBoostLabel;
    QPointer<QWidget> m_catchPhraseLabelContainer;
    QPointer<ZNTLabel> m_catchPhraseLabel;
    QPointer<QPushButton> m_shareButton;
    QColor m_titleColor = Qt::white;
    std::optional<QColor> m_titleSecondaryColor;
};

}  // namespace quorva
