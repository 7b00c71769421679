#include "bloqueio_producao.h"

namespace quality {

TF_BloqueioProducao::TF_BloqueioProducao(QWidget *parent) : shell::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_BloqueioProducao"));
    setWindowTitle(QStringLiteral("Controle de Qualidade"));
    resize(1024, 700);
}

} // namespace quality
