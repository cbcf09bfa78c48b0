#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include "platform/ui/CollectionView.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QObject>

#include <memory>
#include <string>
#include <vector>

// What screens do with the interface-file descriptors: load and instantiate a file, take its
// first view, register cell files with lists and dequeue typed cells, and build the
// storyboards' identified view controllers. A view, cell or controller of another class
// gives nothing; none of these throws.
namespace quorva::R {

platform::ui::Nib load(const NibResource& nib);
std::vector<QObject*> instantiate(const NibResource& nib, QObject* owner = nullptr,
                                  const platform::ui::NibOptions& options = {});
// Deletes the top-level objects the builder left without a parent, except `kept`.
void releaseUnowned(const std::vector<QObject*>& objects, const QObject* kept);

// The file's first top-level object when it is a `View`, else nothing.
template <class View>
View* firstView(const NibResource& nib, QObject* owner = nullptr, const platform::ui::NibOptions& options = {}) {
    const std::vector<QObject*> objects = instantiate(nib, owner, options);
    View* first = objects.empty() ? nullptr : dynamic_cast<View*>(objects.front());
    releaseUnowned(objects, first);
    return first;
}

// Cells are made from the file and registered under the descriptor's reuse identifier.
void registerCell(platform::ui::TableView& tableView, const NibResource& cell);
void registerCell(platform::ui::CollectionView& collectionView, const NibResource& cell);

// The reuse identifier a cell descriptor or a reuse-identifier record carries.
inline const std::string& reuseIdentifierOf(const NibResource& cell) {
    static const std::string none;
    return cell.identifier ? *cell.identifier : none;
}
inline const std::string& reuseIdentifierOf(const ReuseIdentifierResource& cell) { return cell.identifier; }
// A cell or header a screen registered by class, under an identifier of its own.
inline const std::string& reuseIdentifierOf(const std::string& identifier) { return identifier; }

// A dequeued cell as the descriptor's cell class, or nothing when it is of another class.
template <class Cell, class Descriptor>
Cell* dequeueReusableCell(platform::ui::TableView& tableView, const Descriptor& cell, platform::ui::IndexPath indexPath) {
    return dynamic_cast<Cell*>(tableView.dequeueReusableCell(reuseIdentifierOf(cell), indexPath));
}
template <class Cell, class Descriptor>
Cell* dequeueReusableCell(platform::ui::CollectionView& collectionView, const Descriptor& cell,
                          platform::ui::IndexPath indexPath) {
    return dynamic_cast<Cell*>(collectionView.dequeueReusableCell(reuseIdentifierOf(cell), indexPath));
}

// A dequeued header or footer as `View`, or nothing when it is of another class.
template <class View>
View* dequeueReusableHeaderFooterView(platform::ui::TableView& tableView, const std::string& identifier) {
    return dynamic_cast<View*>(tableView.dequeueReusableHeaderFooterView(identifier));
}

// A screen declares how a storyboard's identified controller is built and which class it is.
void registerViewController(const StoryboardResource& storyboard, const std::string& identifier,
                            const std::string& className, platform::ui::Storyboard::Factory factory);
// A new controller from a freshly loaded storyboard, when it is of the field's class.
std::shared_ptr<platform::ui::ViewController> instantiateViewController(const StoryboardResource& storyboard,
                                                                         const ViewControllerResource& field);

namespace storyboard {
std::shared_ptr<platform::ui::ViewController> homeViewController();
std::shared_ptr<platform::ui::ViewController> tombraFootTabViewController();
}  // namespace storyboard

}  // namespace quorva::R
