/*
 * Turns resource descriptors into live objects: interface files into their top-level objects, cell
 * files into factories registered with a list, storyboard entries into view controllers. Nothing
 * is cached here, so each call builds from the name and bundle in the descriptor. A screen has to
 * go through registerViewController before instantiateViewController can return its controller,
 * because the class name recorded there is compared with the one the descriptor expects.
 */
#include "app/Utils/Resources/ResourceDescriptors.h"

#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceValidation.h"

#include <QtCore/QtGlobal>

#include <algorithm>

namespace quorva::R {
namespace {

// The cell the file makes; when it makes something else the list puts a plain cell in the row
// and the typed dequeue gives nothing.
template <class Cell>
Cell* makeCell(const NibResource& nib) {
    Cell* cell = firstView<Cell>(nib);
    if (cell == nullptr) {
        qWarning("Interface file \"%s\" does not make a cell", nib.name.c_str());
    }
    return cell;
}

const ViewControllerResource& field(const StoryboardResource& storyboard, const std::string& name) {
    const auto found = std::find_if(storyboard.viewControllers.begin(), storyboard.viewControllers.end(),
                                    [&](const ViewControllerResource& controller) { return controller.field == name; });
    return *found;
}

}  // namespace

platform::ui::Nib load(const NibResource& nib) { return platform::ui::Nib(nib.name, nib.bundle); }

std::vector<QObject*> instantiate(const NibResource& nib, QObject* owner, const platform::ui::NibOptions& options) {
    return load(nib).instantiate(owner, options);
}

void releaseUnowned(const std::vector<QObject*>& objects, const QObject* kept) {
    for (QObject* object : objects) {
        // An object with a parent is left to that parent, which deletes its children. When
        // firstView meets a first object of another class, `kept` is null and the parentless ones
        // all go.
        if (object != kept && object != nullptr && object->parent() == nullptr) {
            delete object;
        }
    }
}

void registerCell(platform::ui::TableView& tableView, const NibResource& cell) {
    // The factory holds its own copy of the descriptor, since it can run after the caller's
    // reference has gone.
    tableView.registerCell(reuseIdentifierOf(cell), [cell] { return makeCell<platform::ui::TableViewCell>(cell); });
}

void registerCell(platform::ui::CollectionView& collectionView, const NibResource& cell) {
    collectionView.registerCell(reuseIdentifierOf(cell),
                                [cell] { return makeCell<platform::ui::CollectionViewCell>(cell); });
}

void registerViewController(const StoryboardResource& storyboard, const std::string& identifier,
                            const std::string& className, platform::ui::Storyboard::Factory factory) {
    StoryboardRegistry::shared().registerViewController(storyboard.name, identifier, className);
    platform::ui::Storyboard::registerViewController(storyboard.name, identifier, std::move(factory));
}

std::shared_ptr<platform::ui::ViewController> instantiateViewController(const StoryboardResource& storyboard,
                                                                         const ViewControllerResource& field) {
    const platform::ui::Storyboard loaded(storyboard.name, storyboard.bundle);
    auto controller = loaded.instantiateViewController(field.identifier);
    // An identifier that was never registered gives an empty optional, which is unequal to any
    // class name, so it fails just like a wrong class. The check reads the recorded name, not the
    // type of the controller object.
    if (!controller || StoryboardRegistry::shared().className(storyboard.name, field.identifier) != field.className) {
        return nullptr;
    }
    return controller;
}

namespace storyboard {

std::shared_ptr<platform::ui::ViewController> homeViewController() {
    return instantiateViewController(home(), field(home(), "homeViewController"));
}

std::shared_ptr<platform::ui::ViewController> tombraFootTabViewController() {
    return instantiateViewController(tombraSports(), field(tombraSports(), "tombraFootTabViewController"));
}

}  // namespace storyboard
}  // namespace quorva::R
