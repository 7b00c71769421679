#include "bloqueio_producao.h"

#include "pictures.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(QualityScreen, OpensWithItsCaptionAndTheExitButton)
{
    quality::TF_BloqueioProducao screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    EXPECT_EQ(screen.windowTitle(), "Controle de Qualidade");
    EXPECT_EQ(screen.B_Sair->text(), "&Sair");
    testing_support::keepPicture(screen, QStringLiteral("TF_BloqueioProducao"));
}

} // namespace
