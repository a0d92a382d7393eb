// Writes the in-memory image of a database back to its file, whole or only the sections
// that changed since the last flush, and appends filtered copies to another file.
#include <new>
#include <string>
#include <utility>

#include "core/db/FileWrite.h"
#include "core/db/IniFile.h"
#include "core/db/IniFileTeile.h"
#include "core/db/TextCompare.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/value/VRMStringArray.h"
#include "platform/text/Text.h"

using inidatei::isValueOnlySection;
using inidatei::kByteOrderMark;
using inidatei::kDamagedSuffix;
using inidatei::nameOf;

namespace {
// The language text for a doubtful original whose copy could not be kept; it is formatted with the
// file's kind, its path and the copy's error.
constexpr unsigned kTextNotWrittenOver = 7138;
}  // namespace

namespace {
// A function-local static, so the one observer shared by every CIniFile exists from its first use
// on.
CIniFile::FlushBeobachter& flushBeobachter() {
    static CIniFile::FlushBeobachter b;
    return b;
}
}  // namespace

// An empty function turns the observing off, since the flush tests the observer before calling it.
CIniFile::FlushBeobachter CIniFile::BeobachteFlushOhneVorgang(FlushBeobachter beobachter) {
    return std::exchange(flushBeobachter(), std::move(beobachter));
}

// One pass over the image into the buffer of the last flush (sized by the file as it was
// read before the first flush): each piece is copied once. The whole image of the own file
// is kept with the place of each section, so that the next flush writes only the sections
// that changed and copies the rest.
std::string_view CIniFile::Image(bool withMark, const CVRMStringArray* first,
                                 const CVRMStringArray* second) {
    // A filter needs both lists non-empty: a null or empty one writes every section whole.
    const bool filtered = first && second && !first->empty() && !second->empty();
    const bool whole = withMark && !filtered;
    // Only a write of the own file, with its mark and unfiltered, can copy unchanged sections, and
    // only when the last image was complete.
    if (whole && m_imageWhole) return RenewedImage();
    // Until it is complete the buffer holds no image to renew from.
    m_imageWhole = false;
    const bool bareLists = !IsUserDatabasePath();
    {
        // The buffer is sized from the loaded file plus room to grow.
        vrmdb::Utf16Writer out(m_image, m_loadedBytes + 65536);
        if (withMark) out.append(kByteOrderMark);
        for (Section& section : m_sections) {
            // A section named only in the second list keeps all its entries; one named in the
            // first keeps only the entries the second list names.
            const bool inFirst = filtered && NameEnthalten(*first, nameOf(section.key));
            if (filtered && !inFirst && !NameEnthalten(*second, nameOf(section.key))) continue;
            // Only files other than the user database keep bare lists, whose lines are written
            // without key and "=".
            const bool bare = bareLists && isValueOnlySection(section.key);
            // The places recorded here and the cleared flags let RenewedImage copy these bytes
            // later; a filtered section records nothing.
            if (!filtered) {
                section.imageBegin = out.size();
                WriteSection(out, section, bare);
                section.imageEnd = out.size();
                section.changed = false;
                continue;
            }
            const std::u16string_view ende = ZeilenEndeText(m_zeilenEnde);
            out.append(section.key);
            out.append(ende);
            for (const auto& [key, value] : section.entries) {
                if (inFirst && !NameEnthalten(*second, value) && !NameEnthalten(*second, key))
                    continue;
                if (!bare) {
                    out.append(key);
                    out.append(u'=');
                }
                out.append(value);
                out.append(ende);
            }
        }
    }
    // Set only after the buffer was written through, so an exception in between leaves it false
    // and the next flush builds the image in full.
    m_imageWhole = whole;
    return m_image.view();
}

std::string_view CIniFile::RenewedImage() {
    const std::string_view old = m_image.view();
    const bool bareLists = !IsUserDatabasePath();
    // Cleared while building: if building throws, no later flush renews from positions that no
    // longer match.
    m_imageWhole = false;
    {
        // The new image is built in the second buffer because unchanged sections are copied out of
        // the old one; the swap then keeps the old buffer for reuse.
        vrmdb::Utf16Writer out(m_nextImage, old.size() + 65536);
        out.append(kByteOrderMark);
        for (Section& section : m_sections) {
            const size_t begin = out.size();
            if (section.changed) {
                WriteSection(out, section, bareLists && isValueOnlySection(section.key));
            } else {
                out.appendBytes(old.substr(section.imageBegin, section.imageEnd - section.imageBegin));
            }
            // Positions are taken in the new image, so the next renewal copies from where each
            // section now lies.
            section.imageBegin = begin;
            section.imageEnd = out.size();
            section.changed = false;
        }
    }
    std::swap(m_image, m_nextImage);
    m_imageWhole = true;
    return m_image.view();
}

void CIniFile::WriteSection(vrmdb::Utf16Writer& out, const Section& section, bool bare) const {
    const std::u16string_view ende = ZeilenEndeText(m_zeilenEnde);
    out.append(section.key);
    out.append(ende);
    for (const auto& [key, value] : section.entries) {
        if (!bare) {
            out.append(key);
            out.append(u'=');
        }
        out.append(value);
        out.append(ende);
    }
}

void CIniFile::Flush(const CVRMString& target, const CVRMStringArray* first,
                     const CVRMStringArray* second) {
    if (auto failure = FlushQuietly(target, first, second))
        vrmcore::ReportError(failure->textId, failure->place);
}

std::optional<CIniFile::Failure> CIniFile::FlushQuietly(const CVRMString& target,
                                                        const CVRMStringArray* first,
                                                        const CVRMStringArray* second) {
    // A file never loaded has no path to write to.
    if (m_path.empty()) return Failure{textid::kNichtInitialisiert, u"CIniFile::Flush"};
    // Inside a write group the own file is written once, at its end.
    if (target.empty() && !m_vorgaenge.empty()) {
        // The write is remembered and done once when the outermost group ends.
        m_flushOffen = true;
        return std::nullopt;
    }
    if (target.empty() && IsUserDatabasePath()) {
        // A refusal becomes the failure's text, and the file stays untouched.
        if (CVRMString verweigert = FrageSchreibFreigabe(); !verweigert.empty())
            return Failure{0, std::move(verweigert)};
    }
    // The flush that ends a group is not reported, so the observer sees only single writes.
    if (target.empty() && !m_gruppenEnde && flushBeobachter()) flushBeobachter()(m_path);
    std::string error;
    try {
        if (target.empty()) {
            // The original of a doubtful load is copied aside before the first overwrite; without
            // that copy the file is not replaced.
            if (m_originalUnsaved) {
                std::string copyPath;
                if (const std::string copyError = vrmdb::KeepCopy(m_path.toUtf8(), kDamagedSuffix,
                                                                  m_unsavedOriginal, copyPath);
                    !copyError.empty()) {
                    CVRMString text;
                    text.Format(kTextNotWrittenOver, ArtText(), m_path, CVRMString::fromUtf8(copyError));
                    return Failure{0, text};
                }
                m_originalUnsaved = false;
                // Swapping with an empty string frees the kept bytes.
                std::string().swap(m_unsavedOriginal);
            }
            error = vrmdb::ReplaceFile(m_path.toUtf8(), Image(true, first, second));
        } else {
            // The mark is passed apart from the image so that only a new or empty target gets it.
            error = vrmdb::AppendToFile(target.toUtf8(),
                                        platform::toUtf16LE(std::u16string(1, kByteOrderMark)),
                                        Image(false, first, second));
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory while building the image is reported like a failed write.
        error = vrmdb::Meldung(vrmdb::kTextSpeicherSchreiben, (target.empty() ? m_path : target).toUtf8());
    }
    if (error.empty()) return std::nullopt;
    return Failure{0, CVRMString::fromUtf8(error)};
}
