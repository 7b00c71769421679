#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;
class QSoundEffect;

namespace inquiry {

// The label message box: one message in a panel, with the error sound when it opens. Centred on
// the screen, no title-bar buttons; Esc does what "&Não" does.
class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget *parent = nullptr);

    // Shows the text modally with "&OK" only, as the inquiry screen does for each of its messages.
    void showMessage(const QString &text);

    // Plays the installation's WAV file when it exists, else the system beep. A sound never fails:
    // a missing file, a broken one or no audio device all end quietly.
    void SomErro();

    QLabel *Label1;
    QLabel *Panel1;
    QPushButton *SpeedButton1; // "&OK"
    QPushButton *SpeedButton2; // "&Sim"
    QPushButton *SpeedButton3; // "&Não"
    QAction *N1;               // hidden "&Não" with Esc
    QSoundEffect *MediaPlayer1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BitBtn1Click();
    void SpeedButton3Click();
};

} // namespace inquiry
