#include "formats.h"

#include "printers.h"

#include <gtest/gtest.h>

using namespace toolkit;

struct NumberCase {
    double value;
    const char *quantity;
    const char *weight;
};

TEST(Formats, QuantityAndWeightUseDecimalCommaAndDotThousands)
{
    const NumberCase cases[] = {
        {0, "0,00", "0,000"},
        {1234567.5, "1.234.567,50", "1.234.567,500"},
        {999.999, "1.000,00", "999,999"},
        {100, "100,00", "100,000"},
        {1000, "1.000,00", "1.000,000"},
        {0.125, "0,13", "0,125"},         // a half rounds away from zero
        {-0.125, "-0,13", "-0,125"},
        {12.3456, "12,35", "12,346"},
        {-1234.5, "-1.234,50", "-1.234,500"},
        {-0.001, "0,00", "-0,001"},       // no "-0,00"
        {123456789012.0, "123.456.789.012,00", "123.456.789.012,000"},
    };
    for (const NumberCase &c : cases) {
        EXPECT_EQ(formatQuantity(c.value), QString::fromUtf8(c.quantity)) << c.value;
        EXPECT_EQ(formatWeight(c.value), QString::fromUtf8(c.weight)) << c.value;
    }
}

TEST(Formats, ThousandsOfWholeNumbers)
{
    EXPECT_EQ(formatThousands(0), "0");
    EXPECT_EQ(formatThousands(999), "999");
    EXPECT_EQ(formatThousands(1000), "1.000");
    EXPECT_EQ(formatThousands(1234567), "1.234.567");
    EXPECT_EQ(formatThousands(-1234567), "-1.234.567");
}

TEST(Formats, DatesAreDayMonthYear)
{
    EXPECT_EQ(formatDate(QDate(2024, 2, 9)), "09/02/2024");
    EXPECT_EQ(formatDate(QDate()), "");

    const struct {
        const char *text;
        QDate expected;
    } cases[] = {
        {"09/02/2024", QDate(2024, 2, 9)},
        {"9/2/2024", QDate(2024, 2, 9)},
        {" 9/ 2/2024", QDate(2024, 2, 9)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"31/02/2024", QDate()},
        {"29/02/2023", QDate()},
        {"00/01/2024", QDate()},
        {"01/13/2024", QDate()},
        {"01/01/24", QDate()},
        {"  /  /    ", QDate()},
        {"", QDate()},
        {"01-01-2024", QDate()},
        {"aa/01/2024", QDate()},
        {"2024-01-01", QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseDate(QString::fromLatin1(c.text)), c.expected) << c.text;
}
