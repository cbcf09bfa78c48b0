#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace quorva {

class ZNTLabel;

// The empty state of the pool game's lists (results, estimator): the search picture over its
// text. Shown as it is.
class TombraSportsResultsEmptyView : public QWidget {
    Q_OBJECT
public:
    // `identifierPrefix` names the text ("<prefix>empty") and the picture ("<prefix>empty.image").
    explicit TombraSportsResultsEmptyView(const QString& identifierPrefix, QWidget* parent = nullptr);

    ZNTLabel* titleLabel() const;

private:
    QPointer<ZNTLabel> m_titleLabel;
};

}  // namespace quorva
