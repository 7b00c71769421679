#pragma once

#include <QObject>
#include <QString>

namespace toolkit {

// The module's language dispatcher: three languages numbered from 1 (1 Portuguese, 2 Spanish,
// 3 English); Portuguese is active until the host hands over another number.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int Portuguese = 1;
    static constexpr int Spanish = 2;
    static constexpr int English = 3;
    static constexpr int LanguageCount = 3;

    explicit LanguageDispatcher(QObject *parent = nullptr);

    int activeLanguage() const { return active_; }
    // A number outside 1..3 activates Portuguese.
    void setActiveLanguage(int language);
    QString activeLanguageName() const { return languageName(active_); }

    // "Portuguese", "Spanish", "English"; empty for a number outside 1..3.
    static QString languageName(int language);

signals:
    void activeLanguageChanged(int language);

private:
    int active_ = Portuguese;
};

} // namespace toolkit
