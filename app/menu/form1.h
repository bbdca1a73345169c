#pragma once

#include <QTimer>

#include "app/runtime/box.h"
#include "app/runtime/controls.h"
#include "app/runtime/screen.h"

// The menu: title, the three lesson buttons, the end button and the sample equations.
class Form1 : public rt::Screen {
    Q_OBJECT

  public:
    Form1();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Timer1_Timer();

    rt::Label* Label1;
    rt::Button* Command1;
    rt::Button* Command2;
    rt::Button* Command4;
    rt::Button* Command3;
    rt::Box* Picture1;
    QTimer* Timer1;
};
