#pragma once

#include "core/MessageCatalogue.h"
#include "run/upload/TelemetryUpload.h"

#include <QDialog>
#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace krn {

// The telemetry upload's dialog: the period and the duration to choose, Start and Stop, and a
// banner `Panel1` that tells, once a second, that an upload runs and how many forms wait to be
// sent. A change of the period takes effect at the upload's next post.
class TFormSetTelemetry : public QDialog {
    Q_OBJECT

public:
    // How the dialog was closed: Start, Stop, or otherwise (nothing changes).
    enum Result : int { Closed = QDialog::Rejected, Start = QDialog::Accepted, Stop = 2 };

    TFormSetTelemetry(const MessageCatalogue& catalogue, TelemetryUpload& upload,
                      QWidget* parent = nullptr);

    std::uint32_t periodSeconds() const;
    std::uint32_t durationMinutes() const;

    void FormShow();
    void Timer1Timer();

    QLabel* banner() const { return m_panel1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void ReLanguage();

    const MessageCatalogue& m_catalogue;
    TelemetryUpload& m_upload;
    QLabel* m_lblHeadTelemetry = nullptr;
    QLabel* m_lblPeriod = nullptr;
    QLabel* m_lblDuration = nullptr;
    QComboBox* m_cbPeriod = nullptr;
    QComboBox* m_cbDuration = nullptr;
    QToolButton* m_image1 = nullptr;
    QLabel* m_panel1 = nullptr;
    QPushButton* m_btnStart = nullptr;
    QPushButton* m_btnStop = nullptr;
    QTimer m_timer1;
};

// `mmServer`: the dialog, made at its first use, and what its closing asks of the upload.
class TelemetryUploadMenu {
public:
    TelemetryUploadMenu(const MessageCatalogue& catalogue, TelemetryUpload& upload)
        : m_catalogue(catalogue)
        , m_upload(upload) {}

    void mmServerClick(QWidget* parent);
    // The dialog, made now if it was not before.
    TFormSetTelemetry& dialog(QWidget* parent);

private:
    const MessageCatalogue& m_catalogue;
    TelemetryUpload& m_upload;
    TFormSetTelemetry* m_dialog = nullptr; // owned by its parent window
};

} // namespace krn
