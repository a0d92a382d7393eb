// The design test of a heat source with the current entries of its two pages: the checks
// before it (those of the year among them), the figures of the source without and with
// solar feed-in, and the dialog that shows them.
#include <cmath>

#include "app/base/KVSDatenPage.h"
#include "app/base/KVSDatenSheet.h"
#include "app/doc/DokumentFenster.h"
#include "app/doc/DokumentUmgebung.h"
#include "app/doc/ErdRohreText.h"
#include "app/doc/FensterMacher.h"
#include "app/doc/KelvoDoc.h"
#include "app/doc/QuellenEingaben.h"
#include "app/doc/WQTestDlgLogik.h"
#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/results/KelvoErgebnisse.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"

namespace {

constexpr unsigned kDatenFehlen = 3135;  // "Heat source, heat pump, building and tariff data ..."
constexpr unsigned kHausSpeichern = 3369;  // "You have to save the building data first"
constexpr unsigned kSeite1Speichern = 3401, kSeite2Speichern = 3402;
constexpr unsigned kNichtKompatibel = 3126;
constexpr unsigned kLuftNichtMoeglich = 3152, kWasserNichtMoeglich = 3153;
constexpr unsigned kTestFehler = 3113;   // "Test could not be done"
constexpr auto kHinweis = platform::mb::ICONINFORMATION;

bool Geaendert(CKVSDatenPage* seite) { return seite && seite->m_modified; }

}  // namespace

void CKelvoDoc::DoAuslegungTestWQ(CKVSDatenPage* mediumSeite, CKVSDatenPage* absorberSeite) {
    try {
        auto* medium = dynamic_cast<CQuellenEingaben*>(mediumSeite);
        auto* absorber = dynamic_cast<CQuellenEingaben*>(absorberSeite);
        if (!m_haus.IstInitialisiert() || !medium || !m_tarif.IstInitialisiert() || !m_wpumpe.IstGueltig() ||
            !absorber) {
            KVSMessageBoxID(kDatenFehlen, textid::kProduktCaption, kHinweis);
            return;
        }
        if (Geaendert(m_hausSeite)) {
            KVSMessageBoxID(kHausSpeichern, textid::kProduktCaption, kHinweis);
            m_sheet->SetActivePageByID(kHausSeite);
            return;
        }
        // Unsaved master data are told (and shown) by the check itself.
        if (m_umgebung.PruefeStammdatenGespeichert()) return;
        const bool zwei = m_kombiQuelle.GetAnzahlWQuellen() > 1;
        if (zwei && (!m_wq1Seite || !m_wq1Seite2 || !m_wq2Seite || !m_wq2Seite2))
            ThrowFehler(0, u"CKelvoDoc::DoAuslegungTestWQ");
        if (Geaendert(m_wq1Seite) || (zwei && Geaendert(m_wq1Seite2))) {
            KVSMessageBoxID(kSeite1Speichern, textid::kProduktCaption, kHinweis);
            return;
        }
        if (Geaendert(m_wq2Seite) || (zwei && Geaendert(m_wq2Seite2))) {
            KVSMessageBoxID(kSeite2Speichern, textid::kProduktCaption, kHinweis);
            return;
        }
        if (!mediumSeite->PruefeDaten()) return;
        const int art = medium->GetEingabeI(ID_QuellMediumIdx);
        if (!m_wpumpe.PasstZuQuellenMedium(art, -2)) {
            ShowFehler(kNichtKompatibel, nullptr);
            return;
        }
        const unsigned anzahl = medium->GetEingabeU(ID_SoleKreise);
        const float lambda = medium->GetEingabeF(ID_Waermeleitzahl);
        const int feuchte = medium->GetEingabeI(ID_AbsLageBodenIdx);
        const int richtung = medium->GetEingabeI(ID_AbsRichtungIdx);
        const float aussen = absorber->GetEingabeF(ID_RohrAussen);
        CWQuelle2& quelle = *GetWQuelle(mediumSeite->IstErsteWQuelle());
        const CVRMString ort = m_haus.GetWert(ID_Klimaort).GetStringVal();
        unsigned laenge = 0, faktor = 1;
        switch (art) {
            case quellart::kSonde:
                laenge = medium->GetEingabeU(ID_WQuelleLaenge) * anzahl;
                break;
            // The second collector form is tested by the collector's limits, as the year does.
            case quellart::kFlachkollektor:
            case quellart::kKollektorForm2:
                laenge = medium->GetEingabeU(ID_WQuelleLaenge);
                faktor = medium->GetEingabeU(ID_WQuelleFlaeche);
                break;
            case quellart::kLuft:
            case quellart::kLuftKonstant:
                // An air plant the year refuses for the air at the design temperature hears
                // it here in the year's words, before the test says it takes no air.
                try {
                    CheckLuftAmAuslegungspunkt();
                } catch (const platform::UserException&) {
                    return;
                }
                KVSMessageBoxID(kLuftNichtMoeglich, textid::kProduktCaption, kHinweis);
                return;
            case quellart::kWasser:
                KVSMessageBoxID(kWasserNichtMoeglich, textid::kProduktCaption, kHinweis);
                return;
            case quellart::kErdRohre: {
                CVRMString text;
                text.Format(kErdRohreNichtAusgewertet, quelle.getConsumerName());
                KVSMessageBoxCaptionID(text, textid::kProduktCaption, kHinweis);
                return;
            }
            default:
                ThrowFehler(textid::kFalscheKonstante, u"CKelvoDoc::DoAuslegungTestWQ");
        }
        const int modus = absorber->GetEingabeI(ID_BetrWeiseIdx);
        const int temp = betrweise::MitBivalenzPunkt(modus)
                             ? absorber->GetEingabeI(ID_DimPunktTemp)
                             : platform::toInt32(std::trunc(m_haus.GetNormAussenTemp().GetFloatVal()));
        if (!CheckReynoldsZahl(1)) return;
        if (zwei && !CheckReynoldsZahl(0)) return;
        // What the year refuses, the test refuses in the year's words; a year that stops at a
        // limit of the source leaves the source too small, the limit named.
        std::optional<SQuellGrenze> grenze;
        if (!JahrDesAuslegungstests(grenze)) return;

        // The figures without (case 0) and with (case 1) what the solar plant feeds in.
        const SDimWerte dim = GetDimWerte(static_cast<float>(temp));
        const float vorlauf = m_haus.GetWert(ID_HeizVorlauf).GetFloatVal();
        const float ruecklauf = m_haus.GetWert(ID_HeizRuecklauf).GetFloatVal();
        const bool direkt = IstDirektverdampfer();
        const float anteil = CAuswertManager::GetQuellenAnteil(m_kombiQuelle, &quelle, m_haus, direkt);
        const int mitEinspeisung = m_haus.IstSolarProjekt(ProjektText(ID_Solar)) || m_haus.HatAbluftAnlage() || m_haus.HatKuehlAnlage();
        float e1 = 0.0f, e2 = 0.0f;
        KaelteLeistungen(e1, e2, &m_wpumpe, vorlauf, ruecklauf, vorlauf, dim.quellTemp, quelle, false, ort);
        // Without a plant that feeds the ground the year's evaluation adds nothing to the figures.
        float e1Mit = e1, e2Mit = e2;
        const bool mitJahr =
            !mitEinspeisung || JahrMitEinspeisung(e1Mit, e2Mit, vorlauf, ruecklauf, dim.quellTemp, quelle, ort);
        e1 *= anteil;
        e2 *= anteil;
        e1Mit *= anteil;
        e2Mit *= anteil;
        const int ok = quelle.TesteAuslegung(art, e1, e2, direkt, ort, laenge, faktor, lambda, feuchte, richtung, -1);
        const int okMit = mitJahr && quelle.TesteAuslegung(art, e1Mit, e2Mit, direkt, ort, laenge, faktor, lambda,
                                                           feuchte, richtung, -1);
        float f1 = 1.0f, f2 = 1.0f;
        quelle.GetVerlegeFaktoren(aussen, direkt, ort, f1, f2);
        CWQBerechnung& rechnung = quelle.Berechnung();
        const float laengeF = static_cast<float>(laenge), faktorF = static_cast<float>(faktor);
        // The second collector form's figures and limits are a collector's, as its test is.
        const int grenzArt = art == quellart::kKollektorForm2 ? quellart::kFlachkollektor : art;
        const float mse = rechnung.GetMSE(grenzArt, e1, laengeF, faktorF);
        const float mseGrenze = rechnung.GetMSEGrenze(grenzArt, lambda, feuchte, richtung,
                                                      quelle.GetWert(ID_Sondenart).GetIntVal(), f1, f2);
        const float eje = rechnung.GetEJE(grenzArt, e2, laengeF, faktorF);
        const float ejeMit = rechnung.GetEJE(grenzArt, e2Mit, laengeF, faktorF);
        const float ejeGrenze = rechnung.GetEJEGrenze(grenzArt, lambda, feuchte, richtung);

        SWQTestWerte werte;
        werte.art = art;
        werte.ok = ok && !grenze;
        werte.okMitZusatz = !werte.ok && okMit && !grenze;
        if (grenze) werte.grenze = grenze->Text() + u" (" + grenze->Unter() + u")";
        werte.mitEinspeisung = mitEinspeisung;
        werte.leistung = mse;
        werte.leistungGrenze = mseGrenze;
        werte.energie = eje;
        werte.energieMit = ejeMit;
        werte.mitJahr = mitJahr;
        werte.energieGrenze = ejeGrenze;
        Macher(DokumentFenster().auslegungTest, u"DokumentFenster::auslegungTest")(werte, mediumSeite);
    } catch (const platform::UserException&) {
        ShowFehler(kTestFehler, nullptr);
    }
}

// The year with what the plants feed into the ground, evaluated as Yearly results would. A
// source too small for the year stops the evaluation at a limit of its own: the test then
// shows that the source does not suffice even with the feed-in, rather than the evaluation's
// boxes. Its other notes are told as the evaluation tells them.
bool CKelvoDoc::JahrMitEinspeisung(float& e1, float& e2, float vorlauf, float ruecklauf, float quellTemp,
                                   CWQuelle2& quelle, const CVRMString& ort) {
    platform::RecordingPresenter boxen;
    bool bestanden = true;
    {
        const platform::ScopedMessageBoxPresenter stumm(boxen);
        try {
            KaelteLeistungen(e1, e2, &m_wpumpe, vorlauf, ruecklauf, vorlauf, quellTemp, quelle, true, ort);
        } catch (const platform::UserException&) {
            bestanden = false;
        }
    }
    if (bestanden)
        for (const platform::MessageBoxRequest& box : boxen.shown) platform::showMessageBox(box);
    return bestanden;
}

bool CKelvoDoc::JahrDesAuslegungstests(std::optional<SQuellGrenze>& grenze) {
    grenze.reset();
    std::vector<platform::MessageBoxRequest> pruefung;
    int ausreichend = 1;
    if (!BerechneProjekt(ausreichend, 0, 1, &pruefung)) {
        for (const platform::MessageBoxRequest& box : pruefung) platform::showMessageBox(box);
        return false;
    }
    platform::RecordingPresenter jahr;
    try {
        const platform::ScopedMessageBoxPresenter stumm(jahr);
        CKelvoErgebnisse ergebnisse;
        RunAuswertung(ergebnisse, 0, 0.0f);
    } catch (const platform::UserException&) {
        grenze = m_auswertung.VerletzteGrenze();
        if (grenze) return true;
        for (const platform::MessageBoxRequest& box : jahr.shown) platform::showMessageBox(box);
        throw;
    }
    return true;
}
