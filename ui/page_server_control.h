#pragma once

#include "serve/page_server.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QMainWindow;

namespace palavrine {
class Prompter;
}

// The main window's "Serve pages on the network" entry and its "show motion" choice: starts and stops
// the page server on the open tournament and shows its addresses in the status bar.
class PageServerControl : public QObject {
    Q_OBJECT

  public:
    using PrompterSource = std::function<palavrine::Prompter&()>;
    PageServerControl(QMainWindow& window, PrompterSource prompter);

    QAction* serveAction() const { return m_serveAction; }
    QAction* showMotionAction() const { return m_showMotionAction; }
    // Where the server listens; all addresses of the computer on port 8080 (or the next free one)
    // unless a test names another.
    void setListenAddress(const std::string& bind, int port, int portAttempts);

    // Serves the tournament now open, or stops when none is.
    void followTournament(const std::string& settingsPath);

    const palavrine::PageServer& server() const { return m_server; }

  private:
    void serve(bool on);
    void showAddresses();

    PrompterSource m_prompter;
    palavrine::PageServer m_server;
    std::string m_settingsPath;
    std::string m_bind = "0.0.0.0";
    int m_port = 8080;
    int m_portAttempts = 10;
    QAction* m_serveAction = nullptr;
    QAction* m_showMotionAction = nullptr;
    QLabel* m_addresses = nullptr;
};
