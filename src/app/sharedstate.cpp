// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sharedstate.h"

SharedState& shared() {
    static SharedState state;
    return state;
}
