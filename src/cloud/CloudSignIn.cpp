// The sign-in through the browser and the loopback listener.
#include "cloud/CloudSignIn.h"

#include "cloud/CloudArea.h"
#include "core/Services.h"
#include "widgets/Controls.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orvane::cloud;
using orvane::net::JobControl;

// The area is held by reference, so it must outlive this object.
CloudSignIn::CloudSignIn(CloudArea &area) : m_area(area) {}

CloudSignIn::~CloudSignIn() = default;

void CloudSignIn::build(QWidget *window)
{
    // The sign-in happens in the browser; this window says so and can cancel.
    AuthorizeWin = new QDialog(window);
    AuthorizeWin->setObjectName("AuthorizeWin");
    AuthorizeWin->setWindowTitle(tr("Authorize"));
    auto *auth = new QVBoxLayout(AuthorizeWin);
    AuthorizeText = makeControl<QLabel>(AuthorizeWin, "AuthorizeText", QString(), QString());
    AuthorizeText->setWordWrap(true);
    AuthorizeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *closeAuth =
        makeControl<QPushButton>(AuthorizeWin, "AuthorizeCloseBtn", tr("Close"), tr("Stop waiting for the sign-in"));
    closeAuth->setText(tr("Close"));
    auth->addWidget(AuthorizeText, 1);
    auth->addWidget(closeAuth, 0, Qt::AlignRight);
    AuthorizeWin->resize(460, 180);
    // Both the Close button and a rejected dialog (Escape or the title-bar close) give up the
    // sign-in.
    connect(closeAuth, &QPushButton::clicked, this, [this] { end(); });
    connect(AuthorizeWin, &QDialog::rejected, this, [this] { end(); });
}

void CloudSignIn::start(CloudServicePanel &panel)
{
    // Ending any earlier sign-in first keeps a single listener and a single waiting window at a
    // time.
    end();
    m_receiver = std::make_unique<LoopbackReceiver>();
    // The listener port comes from the configuration of the panel's service.
    const quint16 port = m_area.serviceConfig(panel.spec().id).callbackPort;
    QString why;
    // When the port cannot be opened, the receiver is dropped so that a later end() has nothing to
    // stop, and the user sees the reason.
    if (!m_receiver->listen(port, &why)) {
        m_receiver.reset();
        orvane::services().dialogs->error(
            tr("%1 Another program may be using it; close it and connect again.", "%1: why the port cannot be opened")
                .arg(why));
        return;
    }
    connect(m_receiver.get(), &LoopbackReceiver::received, this, &CloudSignIn::returned);
    // The panel is remembered so that returned() can tell the right page.
    m_panel = &panel;
    const QString name = panel.spec().name;
    // The job lambda captures the account pointer rather than the panel, because it only needs the
    // account to start the sign-in.
    CloudAccount *account = &panel.account();
    m_area.run(
        tr("Starting the %1 sign-in").arg(name),
        [account](JobControl &c, CloudJobResult &r) { r.signIn = account->startSignIn(&c.cancel); },
        [this, name](CloudJobResult &r) {
            // If Close ran while the job was under way, end() has already reset the receiver and
            // the result is dropped here.
            if (!m_receiver)
                return; // given up meanwhile
            m_start = r.signIn;
            // The receiver must be told which keys and value to expect before the browser opens;
            // otherwise it has nothing to match the answer against.
            m_receiver->expect(m_start.keys, m_start.expected);
            m_url = m_start.url;
            AuthorizeText->setText(tr("Sign in to %1 in your web browser and allow Orvane to use your "
                                      "photos. This window closes when %1 answers.\n\nIf no browser page "
                                      "opened, open this address:\n%2")
                                       .arg(name, m_url.toString()));
            AuthorizeWin->show();
            // The window is shown before the browser opens, so its text with the fallback address
            // is already visible.
            m_area.window().ShellOpen(m_url.toString());
        },
        [this](const CloudError &e) {
            end();
            m_area.failed(e);
        });
}

// end() can be called any number of times; without a receiver it only clears the address and hides
// the window.
void CloudSignIn::end()
{
    if (m_receiver) {
        m_receiver->stop();
        // The receiver is released and deleted later rather than reset, because returned() calls
        // end() while the receiver's received signal is still being emitted, and deleting it at
        // once would destroy the sender in the middle of its own signal.
        m_receiver.release()->deleteLater();
    }
    m_url.clear();
    if (AuthorizeWin && AuthorizeWin->isVisible())
        AuthorizeWin->hide();
}

void CloudSignIn::returned(const QMap<QString, QString> &query)
{
    // The listener hands over only the answer that carries this sign-in's
    // state (or flickr's request token); anything else never gets here.
    CloudServicePanel *panel = m_panel;
    // The name and the start data are copied into locals so the job lambdas below hold their own
    // values.
    const QString name = panel->spec().name;
    const SignInStart start = m_start;
    end();
    // The service's own words are not shown: they come through the browser,
    // where any page could have put them.
    if (query.contains(QStringLiteral("error")) || query.contains(QStringLiteral("denied"))) {
        // The answer counts as declined when error is "access_denied" or when a denied key is
        // present at all; any other error is reported as an unfinished sign-in.
        const bool declined = query.value(QStringLiteral("error")) == QLatin1String("access_denied") ||
                              query.contains(QStringLiteral("denied"));
        orvane::services().dialogs->warning(
            name, declined ? tr("The sign-in to %1 was declined; Orvane was not allowed to use the account.").arg(name)
                           : tr("The sign-in to %1 was not completed; please connect again.").arg(name));
        return;
    }
    CloudAccount *account = &panel->account();
    // The tokens are fetched in a job using the saved start data and the query; only on success is
    // the panel told through ReceivedAccessToken.
    m_area.run(
        tr("Signing in to %1").arg(name),
        [account, start, query](JobControl &c, CloudJobResult &) { account->completeSignIn(start, query, &c.cancel); },
        [panel](CloudJobResult &) { panel->ReceivedAccessToken(); });
}
