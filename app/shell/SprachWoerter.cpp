#include "app/shell/SprachWoerter.h"

#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"

std::optional<std::u16string> CSprachWoerter::text(unsigned id) const {
    if (id > 0xFFFF) return std::nullopt;
    if (!CResManager::findLangText(static_cast<uint16_t>(id))) return std::nullopt;
    // Loaded as every language text is: "\n" in the table is a line break.
    return std::u16string(CVRMString(id, nullptr));
}

std::u16string CSprachWoerter::caption() const {
    return CResManager::getLangText(textid::kProduktCaption);
}
