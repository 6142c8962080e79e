/*
 * Provokes failures around the database's transactions and checks that they are reported through
 * OnError without losing anything else. One test makes a slow answer fail before its transaction
 * begins, the other lets work fail after a commit. Both collect the messages in the fixture's
 * list, which outlives the local backend and database that write to it.
 */
#include "server/Backend.h"
#include "server/storage/Database.h"
#include "tests/server/support/ServerTest.h"

namespace Testing {
namespace {

using namespace Zavrinto::Server;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs a Backend in the fixture's folder without a listener, so that a test can hold its database.
class StorageFailureTest : public ServerTest {
protected:
    StorageFailureTest()
    {
        options.OnError = [this](const std::string& message) { failures.push_back(message); };
    }

    std::vector<std::string> failures;
};

TEST_F(StorageFailureTest, ASlowAnswerGivesBackItsWaitingSlotThoughItsTransactionCannotBegin)
{
    // With room for a single waiting hash, a slot that the failed answer kept would make the
    // second registration fail.
    options.Accounts.WaitingHashes = 1;
    Backend backend(options, game);
    const HttpRequest registration{
        .Method = "POST", .Path = "/core/api/account/direct-play", .ContentType = "application/json", .Body = "{}"};
    {
        Reply reply = backend.Answer(registration);
        ASSERT_TRUE(std::holds_alternative<SlowAnswer>(reply));
        // One that is under way already makes the answer's own BEGIN fail.
        const Transaction underWay(backend.Storage);
        // Runs while the outer transaction is still open, as SQLite refuses a BEGIN inside
        // another. The scope then ends that transaction, so the next registration can begin its
        // own.
        EXPECT_EQ(AnswerAtOnce(std::move(reply)).Status, HttpStatus::InternalError);
    }
    EXPECT_THAT(failures, ElementsAre(HasSubstr("transaction")));
    EXPECT_EQ(AnswerAtOnce(backend.Answer(registration)).Status, HttpStatus::Ok);
}

TEST_F(StorageFailureTest, WorkAfterACommitThatThrowsIsReportedAndTheChangeStands)
{
    Database storage(options.DataFolder / "server.db",
                     [this](const std::string& message) { failures.push_back(message); });
    storage.Execute("CREATE TABLE notes (text TEXT)");
    std::vector<std::string> done;
    {
        Transaction transaction(storage);
        storage.Execute("INSERT INTO notes VALUES ('kept')");
        storage.AfterCommit([] { throw std::runtime_error("the socket is gone"); });
        storage.AfterCommit([&] { done.push_back("second"); });
        // The row is already committed when the first callback throws, so Commit reports the error
        // instead of passing it on, and still runs the second callback.
        EXPECT_NO_THROW(transaction.Commit());
    }
    EXPECT_THAT(done, ElementsAre("second"));
    EXPECT_THAT(failures, ElementsAre(HasSubstr("the socket is gone")));
    EXPECT_EQ(storage.QueryOne("SELECT text FROM notes")->Text(0), "kept");
}

} // namespace
} // namespace Testing
