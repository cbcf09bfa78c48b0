#pragma once

#include "app/Feature/Menu/Presentation/MenuPresenterProtocol.h"
#include "app/Feature/Menu/Presentation/MenuViewProtocol.h"
#include "app/Utils/Views/DividerLine.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// The side menu: the logo and close button on the brand gradient, the sections (settings
// unfolded, help and legal folded at each build) and the three social links at the foot.
class MenuViewController final : public platform::ui::ViewController, public MenuViewProtocol {
    Q_OBJECT
public:
    static constexpr double kWidthSize = 0.8;

    explicit MenuViewController(std::shared_ptr<MenuPresenterProtocol> presenter);

    const std::shared_ptr<MenuPresenterProtocol>& presenter() const { return m_presenter; }
    // What closes the panel (the tab bar's animation).
    void setCloseMenu(std::function<void()> closeMenu) { m_closeMenu = std::move(closeMenu); }
    void refreshMenu();

    // MenuViewProtocol
    void display(const std::vector<MenuTableViewSection>& sections) override;

    const std::vector<MenuTableViewSection>& allSections() const { return m_allSections; }
    const std::vector<MenuTableViewSection>& collapsedSections() const { return m_collapsedSections; }
    bool isCollapsed(const MenuTableViewSection& section) const;
    // Row 0 is the heading, rows 1 and up the section's rows.
    void didSelectRow(std::size_t section, std::size_t row);
    DividerLine* menuHeaderDivider() const { return m_menuHeaderDivider; }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void reloadSections();
    void applyColors();

    std::shared_ptr<MenuPresenterProtocol> m_presenter;
    std::function<void()> m_closeMenu;
    std::vector<MenuTableViewSection> m_allSections;
    std::vector<MenuTableViewSection> m_collapsedSections;
    QPointer<QScrollArea> m_scroll;
    QPointer<QWidget> m_list;
    QPointer<QVBoxLayout> m_listLayout;
    QPointer<QWidget> m_body;
    QPointer<DividerLine> m_menuHeaderDivider;
    std::vector<QPointer<QAbstractButton>> m_socialButtons;
};

}  // namespace quorva
