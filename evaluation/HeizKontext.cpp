/*
 * Gathers the figures one heating evaluation needs from the combined source, heat pump, house and
 * tariff, all read in the constructor, and answers the bin model's questions for demand, flow
 * temperature and heat-pump capacity. Answers for whole-degree temperatures inside the bin range
 * are kept in that bin's slot and reused by later calls, while other temperatures are computed
 * anew each time. Every house call passes the same bin state m_hausStand.
 */
#include "evaluation/HeizKontext.h"

#include <cmath>

#include "model/data/VRMdatenProvider2.h"
#include "model/heatpump/WPumpe2.h"
#include "model/house/Haus2.h"
#include "model/source/KombiWQuelle2.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/tariff/Tarif2.h"

CHeizKontext::CHeizKontext(CKombiWQuelle2& kombi_, CWPumpe2& wpumpe_, CHaus2& haus_,
                           CTarif2& tarif_)
    : kombi(kombi_), wpumpe(wpumpe_), haus(haus_), tarif(tarif_) {
    sperrStdTag = tarif.GetSperrzeitProTag();
    sperrStdMonat = tarif.GetSperrzeitProMonat();
    sperrFaktor = SperrFaktor(tarif);
    vorlauf = haus.GetWert(ID_HeizVorlauf).GetFloatVal();
    ruecklauf = haus.GetWert(ID_HeizRuecklauf).GetFloatVal();
    medium = wpumpe.GetWert(ID_MedienTyp).GetIntVal();
    // The table is built from the design flow and return temperatures, so both must be read before
    // it.
    tabelle.emplace(wpumpe, vorlauf, ruecklauf);
    minLuftTemp = wpumpe.GetWert(ID_MinLuftTemp).GetFloatVal();
    haus.GetKlimaMonatsTemps(klimaTemps);
    // The mode is asked as IstMonoEnergetisch asks it, once for the three questions.
    const int betrWeise = kombi.BetrWeise(u"CKombiWQuelle2::IstMonoEnergetisch");
    mitZuheizung = betrweise::IstMonoEnergetisch(betrWeise) || betrweise::IstBivalent(betrWeise);
    // Without a second generator the bivalence point, the bins and the days below it stay zero.
    if (mitZuheizung) {
        dimPunktTemp = kombi.GetDimPunktTemp();
        alternativ = betrweise::IstAlternativ(betrWeise);
        CVRMdatenProvider2::Get().GetTempHaeufigkeiten(haus.GetWert(ID_Wetterort).GetStringVal(),
                                                       bins,
                                                       haus.GetWert(ID_Klimaort).GetStringVal());
        tageUnterGrenze = TageUnterGrenze(bins, static_cast<float>(dimPunktTemp));
    }
}

float CHeizKontext::SperrFaktor(CTarif2& tarif) {
    const bool ganzeWoche = !tarif.GetWert(ID_SZWoEnde).GetBoolVal();
    return tarif.GetBerechnung().GetSperrzeitFaktor(tarif.GetSperrzeitProTag(), ganzeWoche);
}

CHeizKontext::BinWerte* CHeizKontext::Bin(float aussenTemp) {
    const float i = aussenTemp + static_cast<float>(kBinNullGrad);
    // The negated range test also rejects NaN, and a temperature such as -3.5 maps to a fractional
    // index and gets no slot.
    if (!(i >= 0.0f && i < static_cast<float>(kBinAnzahl)) || std::floor(i) != i) return nullptr;
    return &m_binWerte[static_cast<size_t>(i)];
}

float CHeizKontext::Heizbedarf(float aussenTemp) {
    BinWerte* bin = Bin(aussenTemp);
    if (bin && bin->bedarfBekannt) return bin->bedarf;
    float bedarf = 0.0f;
    haus.HeizbedarfBeiBin(m_hausStand, aussenTemp, 1, bedarf);
    if (bin) {
        bin->bedarf = bedarf;
        bin->bedarfBekannt = true;
    }
    return bedarf;
}

float CHeizKontext::VorlaufTemp(float aussenTemp) {
    BinWerte* bin = Bin(aussenTemp);
    if (bin && bin->vorlaufBekannt) return bin->vorlauf;
    float temp = 0.0f;
    // The tariff's blocking factor enters every flow temperature, so a kept value holds for this
    // context only.
    haus.VorlaufTempBeiBin(m_hausStand, aussenTemp, sperrFaktor, temp, true);
    if (bin) {
        bin->vorlauf = temp;
        bin->vorlaufBekannt = true;
    }
    return temp;
}

SWPLeistung CHeizKontext::WPLeistung(float quellTemp, float vorlaufTemp) {
    // Air draws at the bin temperature, so its capacities repeat from month to month.
    BinWerte* bin = medium == 1 ? Bin(quellTemp) : nullptr;
    // A kept capacity belongs to the flow temperature VorlaufTemp stored for the bin: if that bin
    // has none yet, or another flow temperature is asked, the capacity is computed and not kept.
    if (bin && !(bin->vorlaufBekannt && bin->vorlauf == vorlaufTemp)) bin = nullptr;
    if (bin && bin->luftBekannt) return bin->luft;
    const SWPLeistung p = tabelle->Gesamt(quellTemp, vorlaufTemp);
    if (bin) {
        bin->luft = p;
        bin->luftBekannt = true;
    }
    return p;
}
