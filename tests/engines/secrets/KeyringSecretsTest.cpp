// The keyring through QtKeychain. Run twice: under with-keyring.sh (a private
// session bus with a GNOME keyring) for the round trip, and plainly with no
// session bus, where every call must answer "unavailable" at once instead of
// waiting or failing later.
#include "engines/secrets/KeyringSecrets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using orvane::KeyringSecrets;
using orvane::Secrets;

namespace {

bool keyringRuns() { return qEnvironmentVariableIsSet("ORVANE_TEST_KEYRING"); }

TEST(KeyringSecretsTest, SecretsAreWrittenReadReplacedAndRemoved)
{
    if (!keyringRuns())
        GTEST_SKIP() << "runs under with-keyring.sh";
    KeyringSecrets keyring(QStringLiteral("OrvaneTest"));
    EXPECT_EQ(keyring.read("missing").outcome, Secrets::Outcome::NotFound);
    // Characters an account table cannot hold are kept as they are.
    const QString secret = QStringLiteral("pa ss`\\wörd ✓");
    ASSERT_TRUE(keyring.write("mail|/root|Home|POP3", secret)) << keyring.lastError().toStdString();
    ASSERT_TRUE(keyring.write("mail|/root|Home|SMTP", "other"));
    Secrets::Lookup found = keyring.read("mail|/root|Home|POP3");
    EXPECT_EQ(found.outcome, Secrets::Outcome::Found);
    EXPECT_EQ(found.value, secret);
    ASSERT_TRUE(keyring.write("mail|/root|Home|POP3", "changed"));
    EXPECT_EQ(keyring.read("mail|/root|Home|POP3").value, "changed");
    // Another service name is another set of secrets.
    KeyringSecrets other(QStringLiteral("OrvaneTestOther"));
    EXPECT_EQ(other.read("mail|/root|Home|POP3").outcome, Secrets::Outcome::NotFound);
    EXPECT_TRUE(keyring.remove("mail|/root|Home|POP3"));
    EXPECT_EQ(keyring.read("mail|/root|Home|POP3").outcome, Secrets::Outcome::NotFound);
    EXPECT_TRUE(keyring.remove("mail|/root|Home|POP3")) << "removing what is not there succeeds";
    EXPECT_EQ(keyring.read("mail|/root|Home|SMTP").value, "other");
}

TEST(KeyringSecretsTest, WithoutASessionBusEveryCallIsUnavailableAtOnce)
{
    if (keyringRuns())
        GTEST_SKIP() << "runs without a session bus";
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvane-test-bus");
    qunsetenv("DISPLAY");
    KeyringSecrets keyring(QStringLiteral("OrvaneTest"), 3000);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(keyring.read("k").outcome, Secrets::Outcome::Unavailable);
    EXPECT_FALSE(keyring.lastError().isEmpty());
    EXPECT_FALSE(keyring.write("k", "v"));
    EXPECT_FALSE(keyring.remove("k"));
    EXPECT_LT(timer.elapsed(), 3000) << "no call waited for the time-out";
}

} // namespace
