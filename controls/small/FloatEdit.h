#pragma once
// The ordinary number field: free typing, but at most one decimal separator (a comma
// typed becomes a point) and the fraction cut to a fixed number of digits.
#include <QLineEdit>
#include <optional>

#include "platform/numbers/FeldRegel.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"

class CFloatEdit : public ui::WindowOf<QLineEdit> {
  public:
    explicit CFloatEdit(QWidget* parent = nullptr, unsigned short nachkommastellen = 1);
    // A field that follows its rule: the rule's decimals (none: a separator stays for the rule
    // to refuse, or to read as a group of thousands).
    CFloatEdit(QWidget* parent, const SFeldRegel& regel) : CFloatEdit(parent, regel.nachkomma) { m_regel = regel; }

    unsigned short nachkommastellen() const { return m_nNachkomma; }
    // The rule the field was laid out with (none: a field with decimals alone); what is
    // typed at its edges is what a test of the field tries.
    const std::optional<SFeldRegel>& regel() const { return m_regel; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool onChar(char32_t c) override;

  private:
    unsigned short m_nNachkomma;
    std::optional<SFeldRegel> m_regel;
};

// The layout row of a number field that follows `regel`: a CFloatEdit with its decimals.
ui::ControlSpec ZahlFeld(int id, ui::Rect du, const SFeldRegel& regel, unsigned style = 0);
