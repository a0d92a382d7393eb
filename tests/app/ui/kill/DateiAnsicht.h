#pragma once
// What the windows that show the user database must show after a write failed or went
// through: exactly what the file holds, compared through the file's own entries.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/doc/KelvoDoc.h"
#include "app/frame/MainFrame.h"
#include "controls/small/Label.h"
#include "core/db/Global.h"
#include "core/value/DatenId.h"
#include "core/value/VRMdatenProvider.h"
#include "core/value/VRMwerteListe.h"
#include "dialogs/DelKompDlg.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/KomponentenLoeschung.h"

namespace dateiansicht {

// The entry of (record, key) in the user database file, if there.
using Leser = std::function<std::optional<std::u16string>(const std::u16string&, const std::u16string&)>;

// The number the file holds for `id` in the record `satz`; the value's default where the
// record has no entry, as the program reads it. A library record lies in the program's own
// database, which no write touches: its value as the store read it.
inline float Zahl(const Leser& datei, const std::u16string& satz, TKelvoDatenID id) {
    if (IGlobal::IstBiboName(CVRMString(satz)))
        return CVRMdatenProvider::get().getWerte(CVRMString(satz)).get(id).GetFloatVal();
    if (const auto text = datei(satz, CVRMwerteListe::getKey(id))) return QString::fromStdU16String(*text).toFloat();
    return static_cast<float>(vrmcore::FindDatenId(id)->def.number);
}

// The project window of `doc` shows what the file holds: the tariff and the heat pump in
// its boxes, the heat pump's data button only for a heat pump the file names, and the
// house's heat load in its summary.
inline void ProjektfensterWieDatei(CMainFrame& frame, CKelvoDoc& doc, const Leser& datei) {
    CKelvoView1* fenster = nullptr;
    for (QMdiSubWindow* w : frame.Arbeitsflaeche()->subWindowList())
        if (auto* v = dynamic_cast<CKelvoView1*>(w->widget()); v && &v->GetDocument() == &doc) fenster = v;
    ASSERT_NE(fenster, nullptr);
    const CVRMString projekt = doc.GetProjektName();
    const auto wert = [&](const CVRMString& satz, TKelvoDatenID id) {
        return datei(satz, CVRMwerteListe::getKey(id));
    };
    const auto box = [&](int id) {
        return qobject_cast<QComboBox*>(ui::child(fenster, id))->currentText().toStdU16String();
    };
    const std::u16string wpumpe = wert(projekt, ID_WPumpe).value_or(u"");
    EXPECT_EQ(box(CKelvoView1::kIdcTarif), wert(projekt, ID_Tarif).value_or(u""));
    EXPECT_EQ(box(CKelvoView1::kIdcWPumpe), wpumpe);
    if (wpumpe.empty()) {
        EXPECT_FALSE(ui::child(fenster, CKelvoView1::kIdcWPumpeDaten)->isEnabled());
    }
    const float last = Zahl(datei, wert(projekt, ID_Haus).value_or(u""), ID_NormwaermeBedarf);
    // The summary line "%.1f kW; Climate: %s".
    const QString kw = QString::number(last, 'f', 1) + QStringLiteral(" kW");
    auto* ort = dynamic_cast<CLabel*>(ui::child(fenster, CKelvoView1::kIdcOrtInfo));
    ASSERT_NE(ort, nullptr);
    EXPECT_TRUE(QString::fromStdU16String(ort->text()).startsWith(kw))
        << QString::fromStdU16String(ort->text()).toStdString() << " / " << kw.toStdString();
}

// Every group of the delete-components tree lists what the database holds (compared with
// the database in memory, which the caller has compared with the file).
inline void BaumWieDatei(CDelKompDlg& dlg) {
    for (const SKompGruppe& g : kKompGruppen) {
        const QTreeWidgetItem* gruppe = dlg.Gruppe(g.liste);
        ASSERT_NE(gruppe, nullptr);
        std::set<std::u16string> baum, datei;
        for (int i = 0; i < gruppe->childCount(); ++i) baum.insert(gruppe->child(i)->text(0).toStdU16String());
        for (const CVRMString& name : CKomponentenLoeschung::Eintraege(g.liste)) datei.insert(name);
        EXPECT_EQ(baum, datei) << g.liste;
    }
}

}  // namespace dateiansicht
