// A stream's own TLS connection between two installations on loopback: the
// bytes arrive whole, and every way the connection can be wrong or stop
// (another certificate, another ticket, another host, a short file, nobody
// connecting, a stall, either side cancelling) ends both sides with a reason.
#include "engines/lan/DataChannel.h"
#include "engines/lan/LanIdentity.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

using namespace orvane::lan;

namespace {

// Each instance owns its own temporary folder, so LoadOrCreateIdentity makes a separate identity
// for it. The context built from that certificate and key is what receive and send take. EXPECT is
// used instead of ASSERT because a constructor cannot return early, so a failure leaves context
// null.
struct Installation {
    QTemporaryDir folder;
    Identity identity;
    std::shared_ptr<ChannelContext> context;
    Installation()
    {
        const IdentityResult made = LoadOrCreateIdentity(folder.path());
        EXPECT_TRUE(made.ok) << made.error.toStdString();
        identity = made.identity;
        QString error;
        context = ChannelContext::create(identity.certificate.toPem(), identity.key.toPem(), &error);
        EXPECT_TRUE(context) << error.toStdString();
    }
};

// Polls every 5 ms until the transfer leaves Running. It returns false if the transfer is still
// Running after ms milliseconds (20 s by default). It does not tell Done from Failed, so callers
// check state() afterwards.
bool Ended(const DataTransfer &t, int ms = 20000)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (t.state() == DataTransfer::State::Running) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Both sides must show equal tickets. Ticket('t') on both sides matches, while Ticket('x') against
// Ticket('t') is the mismatch case.
QByteArray Ticket(char fill)
{
    return QByteArray(kTicketSize, fill);
}

// Hands out its bytes only once released: a sender whose file stops
// delivering, as a stalled disk or network share would.
class HeldDevice : public QIODevice {
public:
    // The device is opened in the constructor so it can be handed straight to send. m_left counts
    // the bytes still to hand out, and once it reaches 0, readData returns 0.
    explicit HeldDevice(qint64 size) : m_left(size) { open(QIODevice::ReadOnly); }
    // The test writes this flag while readData spins on it. It is atomic so the write is seen if
    // the reading happens on another thread.
    std::atomic<bool> released{false};

protected:
    // Blocks until released, then fills up to min(max, m_left) bytes with 'h'. For example, an 8
    // MiB device read 64 KiB at a time yields 128 full reads and then 0.
    qint64 readData(char *data, qint64 max) override
    {
        while (!released.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const qint64 n = std::min(max, m_left);
        std::fill(data, data + n, 'h');
        m_left -= n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_left;
};

const QHostAddress kLoopback(QHostAddress::LocalHost);
// The first field is the time allowed for the transfer to start and the second the stall time.
// This follows from the "nobody connects" case failing on an 800 ms first field, and the stall
// case using a 400 ms second field.
const ChannelTimeouts kQuick{3000, 3000};

} // namespace

TEST(DataChannel, BytesArriveWholeInBothSizes)
{
    Installation sender, receiver;
    // The sizes are an empty file and 3 MiB + 7. The second is not a multiple of any power-of-two
    // block, so a short last block is exercised.
    for (const qint64 size : {qint64(0), qint64(3 * 1024 * 1024 + 7)}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char((i * 7919) >> 5);
        const QString path = sender.folder.filePath("Transfer.Zip");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QFile source(path);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        // Each side's completion callback must run exactly once, which gives 2.
        std::atomic<int> ends{0};
        QString error;
        // The receiver is created first and listens. Its port() is what the sender connects to,
        // and it expects the sender's fingerprint and the given ticket.
        auto in = DataTransfer::receive(receiver.context, kLoopback, kLoopback, sender.identity.fingerprint, Ticket('t'),
                                        &target, size, kQuick, [&] { ++ends; }, &error);
        ASSERT_TRUE(in) << error.toStdString();
        auto out = DataTransfer::send(sender.context, kLoopback, in->port(), receiver.identity.fingerprint, Ticket('t'),
                                      &source, size, kQuick, [&] { ++ends; });
        ASSERT_TRUE(Ended(*in) && Ended(*out));
        EXPECT_EQ(in->state(), DataTransfer::State::Done) << in->errorString().toStdString();
        EXPECT_EQ(out->state(), DataTransfer::State::Done) << out->errorString().toStdString();
        EXPECT_EQ(in->transferred(), size);
        EXPECT_EQ(out->transferred(), size);
        EXPECT_TRUE(target.data() == bytes) << size;
        EXPECT_EQ(ends.load(), 2);
    }
}

TEST(DataChannel, WrongConnectionsAndStopsEndBothSidesWithAReason)
{
    Installation sender, receiver, stranger;
    struct Case {
        const char *label;
        Installation *from;                // who connects
        QByteArray ticket;                 // the ticket it shows
        QByteArray receiverSeen;           // the fingerprint the sender expects of the receiver
        QHostAddress peer;                 // the address the receiver expects
        qint64 announced, available;       // bytes announced, bytes the sender's file holds
        bool connect;                      // whether a sender connects at all
        // An empty text matches any reason, because contains("") is always true. The "receiver
        // with another certificate" case therefore leaves the receiver's reason unchecked.
        const char *receiverError;         // a part of the receiver's reason
        // A part of the sender's reason; null: not checked (a sender can be
        // done before the receiver refuses: the session tells it then).
        const char *senderError;
    };
    const Case cases[] = {
        {"another certificate", &stranger, Ticket('t'), receiver.identity.fingerprint, kLoopback, 10, 10, true,
         "another computer's certificate", nullptr},
        {"another ticket", &sender, Ticket('x'), receiver.identity.fingerprint, kLoopback, 10, 10, true,
         "did not belong", nullptr},
        {"receiver with another certificate", &sender, Ticket('t'), stranger.identity.fingerprint, kLoopback, 10, 10,
         true, "", "another computer's certificate"},
        {"another host", &sender, Ticket('t'), receiver.identity.fingerprint, QHostAddress("127.0.0.2"), 10, 10, true,
         "Another computer", nullptr},
        {"file shorter than announced", &sender, Ticket('t'), receiver.identity.fingerprint, kLoopback, 5000, 1000,
         true, "closed the transfer early", "could not be read"},
        {"nobody connects", &sender, Ticket('t'), receiver.identity.fingerprint, kLoopback, 10, 10, false,
         "did not start the transfer in time", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QBuffer source;
        source.setData(QByteArray(c.available, 's'));
        source.open(QIODevice::ReadOnly);
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        QString error;
        auto in = DataTransfer::receive(receiver.context, kLoopback, c.peer, sender.identity.fingerprint, Ticket('t'),
                                        &target, c.announced, {800, 3000}, {}, &error);
        ASSERT_TRUE(in) << error.toStdString();
        std::unique_ptr<DataTransfer> out;
        if (c.connect)
            out = DataTransfer::send(c.from->context, kLoopback, in->port(), c.receiverSeen, c.ticket, &source,
                                     c.announced, {800, 3000}, {});
        ASSERT_TRUE(Ended(*in));
        EXPECT_EQ(in->state(), DataTransfer::State::Failed);
        EXPECT_TRUE(in->errorString().contains(c.receiverError)) << in->errorString().toStdString();
        if (out) {
            ASSERT_TRUE(Ended(*out));
            if (c.senderError) {
                EXPECT_EQ(out->state(), DataTransfer::State::Failed);
                EXPECT_TRUE(out->errorString().contains(c.senderError)) << out->errorString().toStdString();
            }
        }
        // Whatever the receiver wrote before failing never exceeds the bytes the sender's file
        // held.
        EXPECT_LE(target.size(), c.available);
    }
}

TEST(DataChannel, StallsTimeOutAndEitherSideCancels)
{
    Installation sender, receiver;
    enum class Stop { Stall, SenderCancels, ReceiverCancels };
    struct Case {
        const char *label;
        Stop stop;
        const char *receiverError;
        const char *senderError;
    } cases[] = {
        {"stall", Stop::Stall, "stalled", nullptr},
        {"sender cancels", Stop::SenderCancels, "closed the transfer early", "cancelled"},
        {"receiver cancels", Stop::ReceiverCancels, "cancelled", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The sender's first read blocks, so no bytes flow until released is set.
        HeldDevice source(8 * 1024 * 1024);
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        QString error;
        // Only the stall case gets a 400 ms stall time. The others get 20 s, so they end through
        // the cancel rather than a stall.
        const ChannelTimeouts timeouts{3000, c.stop == Stop::Stall ? 400 : 20000};
        auto in = DataTransfer::receive(receiver.context, kLoopback, kLoopback, sender.identity.fingerprint, Ticket('t'),
                                        &target, 8 * 1024 * 1024, timeouts, {}, &error);
        ASSERT_TRUE(in) << error.toStdString();
        auto out = DataTransfer::send(sender.context, kLoopback, in->port(), receiver.identity.fingerprint, Ticket('t'),
                                      &source, 8 * 1024 * 1024, timeouts, {});
        // This gives the connection time to form and the sender time to block in readData before
        // the stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (c.stop == Stop::SenderCancels) {
            // The sender aborts first and is then released, so its blocked read returns and it
            // sees the abort between blocks.
            out->abort();
            source.released = true; // the sender notices between blocks
        }
        if (c.stop == Stop::ReceiverCancels)
            in->abort();
        ASSERT_TRUE(Ended(*in, 10000));
        EXPECT_EQ(in->state(), DataTransfer::State::Failed);
        EXPECT_TRUE(in->errorString().contains(c.receiverError)) << in->errorString().toStdString();
        // Every case is released here. Otherwise the sender would stay blocked in readData and
        // Ended(*out) would time out.
        source.released = true;
        ASSERT_TRUE(Ended(*out, 10000));
        EXPECT_EQ(out->state(), DataTransfer::State::Failed);
        // Stalls and receiver cancels check only that the sender failed, not its reason.
        if (c.senderError) {
            EXPECT_TRUE(out->errorString().contains(c.senderError)) << out->errorString().toStdString();
        }
    }
}
