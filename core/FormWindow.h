#pragma once

#include <QDialog>

namespace core {

// The lifecycle every data window shares: Form_Load runs at each opening (not
// when the window merely comes back from being minimised or covered), and each
// opening starts at the size the window first opened with. A window
// with its own Esc ladder is never closed by Esc; its title bar's close button
// still ends it, as a rejection.
class FormWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Esc { Closes, OwnLadder };

    explicit FormWindow(QWidget *parent = nullptr, Esc esc = Esc::Closes);

    // Runs at every opening.
    virtual void Form_Load() {}

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    Esc m_esc;
    QSize m_firstSize;
};

} // namespace core
