#pragma once

#include <QWidget>

#include <functional>

class TBild;
class TMeldungen;

// Runs one command of the user. An error that the program does not handle itself
// (EZantoFehler or any other std::exception) ends the command and is shown in an error box;
// the program goes on. Returns whether the command ran to its end.
bool fuehreSicherAus(TMeldungen* meldungen, const std::function<void()>& befehl);

// The image control of an automaton window: shows a TBild with its top-left corner in the
// widget's top-left corner and hands the pointer to the picture's hooks, in picture
// coordinates. It repaints what the picture reports as changed. Neither the picture nor the
// message boxes are owned.
class TBildWidget : public QWidget {
    Q_OBJECT
public:
    TBildWidget(TBild* bild, TMeldungen* meldungen, QWidget* eltern = nullptr);
    ~TBildWidget() override;

    // Shows another picture (or none); the old picture is no longer told about.
    void setzeBild(TBild* neuesBild);
    TBild* gibBild() const { return bild; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    TBild* bild = nullptr;
    TMeldungen* meldungen;
};
