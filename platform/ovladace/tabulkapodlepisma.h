// SPDX-License-Identifier: MIT
#pragma once
// A table whose rows and columns follow its type: whenever the font of the
// table or of its headers changes (a zoom step, the first opening), the
// rows get the height of a line of the new type and, where asked, every
// column the width of its widest cell and header, so that no text is cut
// to "…".

class QTableWidget;

namespace platforma {

enum class Sloupce { PodleObsahu, Ponechat };

void sledujPismoTabulky(QTableWidget& tabulka, Sloupce sloupce);

} // namespace platforma
