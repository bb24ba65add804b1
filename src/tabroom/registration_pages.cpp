#include "tabroom/registration_pages.h"

namespace palavrine {

bool publishRegistrationPages(Tournament&, Prompter&, bool) {
    return true;
}

} // namespace palavrine
