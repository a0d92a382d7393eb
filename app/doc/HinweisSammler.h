#pragma once
// The notes of one check of a project as one box: a project with several flaws would
// otherwise answer one click with a box for each, and a check that runs for each source of
// a combined one with the same box twice.
#include <vector>

#include "platform/messagebox/MessageBox.h"
#include "platform/ui/ModalDriver.h"

class CHinweisSammler : public platform::MessageBoxPresenter {
  public:
    // `sofort`: each note is shown when said, and only its first time (where a failure
    // said in a box must stop the run at once).
    explicit CHinweisSammler(bool sofort = false);
    // Shows what waits: a single note as it is, several as one box, each text once, in the
    // order they were said.
    ~CHinweisSammler() override;
    CHinweisSammler(const CHinweisSammler&) = delete;
    CHinweisSammler& operator=(const CHinweisSammler&) = delete;

    // Ends the collection at once and shows what waits: unlike the end of its scope, a box
    // that fails here stops the caller where it is.
    void Ende();
    // Ends the collection when the action opens its window: what the action had to say
    // stands in one box before it, and the window's own boxes are the window's.
    void EndetAmFenster();
    // Whether a note was said to it.
    bool HatGesagt() const { return !m_gesagt.empty(); }

    // A box that only informs (its one button OK) waits; a question is asked at once, after
    // what waits.
    int present(const platform::MessageBoxRequest& request) override;

  private:
    void ZeigeWartende();

    int Weiter(const platform::MessageBoxRequest& request);

    platform::MessageBoxPresenter* m_vorher;
    bool m_sofort;
    bool m_beendet = false;
    bool m_amFenster = false;
    ui::ModalDriver::Runner m_vorherFenster;
    std::vector<platform::MessageBoxRequest> m_wartend;
    std::vector<std::u16string> m_gesagt;
};
