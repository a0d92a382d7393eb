// The chart handed on as a picture: a BMP file, or a bitmap on the clipboard.
#include <algorithm>

#include "controls/chart/HMXChart.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "platform/errors/UserException.h"
#include "platform/files/BenutzerName.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/text/Text.h"
#include "platform/ui/Bmp.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/DrawContext.h"

namespace {

constexpr unsigned kNichtGespeichert = 8771;  // "The chart was not saved:\n%s."
constexpr unsigned kGrundFremderLink = 8650;  // "%s is a link that user %s made, ..."

}  // namespace

QImage CHMXChart::RenderImage() {
    const ui::Rect c = clientRect();
    QImage bild(std::max(c.width(), 0), std::max(c.height(), 0), QImage::Format_RGB32);
    if (bild.isNull()) return bild;
    bild.fill(Qt::white);
    ui::DrawContext dc(bild);
    LayoutUndPaint(dc);
    return bild;
}

void CHMXChart::CopyToFile(const CVRMString& file) {
    if (file.empty()) vrmcore::ReportError(textid::kDatenFehlen, u"CHMXChart::CopyToFile");
    // The screen's depth: 32 bits per pixel, no palette.
    const auto dib = ui::packDib(RenderImage(), 32);
    if (dib.empty()) vrmcore::ReportError(textid::kChartFehler, u"CopyToFile(strFile)2");
    // The old file stays as it was until the new one is complete.
    platform::SFremderLink fremd;
    if (ui::writeBmpFile(dib, platform::toUtf8(file), &fremd)) return;
    if (!fremd.link.empty()) {
        CVRMString grund, text;
        grund.Format(kGrundFremderLink, CVRMString::fromUtf8(fremd.link.string()),
                     CVRMString(platform::BenutzerName(fremd.besitzer)));
        text.Format(kNichtGespeichert, grund);
        vrmcore::MessageBox(text, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
        throw platform::UserException();
    }
    vrmcore::ReportError(textid::kChartFehler, u"CopyToFile(strFile)3");
}

void CHMXChart::CopyToClipboard() {
    ui::WaitCursor warten;
    ui::Clipboard::setImage(RenderImage());
}

void CHMXChart::SaveAsBitmap() {
    ui::FileDialogRequest anfrage;
    anfrage.save = true;
    anfrage.filter = u"Bitmap |*.bmp|";
    anfrage.defaultExt = u"BMP";
    anfrage.fileName = u"Chart";
    anfrage.overwritePrompt = true;
    if (const auto pfad = ui::CommonDialogs::file(anfrage)) CopyToFile(*pfad);
}
