/*
 * Runs tabbed or wizard property sheets over pages the caller owns. pages_ holds the pages and
 * active_ the current index, and once build() has run the tab bar and stacked widget mirror pages_
 * at the same indices. Each page callback runs inside guarded, and its answer starts at the value
 * kept when the callback does not return: false for leaving, entering, applying and finishing,
 * true for onQueryCancel. A page's content is built on its first activation, so apply and cancel
 * consult only pages that have a window.
 */
#include "platform/ui/PropertySheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/errors/UserException.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ModalDriver.h"

namespace ui {
namespace {

QString qs(const std::u16string& s) { return QString::fromStdU16String(s); }

// While pages leave their sheet, no focus change reaches their controls: a page that goes
// is neither left nor entered, so a field's check on leaving it (which would put the focus
// back and show its refusal) never speaks for a page that is going.
class FocusSilence : public QObject {
  public:
    // The filter goes on before the focus is cleared, so the FocusOut that clearing sends to a
    // widget under the roots is swallowed as well.
    explicit FocusSilence(std::vector<QPointer<QWidget>> roots) : roots_(std::move(roots)) {
        qApp->installEventFilter(this);
        QWidget* focus = QApplication::focusWidget();
        if (focus && covers(focus)) focus->clearFocus();
    }
    ~FocusSilence() override { qApp->removeEventFilter(this); }
    FocusSilence(const FocusSilence&) = delete;
    FocusSilence& operator=(const FocusSilence&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::FocusAboutToChange:
                // True eats the event, so a covered widget never runs its focus handlers; widgets
                // outside the roots get theirs as usual.
                return watched->isWidgetType() && covers(static_cast<QWidget*>(watched));
            default:
                return false;
        }
    }

  private:
    bool covers(const QWidget* w) const {
        for (const QPointer<QWidget>& root : roots_)
            if (root && (root == w || root->isAncestorOf(w))) return true;
        return false;
    }

    std::vector<QPointer<QWidget>> roots_;
};

}  // namespace

// ---- page ------------------------------------------------------------------------------

PropertyPage::PropertyPage(int templateId, std::u16string title)
    : templateId_(templateId), title_(std::move(title)) {
    // A title from the caller wins; otherwise the template's caption, through its text id when it
    // has one; template id 0 is never looked up.
    if (title_.empty() && templateId_ != 0)
        if (const DialogTemplate* t = findDialogTemplate(templateId_))
            title_ = t->captionTextId ? languageText(t->captionTextId) : t->caption;
}

PropertyPage::~PropertyPage() {
    // A page destroyed while in a sheet takes itself out, so the sheet keeps no pointer to it; its
    // index is looked up because earlier removals shift it.
    if (sheet_) sheet_->removePage(sheet_->indexOf(this));
}

void PropertyPage::setModified(bool modified) {
    modified_ = modified;
    if (sheet_) sheet_->updateButtons();
}

void PropertyPage::setTitle(std::u16string title) {
    if (sheet_)
        sheet_->setTabText(this, std::move(title));
    else
        title_ = std::move(title);
}

bool PropertyPage::updateData(bool save) {
    DataExchange dx(*this, save);
    try {
        doDataExchange(dx);
        return true;
    } catch (const platform::UserException&) {
        return false;
    }
}

void PropertyPage::createContent() {
    if (hasWindow_) return;
    // Set before the build, so a second call, including one from onInitPage, returns at once. A
    // page without a template gets no controls and no minimum size but still runs onInitPage.
    hasWindow_ = true;
    if (const DialogTemplate* t = findDialogTemplate(templateId_)) {
        const Size size = buildFromTemplate(*this, *this, *t);
        setMinimumSize(size.cx, size.cy);
    }
    guarded(Msg::InitDialog, [&] { onInitPage(); });
}

// ---- sheet -----------------------------------------------------------------------------

PropertySheet::PropertySheet(std::u16string caption, QWidget* parent, int firstPage)
    : WindowOf<QDialog>(parent), caption_(std::move(caption)), first_(firstPage) {
    setWindowTitle(qs(caption_));
}

PropertySheet::~PropertySheet() {
    // Pages belong to the caller: take them out before Qt deletes the children.
    for (PropertyPage* p : pages_) {
        // Clearing sheet_ keeps a page destroyed later from calling back into this destroyed
        // sheet.
        p->sheet_ = nullptr;
        p->setParent(nullptr);
    }
}

void PropertySheet::addPage(PropertyPage* page) {
    // Every page takes its room before its first activation: turning to a larger page
    // later never changes the sheet's size.
    if (const DialogTemplate* t = findDialogTemplate(page->templateId())) {
        const Size size = dialogUnitsToPixels(t->du, t->font);
        page->setMinimumSize(size.cx, size.cy);
    }
    page->sheet_ = this;
    pages_.push_back(page);
    if (built_) {
        stack_->addWidget(page);
        // The first tab of an emptied sheet would become current at once: the page is
        // entered only when it is activated, after its owner has set it up.
        const QSignalBlocker block(tabs_);
        tabs_->addTab(qs(page->title()));
        updateButtons();
    }
}

void PropertySheet::takeOut(PropertyPage* p, int index) {
    // The link is cut even before build. After it the page is reparented to null so the stack no
    // longer deletes it, and its tab goes with signals blocked so no other page is entered; index
    // must still be the tab's position.
    p->sheet_ = nullptr;
    if (!built_) return;
    stack_->removeWidget(p);
    p->setParent(nullptr);
    const QSignalBlocker block(tabs_);
    tabs_->removeTab(index);
}

void PropertySheet::removePage(int index) {
    if (index < 0 || index >= pageCount()) return;
    PropertyPage* p = pages_[static_cast<std::size_t>(index)];
    {
        const FocusSilence silence({p});
        // Erased inside the silence and before any activation, so the page that goes is never
        // asked onKillActive, even when it is the active one.
        pages_.erase(pages_.begin() + index);
        takeOut(p, index);
    }
    // active_ is cleared first so setActivePage asks no page to leave; the page now at that index,
    // or the new last one, is entered: removing index 2 of three pages while 2 is active enters 1.
    // If it refuses, no page is active.
    if (active_ == index) {
        active_ = -1;
        if (!pages_.empty()) setActivePage(std::min(index, pageCount() - 1));
    } else if (active_ > index) {
        --active_;
    }
}

void PropertySheet::removeAllPages() {
    // The sheet itself is a root too, so none of its widgets sees a focus change during the
    // teardown.
    std::vector<QPointer<QWidget>> roots{this};
    for (PropertyPage* p : pages_) roots.emplace_back(p);
    const FocusSilence silence(std::move(roots));
    // The active page last: taking out the page a stack shows makes it show another.
    const int last = active_;
    // pages_ stays unchanged in the loop and tabs go from the highest index down, so every index i
    // still names tab i.
    for (int i = pageCount() - 1; i >= 0; --i)
        if (i != last) takeOut(pages_[static_cast<std::size_t>(i)], i);
    // By now the active page's tab is the only one left, at index 0; before build takeOut ignores
    // the index, and with active_ at -1 page() gives null.
    if (PropertyPage* p = page(last)) takeOut(p, built_ ? 0 : last);
    pages_.clear();
    active_ = -1;
    updateButtons();
}

PropertyPage* PropertySheet::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

int PropertySheet::indexOf(const PropertyPage* page) const {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void PropertySheet::setTitle(std::u16string caption) {
    caption_ = std::move(caption);
    setWindowTitle(qs(caption_));
}

void PropertySheet::setTabText(PropertyPage* page, std::u16string text) {
    page->title_ = std::move(text);
    const int i = indexOf(page);
    if (built_ && i >= 0) tabs_->setTabText(i, qs(page->title_));
}

QPushButton* PropertySheet::button(int id) const {
    for (auto* b : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (ui::controlId(b) == id) return b;
    return nullptr;
}

void PropertySheet::build() {
    if (built_) return;
    built_ = true;
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    stack_ = new QStackedWidget(this);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    for (PropertyPage* p : pages_) {
        stack_->addWidget(p);
        tabs_->addTab(qs(p->title()));
    }
    tabs_->setVisible(!(flags_ & Wizard));
    // A tab click goes through setActivePage; when a page refuses, the tab bar is set back to
    // active_ with signals blocked so this handler does not run again.
    QObject::connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        if (i == active_) return;
        if (!setActivePage(i)) {
            const QSignalBlocker block(tabs_);
            tabs_->setCurrentIndex(active_);
        }
    });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto add = [&](int id, StandardButton word) {
        auto* b = new QPushButton(buttonWord(word), this);
        ui::setControlId(b, id);
        b->setAutoDefault(false);
        row->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, this, [this, id] { pressButton(id); });
        return b;
    };
    if (flags_ & Wizard) {
        add(kIdBack, StandardButton::Back);
        add(kIdNext, StandardButton::Next)->setDefault(true);
        add(kIdFinish, StandardButton::Finish);
        add(kIdCancel, StandardButton::Cancel);
    } else {
        add(kIdOk, StandardButton::Ok)->setDefault(true);
        add(kIdCancel, StandardButton::Cancel);
        if (!(flags_ & NoApply)) add(kIdApply, StandardButton::Apply);
    }
    if (!(flags_ & NoHelp)) add(kIdHelp, StandardButton::Help);
    layout->addLayout(row);
    // firstPage is clamped into range: 5 with three pages gives 2; an empty sheet asks for 0,
    // which page() refuses, leaving no page active.
    setActivePage(std::clamp(first_, 0, std::max(0, pageCount() - 1)));
    updateButtons();
}

bool PropertySheet::setActivePage(int index) {
    // The current page is asked to leave before the next one is built and asked to enter, and
    // active_, stack and tab change only when both agree; if onSetActive refuses after a leave
    // succeeded, active_ stays on the page that was left.
    PropertyPage* next = page(index);
    if (!next) return false;
    if (index == active_) return true;
    if (PropertyPage* current = activePage()) {
        bool leave = false;
        guarded(Msg::Notify, [&] { leave = current->onKillActive(); });
        if (!leave) return false;
    }
    next->createContent();
    bool enter = false;
    guarded(Msg::Notify, [&] { enter = next->onSetActive(); });
    if (!enter) return false;
    active_ = index;
    if (built_) {
        stack_->setCurrentWidget(next);
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(index);
    }
    updateButtons();
    return true;
}

void PropertySheet::setWizardButtons(unsigned flags) {
    wizardButtons_ = flags;
    updateButtons();
}

void PropertySheet::updateButtons() {
    if (!built_) return;
    if (QPushButton* apply = button(kIdApply))
        apply->setEnabled(std::any_of(pages_.begin(), pages_.end(),
                                      [](PropertyPage* p) { return p->modified(); }));
    if (!(flags_ & Wizard)) return;
    // The default 3 enables Back and Next and hides Finish; 12 disables both, hides Next and shows
    // Finish disabled.
    const bool finish = wizardButtons_ & 4;
    button(kIdBack)->setEnabled(wizardButtons_ & 1);
    button(kIdNext)->setEnabled(wizardButtons_ & 2);
    button(kIdNext)->setVisible(!finish);
    button(kIdFinish)->setVisible(finish || (wizardButtons_ & 8));
    button(kIdFinish)->setEnabled(!(wizardButtons_ & 8));
}

int PropertySheet::doModal() {
    build();
    return ModalDriver::runModal(*this);
}

bool PropertySheet::createModeless(bool visible) {
    build();
    if (visible) show();
    return true;
}

bool PropertySheet::apply() {
    for (int i = 0; i < pageCount(); ++i) {
        PropertyPage* p = page(i);
        if (!p->hasWindow()) continue;
        bool ok = false;
        guarded(Msg::Notify, [&] { ok = p->onApply(); });
        // The first page that refuses becomes active and stops the loop: later pages stay
        // unapplied while earlier ones have already lost their modified flag.
        if (!ok) {
            setActivePage(i);
            return false;
        }
        p->modified_ = false;
    }
    updateButtons();
    return true;
}

void PropertySheet::ok() {
    // The active page is left first so its fields are read back before every page applies;
    // onOkApplied decides last whether the dialog ends with kIdOk.
    if (PropertyPage* current = activePage()) {
        bool leave = false;
        guarded(Msg::Notify, [&] { leave = current->onKillActive(); });
        if (!leave) return;
    }
    if (!apply()) return;
    bool closes = false;
    guarded(Msg::Notify, [&] { closes = onOkApplied(); });
    if (closes) endDialog(kIdOk);
}

void PropertySheet::cancel() {
    // Two passes: every entered page may keep the sheet open before any page hears onCancel.
    // mayClose starts true, so a callback that does not return consents.
    for (int i = 0; i < pageCount(); ++i) {
        PropertyPage* p = page(i);
        if (!p->hasWindow()) continue;
        bool mayClose = true;
        guarded(Msg::Notify, [&] { mayClose = p->onQueryCancel(); });
        if (!mayClose) {
            setActivePage(i);
            return;
        }
    }
    for (PropertyPage* p : pages_)
        if (p->hasWindow()) guarded(Msg::Notify, [&] { p->onCancel(); });
    endDialog(kIdCancel);
}

bool PropertySheet::onKeyDown(Key key, KeyMods mods) {
    if (key != Key::F1) return WindowOf<QDialog>::onKeyDown(key, mods);
    pressButton(kIdHelp);
    return true;
}

// -1 stays; 0 takes fallbackIndex; any other answer is a template id, the last page with it wins,
// and an id no page has also falls back. A fallback of -1 or past the end is refused by
// setActivePage.
void PropertySheet::wizardStep(int answer, int fallbackIndex) {
    if (answer == -1) return;
    int target = fallbackIndex;
    if (answer != 0)
        for (int i = 0; i < pageCount(); ++i)
            if (page(i)->templateId() == answer) target = i;
    setActivePage(target);
}

void PropertySheet::pressButton(int id) {
    PropertyPage* current = activePage();
    switch (id) {
        case kIdOk: ok(); break;
        case kIdCancel: cancel(); break;
        case kIdApply: {
            // With no active page Apply applies at once; otherwise only when the page lets itself
            // be left, which reads its fields back.
            bool leave = !current;
            if (current) guarded(Msg::Notify, [&] { leave = current->onKillActive(); });
            if (leave) apply();
            break;
        }
        case kIdHelp:
            if (current) guarded(Msg::Notify, [&] { current->onHelp(); });
            break;
        case kIdNext:
        case kIdBack: {
            if (!current) break;
            int answer = 0;
            guarded(Msg::Notify, [&] {
                answer = id == kIdNext ? current->onWizardNext() : current->onWizardBack();
            });
            wizardStep(answer, active_ + (id == kIdNext ? 1 : -1));
            break;
        }
        case kIdFinish: {
            bool done = current == nullptr;
            if (current) guarded(Msg::Notify, [&] { done = current->onWizardFinish(); });
            if (done) endDialog(kResultFinish);
            break;
        }
        default: break;
    }
}

bool PropertySheet::onCommand(int id, int, Window*) {
    pressButton(id);
    return true;
}

void PropertySheet::hideEvent(QHideEvent* e) {
    // Shown again, a dialog would be centred and sized anew unless it was placed by the
    // program; where the user moved or sized it counts as placed.
    if (!e->spontaneous()) {
        setAttribute(Qt::WA_Moved);
        setAttribute(Qt::WA_Resized);
    }
    WindowOf<QDialog>::hideEvent(e);
}

// QDialog's accept and reject, such as on Escape, go through the same checks as the buttons
// instead of closing at once.
void PropertySheet::accept() { pressButton((flags_ & Wizard) ? kIdFinish : kIdOk); }
void PropertySheet::reject() { cancel(); }

}  // namespace ui
