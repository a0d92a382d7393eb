#pragma once
// What the two pages of a heat source share: which of the project's two sources they edit,
// the source itself, whether the project is in design mode or the heat pump takes the
// source's medium directly, and the Reynolds number of the brine flow that both show after
// every activation and every save.
#include <QComboBox>

#include "app/doc/QuellenEingaben.h"
#include "pages/EingabeSeite.h"

class CWQuelle2;

class CWQSeite : public CEingabeSeite, public CQuellenEingaben {
  public:
    CWQSeite(const SSeitenArt& art, int eingebettet, bool erste, int reynoldsId);

    int IstErsteWQuelle() override { return m_erste ? 1 : 0; }
    IDatenConsumer* GetKomponente() override;
    void onOK() override;

    // Member of the data exchange.
    unsigned m_reynolds = 0;

  protected:
    bool DesignModus() const;
    bool Direkt() const;
    CWQuelle2* Quelle() const;
    QComboBox* Box(int id) const;
    void ZeigeReynolds();
    // False, said in one box naming the figure and the field's limit, where the flow the
    // program computed for the source lies beyond the flow field: the record would hold a
    // value its own field refuses at the next opening.
    bool VolStromImFeld(float strom) const;

    const bool m_erste;

  private:
    const int m_reynoldsId;
};
