/*
 * Registers the options command, whose action opens the program options through the application
 * object, with an empty second part.
 */
#include "app/shell/OptionenBefehle.h"

#include "app/shell/KelvoApp.h"
#include "app/shell/KelvoAppBefehle.h"

void RegistriereOptionenBefehle(CKelvoAppBefehle& befehle) {
    befehle.Setze(kBefehlOptionen, {[] { GetKelvoAppObjekt().OpenOptionen(0); }, {}});
}
