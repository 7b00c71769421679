#include "bloqueio_producao.h"

#include <QDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Leaves a picture of a shown screen for people to look at when QC_SCREENSHOT_DIR is set.
void keepPicture(QWidget &screen, const QString &name)
{
    const QString folder = qEnvironmentVariable("QC_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        screen.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

TEST(QualityScreen, OpensWithItsCaptionAndTheExitButton)
{
    quality::TF_BloqueioProducao screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    EXPECT_EQ(screen.windowTitle(), "Controle de Qualidade");
    EXPECT_EQ(screen.B_Sair->text(), "&Sair");
    keepPicture(screen, QStringLiteral("TF_BloqueioProducao"));
}

} // namespace
