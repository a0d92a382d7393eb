// The notes of one check run as one box: each text once, in the order said, with the
// strongest icon; a question is asked at once, after the notes said before it. Or each
// note shown when said, once.
#include "app/doc/HinweisSammler.h"

#include <gtest/gtest.h>

#include "platform/errors/UserException.h"

namespace {

using namespace platform;

MessageBoxRequest Box(const char16_t* text, uint32_t style, const char16_t* caption = u"Project") {
    return {text, caption, style, nullptr};
}

TEST(HinweisSammler, NotesWaitAndAreSaidAsOneBoxEachTextOnce) {
    RecordingPresenter boxen;
    const ScopedMessageBoxPresenter alle(boxen);
    {
        CHinweisSammler sammler;
        EXPECT_EQ(showMessageBox(Box(u"Flow rather high", mb::ICONINFORMATION)), id::OK);
        EXPECT_EQ(showMessageBox(Box(u"Designed too small", mb::ICONEXCLAMATION, u"Source")), id::OK);
        showMessageBox(Box(u"Flow rather high", mb::ICONINFORMATION));  // the second source's
        EXPECT_TRUE(boxen.shown.empty());
    }
    ASSERT_EQ(boxen.shown.size(), 1u);
    EXPECT_EQ(boxen.shown[0].text, u"Flow rather high\n\nDesigned too small");
    EXPECT_EQ(boxen.shown[0].caption, u"Project");
    EXPECT_EQ(boxen.shown[0].style & mb::ICONMASK, mb::ICONEXCLAMATION);
}

TEST(HinweisSammler, AQuestionIsAskedAtOnceAfterTheNotesBeforeIt) {
    RecordingPresenter boxen;
    boxen.script = {id::OK, id::NO};
    const ScopedMessageBoxPresenter alle(boxen);
    {
        CHinweisSammler sammler;
        showMessageBox(Box(u"Solar feeds nowhere", mb::ICONINFORMATION));
        EXPECT_EQ(showMessageBox(Box(u"Continue?", mb::YESNO | mb::ICONQUESTION)), id::NO);
        ASSERT_EQ(boxen.shown.size(), 2u);
        showMessageBox(Box(u"Evaluation aborted", mb::ICONINFORMATION));
    }
    ASSERT_EQ(boxen.shown.size(), 3u);
    EXPECT_EQ(boxen.shown[0].text, u"Solar feeds nowhere");
    EXPECT_EQ(boxen.shown[1].text, u"Continue?");
    EXPECT_EQ(boxen.shown[2].text, u"Evaluation aborted");
    EXPECT_EQ(boxen.shown[2].style & mb::ICONMASK, mb::ICONINFORMATION);
    // The presenter before it is the one again.
    showMessageBox(Box(u"after", mb::OK));
    EXPECT_EQ(boxen.shown.size(), 4u);
}

// Shown when said, each text once: a failure a box raises stops the run where it is.
TEST(HinweisSammler, ShownWhenSaidEachTextOnce) {
    RecordingPresenter boxen;
    const ScopedMessageBoxPresenter alle(boxen);
    {
        CHinweisSammler sammler(true);
        for (int lauf = 0; lauf < 8; ++lauf) showMessageBox(Box(u"Running time too long", mb::ICONINFORMATION));
        ASSERT_EQ(boxen.shown.size(), 1u);
        showMessageBox(Box(u"Temperatures raised", mb::ICONINFORMATION));
        EXPECT_EQ(boxen.shown.size(), 2u);
    }
    EXPECT_EQ(boxen.shown.size(), 2u);
}

// Ended at once, what waits is said as one box there; a box that fails there stops the
// caller where it is, where the end of the scope would have taken the failure with it.
TEST(HinweisSammler, EndedAtOnceAFailingBoxStopsTheCaller) {
    struct Werfen : MessageBoxPresenter {
        std::vector<std::u16string> texte;
        int present(const MessageBoxRequest& request) override {
            texte.push_back(request.text);
            throw UserException();
        }
    } werfen;
    const ScopedMessageBoxPresenter alle(werfen);
    bool weiter = false;
    try {
        CHinweisSammler sammler;
        showMessageBox(Box(u"Brine is cooled down too much", mb::ICONINFORMATION));
        showMessageBox(Box(u"Evaluation aborted", mb::ICONINFORMATION));
        sammler.Ende();
        weiter = true;
    } catch (const UserException&) {
    }
    EXPECT_FALSE(weiter);
    EXPECT_EQ(werfen.texte, std::vector<std::u16string>{u"Brine is cooled down too much\n\nEvaluation aborted"});
    // Ended, the collector is no presenter any more, also not at the end of its scope.
    EXPECT_EQ(setMessageBoxPresenter(&werfen), &werfen);
}

}  // namespace
