#pragma once

#include "app/runtime/colour.h"
#include "app/runtime/controls.h"
#include "app/runtime/screen.h"

class Form3 : public rt::Screen {
    Q_OBJECT

public:
    Form3();

    void Command1_Click();

    rt::Button* Command1;
};
