/*
 * Builds two checkable actions and a hidden status-bar label, then drives a PageServer from them.
 * followTournament() points the server at the open tournament's settings and enables the serve
 * action, and toggling that action starts or stops the server with the stored listen address.
 * Every start and stop ends in showAddresses(), which refreshes the label. The motion choice
 * reaches the server both live and in the options it starts with.
 */
#include "page_server_control.h"

#include "model/prompter.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

PageServerControl::PageServerControl(QMainWindow& window, PrompterSource prompter)
    : QObject(&window), m_prompter(std::move(prompter)) {
    m_serveAction = new QAction(QStringLiteral("Ser&ve pages on the network"), this);
    m_serveAction->setObjectName(QStringLiteral("FileServePages"));
    m_serveAction->setCheckable(true);
    // The action stays disabled until followTournament() gets a non-empty settings path, so
    // serving cannot start without a tournament.
    m_serveAction->setEnabled(false);
    connect(m_serveAction, &QAction::toggled, this, &PageServerControl::serve);

    m_showMotionAction = new QAction(QStringLiteral("Show the &motion on served pages"), this);
    m_showMotionAction->setObjectName(QStringLiteral("FileServeMotion"));
    m_showMotionAction->setCheckable(true);
    connect(m_showMotionAction, &QAction::toggled, this, [this](bool show) { m_server.setShowMotion(show); });

    m_addresses = new QLabel;
    m_addresses->setObjectName(QStringLiteral("ServedAddresses"));
    m_addresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    window.statusBar()->addPermanentWidget(m_addresses);
    m_addresses->hide();
}

void PageServerControl::setListenAddress(const std::string& bind, int port, int portAttempts) {
    m_bind = bind;
    m_port = port;
    m_portAttempts = portAttempts;
}

void PageServerControl::followTournament(const std::string& settingsPath) {
    m_settingsPath = settingsPath;
    m_serveAction->setEnabled(!settingsPath.empty());
    // If serving was on, unchecking emits toggled(false), which runs serve(false) and stops the
    // server.
    if (settingsPath.empty())
        m_serveAction->setChecked(false);
    else
        m_server.setTournament(settingsPath);
}

void PageServerControl::serve(bool on) {
    if (!on) {
        m_server.stop();
        showAddresses();
        return;
    }
    palavrine::ServeOptions options;
    options.settingsPath = m_settingsPath;
    options.bind = m_bind;
    options.port = m_port;
    options.portAttempts = m_portAttempts;
    // The motion choice is read at start, so a choice made while stopped still applies.
    options.showMotion = m_showMotionAction->isChecked();
    const palavrine::CommandOutcome started = m_server.start(options);
    // On refusal the message is shown first, and then the action is unchecked, which re-enters
    // serve(false).
    if (!started) {
        m_prompter().tell(palavrine::kAlertTitle, palavrine::serveRefusalMessage(started));
        m_serveAction->setChecked(false);
        return;
    }
    showAddresses();
}

void PageServerControl::showAddresses() {
    m_addresses->setText(QString::fromStdString(palavrine::servingStatus(m_server.addresses())));
    // The label is shown only while the server runs, so after a stop it is hidden even though its
    // text is set.
    m_addresses->setVisible(m_server.running());
}
