#pragma once

#include "base_forms.h"

namespace quality {

// The quality-control screen.
class TF_BloqueioProducao : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_BloqueioProducao(QWidget *parent = nullptr);
};

} // namespace quality
