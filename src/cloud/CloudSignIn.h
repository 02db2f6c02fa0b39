#pragma once
// The sign-in to a cloud service, one at a time for the four pages: the
// system browser opens the service's sign-in page, the "Authorize" window
// says so and waits (Close gives up), and a listener on 127.0.0.1 takes the
// one answer that belongs to this sign-in (its state, or flickr's request
// token); the client then gets its tokens and the page is told.
#include "cloud/CloudServicePanel.h"
#include "engines/cloud/CloudAccount.h"

#include <QMap>
#include <QObject>
#include <QUrl>
#include <memory>

class CloudArea;
class QDialog;
class QLabel;

class CloudSignIn : public QObject {
    Q_OBJECT
public:
    explicit CloudSignIn(CloudArea &area);
    ~CloudSignIn() override;

    // The Authorize window, a child of the main window.
    void build(QWidget *window);
    // Starts the sign-in of the panel's service (DoAuth).
    void start(CloudServicePanel &panel);
    // Gives up the sign-in under way: the listener stops, the window closes.
    void end();
    // The address opened in the browser while a sign-in waits; empty otherwise.
    QUrl pending() const { return m_url; }

    QDialog *AuthorizeWin = nullptr;
    QLabel *AuthorizeText = nullptr;

private:
    void returned(const QMap<QString, QString> &query);

    CloudArea &m_area;
    std::unique_ptr<orvane::cloud::LoopbackReceiver> m_receiver;
    CloudServicePanel *m_panel = nullptr;
    orvane::cloud::SignInStart m_start;
    QUrl m_url;
};
