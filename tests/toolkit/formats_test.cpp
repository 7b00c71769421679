/*
 * Pins the text forms of numbers and dates in both directions, formatting for display and parsing
 * typed text. Numbers take a decimal comma and dots between thousands, dates run day, month, year.
 * Text that does not fit the form yields an empty optional or an invalid date, not a best guess.
 */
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

    // Single digits and blank-padded parts are accepted, but the year needs four digits and the
    // day must exist: 29/02 passes in 2024, a leap year, and fails in 2023. A mask with no digits
    // reads as no date.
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

// Typed numbers and dates are read the way the grids show them.
TEST(Formats, TypedNumbersUseTheDecimalCommaAndWholeGroupsOfThousands)
{
    using Number = std::variant<qint64, double>;
    // The variant's type is compared too: whole numbers must come back as qint64, fractions as
    // double. Each group after a dot needs three digits, so "1.234.567" passes while "3.5" and
    // "1.23" fail. Twenty nines exceed qint64 and come back as the double 1e20.
    const struct {
        const char *text;
        std::optional<Number> expected;
    } cases[] = {
        {"12", Number(qint64(12))},
        {" -12 ", Number(qint64(-12))},
        {"1.234.567", Number(qint64(1234567))},
        {"3,5", Number(3.5)},
        {"-1.234,25", Number(-1234.25)},
        {"99999999999999999999", Number(1e20)},
        {"3.5", std::nullopt},
        {"1.23", std::nullopt},
        {"1,2,3", std::nullopt},
        {",5", std::nullopt},
        {"inf", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Formats, TypedDateTimesTakeAnOptionalTime)
{
    // Expected times are in UTC, so the result must not depend on the machine's time zone.
    const auto at = [](int d, int h, int m, int s) { return QDateTime(QDate(2024, 3, d), QTime(h, m, s), Qt::UTC); };
    // A date alone means midnight. A time that is present must be complete and possible: "14" or
    // "25:00" spoils the whole text and does not fall back to midnight.
    const struct {
        const char *text;
        QDateTime expected;
    } cases[] = {
        {"05/03/2024", at(5, 0, 0, 0)},
        {" 5/3/2024 ", at(5, 0, 0, 0)},
        {"05/03/2024 14:30", at(5, 14, 30, 0)},
        {"05/03/2024  14:30:15", at(5, 14, 30, 15)},
        {"05/03/2024 25:00", QDateTime()},
        {"05/03/2024 14", QDateTime()},
        {"2024-03-05", QDateTime()},
        {"14:30", QDateTime()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseDateTime(QString::fromLatin1(c.text)), c.expected) << c.text;
}
