/*
 * Turns a line action into its title, its spoken label and its picture, with one switch per
 * question. The spoken label is built from the title, so a changed title carries over to it. The
 * switches have no default case, which lets a compiler that checks enum switches point out an
 * action added without its texts or picture.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridAction.h"

#include "app/Utils/Resources/R.h"

namespace quorva::TombraSportsGridActions {

std::string title(TombraSportsGridAction action) {
    using namespace R::string::tombraSports;
    switch (action) {
        case TombraSportsGridAction::weighted: return tombrasportsGridActionWeighted();
        case TombraSportsGridAction::gambling: return tombrasportsGridActionGambling();
        case TombraSportsGridAction::secured: return tombrasportsGridActionSecured();
        case TombraSportsGridAction::remove: return tombrasportsGridActionRemove();
        case TombraSportsGridAction::duplicate: return tombrasportsGridActionDuplicate();
    }
    // Reached only by a value outside the five enumerators, such as a bad cast; the empty text
    // then passes for a title.
    return {};
}

std::string accessibilityLabel(TombraSportsGridAction action) {
    switch (action) {
        case TombraSportsGridAction::weighted:
        case TombraSportsGridAction::gambling:
        case TombraSportsGridAction::secured: return R::string::tombraSports::tombrasportsGridActionFlash(title(action));
        case TombraSportsGridAction::remove:
        case TombraSportsGridAction::duplicate: return title(action);
    }
    return {};
}

const ImageResource& image(TombraSportsGridAction action) {
    switch (action) {
        case TombraSportsGridAction::weighted: return R::image::tombraSportsGridWeighted();
        case TombraSportsGridAction::gambling: return R::image::tombraSportsGridGambling();
        case TombraSportsGridAction::secured: return R::image::tombraSportsGridSecured();
        case TombraSportsGridAction::remove: return R::image::tombraSportsGridRemove();
        case TombraSportsGridAction::duplicate: return R::image::tombraSportsGridDuplicate();
    }
    // A reference has to be returned even for an unknown value, so the weighted picture stands in.
    return R::image::tombraSportsGridWeighted();
}

}  // namespace quorva::TombraSportsGridActions
