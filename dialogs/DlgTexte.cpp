/*
 * Loads resource texts for dialog controls, turning CRLF line ends into LF, and writes them into a
 * dialog's children by id.
 */
#include "dialogs/DlgTexte.h"

#include <QWidget>

#include "core/value/VRMString.h"
#include "platform/ui/ReadOnlyLook.h"
#include "platform/ui/Window.h"

QString DlgText(unsigned textId, bool rand) {
    CVRMString text;
    text.LoadStringW(textId);
    text.Replace(u"\r\n", u"\n");
    // With rand set, a blank pads each side.
    if (rand) text = u" " + text + u" ";
    return QString::fromStdU16String(text);
}

void SetzeDlgTexte(QWidget& dialog, std::initializer_list<SDlgText> texte) {
    for (const SDlgText& t : texte)
        ui::setChildText(&dialog, t.id, DlgText(t.textId, t.rand).toStdU16String());
}

void FaerbeNurLesendeFelder(QWidget& dialog) { ui::paintReadOnlyEdits(dialog); }
