#pragma once

#include "app/runtime/colour.h"
#include "app/runtime/controls.h"
#include "app/runtime/screen.h"

class Form4 : public rt::Screen {
    Q_OBJECT

public:
    Form4();

    void Command1_Click();

    rt::Button* Command1;
};
