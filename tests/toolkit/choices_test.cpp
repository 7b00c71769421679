/*
 * Drives a radio group and a clickable caption with mouse events and setter calls, then checks the
 * resulting state and the signals sent. Spies and lambdas are attached before the first action
 * they should record, so order and number of signals can be compared as one list. Clicked widgets
 * are shown first.
 */
#include "choices.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "printers.h"

#include <gtest/gtest.h>

using namespace toolkit;

TEST(RadioGroup, IndexFollowsClicksAndCode)
{
    RadioGroup group("Situação", {"Todas", "Bloqueadas", "Liberadas"});
    group.show();
    QSignalSpy changes(&group, &RadioGroup::itemIndexChanged);
    EXPECT_EQ(group.title(), "Situação");
    EXPECT_EQ(group.items(), (QStringList{"Todas", "Bloqueadas", "Liberadas"}));
    EXPECT_EQ(group.itemIndex(), -1);

    group.setItemIndex(2);
    const auto buttons = group.findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.size(), 3);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 1);
    group.setItemIndex(1); // no change, no signal
    // Choosing -1 clears the group again, and unlike the repeated 1 it is a real change and sends
    // its signal.
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    // Index 7 is past the three items. The group already stands at -1, so the call must neither
    // move it nor add to the spy.
    group.setItemIndex(7);
    EXPECT_EQ(group.itemIndex(), -1);

    QList<int> seen;
    for (const auto &args : changes)
        seen << args.at(0).toInt();
    EXPECT_EQ(seen, (QList<int>{2, 1, -1}));
}

TEST(RadioGroup, NewItemsStartUnchosen)
{
    RadioGroup group;
    group.setItems({"A", "B"});
    group.setItemIndex(0);
    // Replacing the items while index 0 is chosen must drop the choice, not hand it on to "X".
    group.setItems({"X", "Y", "Z"});
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(group.count(), 3);
    group.setItemIndex(2);
    EXPECT_EQ(group.itemIndex(), 2);
}

TEST(ClickLabel, CaptionTogglesItsCheckBoxUnlessDisabled)
{
    QWidget window;
    auto *box = new QCheckBox(&window);
    auto *caption = new ClickLabel("Data Abate", &window);
    caption->resize(80, 20);
    linkCaption(caption, box);
    QSignalSpy boxClicks(box, &QCheckBox::clicked);
    window.show();

    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(boxClicks.count(), 2); // a caption click is a box click for the box's handlers

    // The box is unchecked at this point, so a click that got through would switch it on and be
    // noticed.
    box->setEnabled(false);
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
}

TEST(ClickLabel, ReportsPressReleaseAndClickOnlyForTheLeftButtonOverIt)
{
    ClickLabel label("Mostrar Mais");
    label.resize(80, 20);
    label.show();
    QStringList events;
    QObject::connect(&label, &ClickLabel::mousePressed, [&] { events << "down"; });
    QObject::connect(&label, &ClickLabel::mouseReleased, [&] { events << "up"; });
    QObject::connect(&label, &ClickLabel::clicked, [&] { events << "click"; });

    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mousePress(&label, Qt::LeftButton);
    // The point lies outside the 80 by 20 label, so the release gives "up" without "click".
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 500)); // released outside
    EXPECT_EQ(events, (QStringList{"down", "up", "click", "down", "up"}));
}
