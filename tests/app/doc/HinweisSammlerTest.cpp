// The notes of one check run as one box: each text once, in the order said, with the
// strongest icon; a question is asked at once, after the notes said before it. Or each
// note shown when said, once.
#include "app/doc/HinweisSammler.h"

#include <gtest/gtest.h>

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

}  // namespace
