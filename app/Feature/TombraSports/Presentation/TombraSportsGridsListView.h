#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <string>
#include <vector>

class QVBoxLayout;

namespace quorva {

// A scrolling list of grids in sections, each under its title when it has one; a text stands in
// for the list when there is no grid. A tapped row gives its grid.
class TombraSportsGridsListView : public QWidget {
    Q_OBJECT
public:
    struct Section {
        std::string title;
        // The identifier of a row is this prefix and the grid's pictogram suffix.
        QString rowIdentifierPrefix;
        std::vector<TombraSportsGridsListUIModel> grids;
    };
    using Tap = std::function<void(const TombraSportsGridsListUIModel& grid)>;

    // `identifierPrefix` names the empty text ("<prefix>empty") and the section titles.
    TombraSportsGridsListView(QString identifierPrefix, Tap tap, QWidget* parent = nullptr);

    void showSections(const std::vector<Section>& sections);

private:
    QString m_prefix;
    Tap m_tap;
    QVBoxLayout* m_list = nullptr;
};

}  // namespace quorva
