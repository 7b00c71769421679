// Keys as a user presses them on the screen: Enter from field to field, F3 and the pick lists.
#include "screen_fixture.h"

#include "engines.h"
#include "lineedits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStyleOption>
#include <QTest>

namespace {

class Keyboard : public quality_test::ScreenTest {};

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), button->text());
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Every stop of Enter is a control the user sees and can act on, and it shows its focus mark.
TEST_P(Keyboard, EnterFromTheCompanyStopsOnlyWhereTheUserSeesTheFocus)
{
    auto &s = showScreen();
    s.edtEmpresa->setFocus();
    QTest::keyClicks(s.edtEmpresa, "1");
    QStringList stops;
    for (int enter = 0; enter < 6 && QApplication::focusWidget() != s.TbS_Etiquetas->edtAlmoxarifado; ++enter) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *stop = QApplication::focusWidget();
        stops << describe(stop);
        ASSERT_TRUE(stop);
        QStyleOption drawn;
        drawn.initFrom(stop);
        EXPECT_TRUE(stop->isVisible() && stop->isEnabled() && !stop->size().isEmpty()) << describe(stop).toStdString();
        EXPECT_TRUE(drawn.state & QStyle::State_HasFocus) << describe(stop).toStdString();
        EXPECT_TRUE(drawn.state & QStyle::State_KeyboardFocusChange)
            << describe(stop).toStdString() << " draws no focus mark";
    }
    EXPECT_EQ(stops, (QStringList{"QRadioButton \"Desbloqueados\"", "QRadioButton \"Etiquetas Ativas\"",
                                  "toolkit::NumEdit edtAlmoxarifado"}));
    QTest::keyClicks(QApplication::focusWidget(), "10");
    EXPECT_EQ(s.TbS_Etiquetas->edtAlmoxarifado->value(), 10);
}

// A pick list shows every row of its own list, whatever was typed in the one before.
TEST_P(Keyboard, APickListOpensWithAnEmptySearchText)
{
    auto &s = showScreen();
    auto *tab = s.TbS_Etiquetas;
    QString typed, opened = "not opened";
    QStringList listed;
    EXPECT_TRUE(withSearch([&] { QTest::keyClick(tab->edtOrdemProducao, Qt::Key_F3); },
                           [&] {
                               QTest::keyClicks(dialog->Word_Search, "01/03");
                               typed = dialog->Word_Search->text();
                           }));
    EXPECT_TRUE(withSearch([&] { QTest::keyClick(tab->edtProduto, Qt::Key_F3); },
                           [&] {
                               opened = dialog->Word_Search->text();
                               listed = searchFirstColumn();
                               listed.sort();
                           }));
    EXPECT_EQ(typed, "01/03");
    EXPECT_EQ(opened, "");
    EXPECT_EQ(listed, (QStringList{"100", "200"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, Keyboard, testing::Values(db::Engine::Sqlite), testing_support::engineName);

} // namespace
