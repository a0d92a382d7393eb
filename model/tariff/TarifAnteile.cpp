/*
 * Turns a tariff into the day/night split in whole percent. ProjektTarifAnteile takes either the
 * computed or the entered split, and ErzwungeneAnteile then overrides it when a tariff is unused.
 */
#include "model/tariff/TarifAnteile.h"

#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "platform/numbers/Numbers.h"

STarifAnteile ErzwungeneAnteile(bool tarif1, bool tarif2, STarifAnteile anteile) {
    if (!tarif1) anteile = {0, 100};
    if (!tarif2) anteile = {100, 0};
    return anteile;
}

STarifAnteile ProjektTarifAnteile(const CTarif2& tarif, bool berechnen, STarifAnteile eingegeben,
                                  float solarAnteil) {
    STarifAnteile anteile = eingegeben;
    if (berechnen) {
        // The solar share is converted to whole percent before it is passed on as `prozent`.
        const int tag = tarif.ProzentTarif1(platform::toInt32(solarAnteil));
        if (tag < 0 || tag > 100) ThrowFehler(textid::kKeineErgebnisse, u"ProjektTarifAnteile");
        anteile = {static_cast<unsigned>(tag), static_cast<unsigned>(100 - tag)};
    }
    return ErzwungeneAnteile(tarif.HatTarif(1), tarif.HatTarif(2), anteile);
}
