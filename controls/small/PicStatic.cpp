/*
 * Shows one picture, loaded either from the resource module or from a file, and paints it scaled
 * into the rectangle that small::bildRechteck computes inside the client area. Both loaders pick
 * the picture type from a name and then hand the decoded QImage to uebernimm. Each load begins
 * with Free, so a failed load leaves the widget empty rather than showing the previous picture.
 * SetDrawFlag only stores the smoothing choice that the painter passes to stretchBlit.
 */
#include "controls/small/PicStatic.h"

#include <QString>
#include <utility>

#include "controls/small/core/PictureFit.h"
#include "platform/resources/Resources.h"
#include "platform/ui/BildDatei.h"

namespace {
const char* qtFormat(small::BildTyp typ) {
    switch (typ) {
        case small::BildTyp::Bmp: return "BMP";
        case small::BildTyp::Gif: return "GIF";
        case small::BildTyp::Jpeg: return "JPG";
        case small::BildTyp::Png: return "PNG";
        case small::BildTyp::Icon: return "ICO";
        // Both loaders return before this point when the type is Keiner, so a null format is never
        // used.
        case small::BildTyp::Keiner: break;
    }
    return nullptr;
}
}  // namespace

CPicStatic::CPicStatic(QWidget* parent) : WindowOf<QWidget>(parent) {}

bool CPicStatic::LoadFromResource(unsigned id, std::u16string_view typName) {
    Free();
    const small::BildTyp typ = small::typVonName(typName);
    if (typ == small::BildTyp::Keiner) return false;
    const auto daten = platform::findResource(platform::currentResourceModule(),
                                              typ == small::BildTyp::Icon ? u"ICON" : u"BITMAP", id);
    if (!daten) return false;
    QImage bild;
    // When decoding fails, bild stays null, and uebernimm then rejects it.
    bild.loadFromData(reinterpret_cast<const uchar*>(daten->data()),
                      static_cast<int>(daten->size()), qtFormat(typ));
    return uebernimm(std::move(bild));
}

bool CPicStatic::LoadFromFile(const std::filesystem::path& pfad, const platform::SLinkRegel& regel) {
    Free();
    const small::BildTyp typ = small::typVonPfad(pfad);
    if (typ == small::BildTyp::Keiner) return false;
    return uebernimm(ui::BildAusDatei(pfad, regel, qtFormat(typ)));
}

bool CPicStatic::uebernimm(QImage bild) {
    // Returning false here keeps m_bild as Free left it, so the widget shows nothing.
    if (bild.isNull()) return false;
    m_bild = std::move(bild);
    update();
    return true;
}

void CPicStatic::SetDrawFlag(bool glatt) {
    m_bGlatt = glatt;
    update();
}

void CPicStatic::Free() {
    m_bild = QImage();
    update();
}

void CPicStatic::onPaint(ui::DrawContext& dc) {
    // With no picture loaded, painting draws nothing.
    if (m_bild.isNull()) return;
    const ui::Rect client = clientRect();
    const auto r = small::bildRechteck(m_bild.width(), m_bild.height(), client.width(),
                                       client.height(), false);
    // The whole image is the source rectangle, and it is stretched into r.
    dc.stretchBlit({r.left, r.top, r.right, r.bottom}, m_bild,
                   {0, 0, m_bild.width(), m_bild.height()}, m_bGlatt);
}
