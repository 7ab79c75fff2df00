// SPDX-License-Identifier: MIT
// A header of another room, reached by its path instead of through the
// include folders of the libraries linked.
#include "../../../platform/okna/formular.h"
