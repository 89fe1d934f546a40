// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lumora::ui {

// The message boxes of both programs: application-modal, no owner window.
// Tests install their own implementation to answer them in process.
class MessageBoxes
{
public:
    enum class Answer
    {
        Ok,
        Cancel
    };

    virtual ~MessageBoxes() = default;

    // Style 48: exclamation icon, OK.
    virtual void warning(const QString& title, const QString& text) = 0;
    // Style 64: information icon, OK.
    virtual void information(const QString& title, const QString& text) = 0;
    // Style 1: OK and Cancel, no icon. Closing the box counts as Cancel.
    virtual Answer okCancel(const QString& title, const QString& text) = 0;
    // Error icon, OK; the caller ends the program afterwards.
    virtual void fatalError(const QString& title, const QString& text) = 0;

    // The implementation in use; the real boxes unless a test installed others.
    static MessageBoxes& current();
    // Installs an implementation (not owned); nullptr restores the real boxes.
    static void install(MessageBoxes* boxes);
};

// The real boxes on QMessageBox.
class QtMessageBoxes final : public MessageBoxes
{
public:
    void warning(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    Answer okCancel(const QString& title, const QString& text) override;
    void fatalError(const QString& title, const QString& text) override;
};

} // namespace lumora::ui
