// The commands a project document answers: its data pages, and the document commands that
// other windows registered.
#include "app/doc/KelvoDocBefehle.h"

#include <exception>
#include <map>
#include <optional>

#include "app/base/KVSDatenSheet.h"
#include "app/doc/HinweisSammler.h"
#include "app/doc/KelvoDoc.h"
#include "evaluation/binding/Solar.h"
#include "model/errors/Fehler.h"
#include "platform/errors/UserException.h"

namespace {

constexpr unsigned kSeiteNichtGezeigt = 3257;  // "Error when showing data page"

// Command, page kind, caption text of the error.
struct SSeitenBefehl {
    int id;
    int kind;
    unsigned captionId;
};
constexpr SSeitenBefehl kSeitenBefehle[] = {
    {32846, CKelvoDoc::kHausSeite, 3148},   {32847, CKelvoDoc::kWWSeite, 3186},
    {32849, CKelvoDoc::kWQ1Seite, 3151},    {32781, CKelvoDoc::kWQ2Seite, 3185},
    {32845, CKelvoDoc::kProjektSeite, 3385}, {32848, CKelvoDoc::kSolarSeite, 3466},
};
constexpr int kDatenBearbeiten = 32844;
constexpr int kKuehlDaten = 32850;

// The table is a function-local static, so it is built on first use, whichever registration or
// lookup comes first.
std::map<int, SDokumentBefehl>& registrierte() {
    static std::map<int, SDokumentBefehl> tabelle;
    return tabelle;
}

const SSeitenBefehl* SeitenBefehl(int id) {
    for (const SSeitenBefehl& b : kSeitenBefehle)
        if (b.id == id) return &b;
    return nullptr;
}

}  // namespace

// A command with an empty action removes the id. Otherwise it adds the command or replaces the
// earlier one.
void RegistriereDokumentBefehl(int id, SDokumentBefehl befehl) {
    if (befehl.ausfuehren)
        registrierte()[id] = std::move(befehl);
    else
        registrierte().erase(id);
}

const SDokumentBefehl* FindeDokumentBefehl(int id) {
    const auto it = registrierte().find(id);
    // The pointer stays valid until the id is erased.
    return it == registrierte().end() ? nullptr : &it->second;
}

// Checks in order: page commands from the table, then edit data, then cooling data, then
// registered commands. Cooling data is consumed without any action. Returning false leaves the
// command to other handlers.
bool CKelvoDoc::onCommand(int id) {
    if (const SSeitenBefehl* b = SeitenBefehl(id)) {
        try {
            OnEditDatenPage(b->kind);
        } catch (...) {
            ShowFremdenFehler(std::current_exception());
            ShowFehler2(kSeiteNichtGezeigt, b->captionId);
        }
        return true;
    }
    if (id == kDatenBearbeiten) {
        OnEditDaten();
        return true;
    }
    if (id == kKuehlDaten) return true;
    if (const SDokumentBefehl* b = FindeDokumentBefehl(id)) {
        // The enable rule is checked again at execution; an empty rule means enabled.
        if (!b->aktiv || b->aktiv(*this)) {
            std::optional<CHinweisSammler> hinweise;
            // With eineBox set, a collector lives in the optional from before the action until the
            // block ends.
            if (b->eineBox) hinweise.emplace().EndetAmFenster();
            b->ausfuehren(*this);
        }
        return true;
    }
    return false;
}

bool CKelvoDoc::onUpdateCommand(int id, ui::CommandState& state) {
    if (const SSeitenBefehl* b = SeitenBefehl(id)) {
        // 32848 is the solar page, which also needs a valid heat pump.
        state.enabled = GetSeite(b->kind) != nullptr &&
                        (id != 32848 || m_wpumpe.IstGueltig());
        return true;
    }
    if (id == kDatenBearbeiten) {
        state.enabled = HatEineSeite();
        return true;
    }
    if (id == kKuehlDaten) {
        state.enabled = false;
        return true;
    }
    if (const SDokumentBefehl* b = FindeDokumentBefehl(id)) {
        try {
            // A failing enable rule greys the command instead of propagating.
            state.enabled = !b->aktiv || b->aktiv(*this);
        } catch (...) {
            state.enabled = false;
        }
        return true;
    }
    return false;
}
