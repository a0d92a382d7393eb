/*
 * While saving, a field that is unmodified, still shows exactly the formatted value and holds an
 * in-range value is skipped, so the stored float keeps its full precision. Any other field is read
 * through dx.zahl.
 */
#include "dialogs/GetippteZahl.h"

#include <QLineEdit>

#include "platform/ui/Window.h"

void LeseGetippteZahl(ui::DataExchange& dx, QWidget& dialog, int id, float& wert, const SFeldRegel& regel) {
    if (dx.saving()) {
        const auto* feld = qobject_cast<const QLineEdit*>(ui::child(&dialog, id));
        if (feld && !feld->isModified() && feld->text().toStdU16String() == FeldText(wert, regel) &&
            ImBereich(wert, regel))
            return;
    }
    dx.zahl(id, wert, regel);
}
