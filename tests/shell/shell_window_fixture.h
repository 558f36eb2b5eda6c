/*
 * Isolates a shell-window test by swapping three process-wide hooks before its body runs and
 * resetting them afterwards. The settings override points into dir_, while the error reporter and
 * the window mover write to errors_ and moves_ for the test to check. A derived fixture that
 * overrides SetUp or TearDown must call these versions, or the hooks stay unset or outlive the
 * test.
 */
#pragma once
// A fixture for shell-window tests: its own settings file in a temporary folder, errors
// recorded instead of shown, window moves counted instead of performed.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "common/error_report.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell_test_app.h"

namespace ivel {

class ShellWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        ASSERT_TRUE(dir_.isValid());
        SetSettingsFileOverride(SettingsPath());
        SetErrorReporter([this](const QString& message) { errors_.append(message); });
        savedMover_ = TfrmMain::WindowMover;
        TfrmMain::WindowMover = [this](QWidget*) { ++moves_; };
    }

    void TearDown() override {
        SetSettingsFileOverride(QString());
        // The lambda holds this, so it must go before the fixture does.
        SetErrorReporter(nullptr);
        TfrmMain::WindowMover = savedMover_;
    }

    QString SettingsPath() const { return dir_.filePath(QStringLiteral("ivel.ini")); }

    void WriteSettings(const QByteArray& text) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString ReadSettings() const {
        QFile file(SettingsPath());
        if (!file.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir dir_;
    QStringList errors_;
    int moves_ = 0;
    std::function<void(QWidget*)> savedMover_;
};

}  // namespace ivel
