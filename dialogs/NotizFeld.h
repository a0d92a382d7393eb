#pragma once
// The project window's notice: one paragraph of free text, wrapped at word breaks so that
// the whole notice shows in its box. It keeps to one line of the database: Return starts
// no new line and pasted line breaks become spaces; text past the greatest length is cut
// off as it is typed or pasted.
#include <QPlainTextEdit>

class CNotizFeld : public QPlainTextEdit {
  public:
    CNotizFeld(int maxLaenge, QWidget* parent);

    QString text() const { return toPlainText(); }
    // Shows the notice from its start.
    void setText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void Kuerze();

    int m_maxLaenge;
};
