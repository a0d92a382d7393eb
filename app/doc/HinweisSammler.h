#pragma once
// The notes of one check of a project as one box: a project with several flaws would
// otherwise answer one click with a box for each, and a check that runs for each source of
// a combined one with the same box twice.
#include <vector>

#include "platform/messagebox/MessageBox.h"

class CHinweisSammler : public platform::MessageBoxPresenter {
  public:
    CHinweisSammler();
    // Shows what waits: a single note as it is, several as one box, each text once, in the
    // order they were said.
    ~CHinweisSammler() override;
    CHinweisSammler(const CHinweisSammler&) = delete;
    CHinweisSammler& operator=(const CHinweisSammler&) = delete;

    // A box that only informs (its one button OK) waits; a question is asked at once, after
    // what waits.
    int present(const platform::MessageBoxRequest& request) override;

  private:
    void ZeigeWartende();

    platform::MessageBoxPresenter* m_vorher;
    std::vector<platform::MessageBoxRequest> m_wartend;
};
