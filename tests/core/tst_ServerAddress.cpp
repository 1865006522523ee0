#include "common/InstallFixture.h"
#include "common/PgServer.h"
#include "core/Dialect.h"

// The data setting as a server address: read without a server, and refused before anything is sent.
class tst_ServerAddress : public QObject
{
    Q_OBJECT

    using ParseRow = std::tuple<QString, QString>;

private slots:
    void parse_data()
    {
        // parts: host|port|user|database|options, or the reason's end when refused
        const DataRows<ParseRow> row;
        row("full", {u"postgresql://harbour@db.example.org:5433/marina"_s, u"db.example.org|5433|harbour|marina|"_s});
        row("short scheme, no user or port", {u"postgres://db/harbour"_s, u"db|-1||harbour|"_s});
        row("IPv6", {u"postgresql://[::1]:5432/harbour"_s, u"::1|5432||harbour|"_s});
        row("socket folder and port as options",
            {u"postgresql://zem@/harbour?host=/run/postgresql&port=6000"_s, u"/run/postgresql|6000|zem|harbour|"_s});
        row("escaped names, further options",
            {u"postgresql://j%40smith@h/my%20harbour?sslmode=require&application_name=desk"_s,
             u"h|-1|j@smith|my harbour|sslmode=require;application_name=desk"_s});
        row("a file", {u"/srv/harbour/DB.sqlite"_s, u"it must start with postgresql://."_s});
        row("no database", {u"postgresql://db.example.org"_s, u"as in postgresql://user@host/harbour."_s});
        row("empty database", {u"postgresql://db/"_s, u"as in postgresql://user@host/harbour."_s});
        row("two path parts", {u"postgresql://db/a/b"_s, u"as in postgresql://user@host/harbour."_s});
        row("port 0", {u"postgresql://db:0/h"_s, u"from 1 to 65535."_s});
        row("port too high", {u"postgresql://db:65536/h"_s, u"from 1 to 65535."_s});
        row("port in the options", {u"postgresql://db/h?port=x"_s, u"from 1 to 65535."_s});
        row("several hosts", {u"postgresql://a,b/h"_s, u"only one host can be named."_s});
        row("open bracket", {u"postgresql://[::1/h"_s, u"the host cannot be read."_s});
        row("password", {u"postgresql://zem:s3cret@db/h"_s, u"put it in the .pgpass file."_s});
        row("password holding @", {u"postgresql://zem:s3cret@x@db/h"_s, u"put it in the .pgpass file."_s});
        row("password option",
            {u"postgresql://db/h?sslmode=disable&password=s3cret"_s, u"put it in the .pgpass file."_s});
        // A ';' would end the option in the driver's list and start one of the address's choosing.
        row("option with ;",
            {u"postgresql://db/h?options=a;sslmode=disable"_s, u"the option options cannot be read."_s});
    }
    void parse()
    {
        const auto& [uri, parts] = fetchRow<ParseRow>();
        const auto address = parseServerAddress(uri);
        const QString error = address.error();
        if (!parts.contains(u'|')) {
            QVERIFY(!address);
            QVERIFY2(error.endsWith(parts), qPrintable(error));
            // The reason is written to message.log: a password never is.
            QVERIFY2(!error.contains(u"s3cret"_s), qPrintable(error));
            return;
        }
        QVERIFY2(address, qPrintable(error));
        QCOMPARE(address->host + u'|' + QString::number(address->port) + u'|' + address->user + u'|' +
                     address->database + u'|' + address->options,
                 parts);
    }

    void openRefusesAPasswordBeforeConnecting()
    {
        const QString error = Database::open(u"postgresql://zem:s3cret@db.invalid/harbour"_s, u"probe"_s).error();
        QVERIFY2(error.contains(u"a password does not belong in the settings"_s) && !error.contains(u"s3cret"_s),
                 qPrintable(error));
        QVERIFY(!QSqlDatabase::contains(u"probe"_s));
    }
};

ZEM_TEST(tst_ServerAddress)

// Making the schema on a server: only into a database that holds nothing yet.
class tst_ServerCreate : public QObject
{
    Q_OBJECT

private slots:
    void refusesADatabaseThatHoldsATable()
    {
        QString error;
        const QString uri = PgServer::newDatabase(&error);
        QVERIFY2(!uri.isEmpty(), qPrintable(error));
        const auto dropAtEnd = qScopeGuard([&] { PgServer::dropDatabase(uri); });
        const auto address = parseServerAddress(uri);
        QVERIFY(address);
        QStringList tables;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, u"other-program"_s);
            db.setHostName(address->host);
            db.setPort(address->port);
            db.setUserName(address->user);
            db.setDatabaseName(address->database);
            QVERIFY(db.open());
            // Another program's table: left alone, and nothing of ours is added beside it.
            QVERIFY(QSqlQuery(db).exec(u"CREATE TABLE notes (line TEXT)"_s));
            QVERIFY(QSqlQuery(db).exec(u"INSERT INTO notes VALUES ('kept')"_s));
            const QString refusal = Database::createDatabase(uri).error();
            QVERIFY2(refusal.contains(u"already holds tables; it was left as it is."_s), qPrintable(refusal));
            QSqlQuery q(db);
            QVERIFY(Sql::exec(q, Dialect::of(db).tablesSql()));
            while (q.next())
                tables << q.value(0).toString();
            QCOMPARE(Sql::scalar(db, u"SELECT line FROM notes"_s).value_or(QVariant()).toString(), u"kept"_s);
        }
        QSqlDatabase::removeDatabase(u"other-program"_s);
        QCOMPARE(tables, QStringList{u"notes"_s});
    }
};

ZEM_TEST_POSTGRESQL_ONLY(tst_ServerCreate)
// A desk whose server connection is cut (the server restarted, the network went): one clear message, nothing
// half-saved, and the next action works again.
class tst_ServerConnection : public InstallTest
{
    Q_OBJECT

    /// Cuts the shared connection from the server's side, as a restart would.
    bool cutSharedConnection()
    {
        const int pid = m_install->scalarInt(u"SELECT pg_backend_pid()"_s);
        OtherDesk admin(*m_install);
        return admin && Sql::scalar(*admin, u"SELECT pg_terminate_backend(?)"_s, {pid}).value_or(false).toBool();
    }

private slots:
    void lostConnectionSaysSoOnceAndTheNextActionReconnects()
    {
        QVERIFY(cutSharedConnection());
        QString error;
        QVERIFY(!Sql::exec(m_install->db(), u"INSERT INTO Customer (Name) VALUES (?)"_s, {u"Lost"_s}, &error));
        QCOMPARE(error, Sql::lostConnectionMessage());
        QCOMPARE(m_install->scalarInt(u"SELECT COUNT(*) FROM Customer"_s), 0);
        QVERIFY2(Sql::exec(m_install->db(), u"INSERT INTO Customer (Name) VALUES (?)"_s, {u"Back"_s}, &error),
                 qPrintable(error));
        QCOMPARE(m_install->text(u"SELECT Name FROM Customer"_s), u"Back"_s);
    }

    // The kept plan goes with its session (cut, or dropped behind the desk's back) and the read still answers.
    void keptReadOutlivesItsSession()
    {
        const QString sql = u"SELECT ? + ?, '?'"_s;
        const auto read = [&](QString* error = nullptr) {
            QSqlQuery q(m_install->db());
            return Sql::execKept(q, sql, {40, 2}, error) && q.next() ? q.value(0).toString() + q.value(1).toString()
                                                                     : QString();
        };
        QCOMPARE(read(), u"42?"_s);
        QCOMPARE(read(), u"42?"_s);
        QCOMPARE(m_install->scalarInt(u"SELECT COUNT(*) FROM pg_prepared_statements WHERE statement LIKE "
                                      "'PREPARE zem_kept_%(bigint,bigint) AS SELECT $1 + $2, ''?''%'"_s),
                 1);
        QVERIFY(m_install->exec(u"DEALLOCATE ALL"_s));
        QCOMPARE(read(), u"42?"_s);
        QVERIFY(cutSharedConnection());
        QString error;
        QCOMPARE(read(&error), QString());
        QCOMPARE(error, Sql::lostConnectionMessage());
        QCOMPARE(read(), u"42?"_s);
    }

    void cutInsideATransactionSavesNothingOfIt()
    {
        QString error;
        {
            Sql::Transaction tx(m_install->db(), true);
            QVERIFY(tx.started());
            QVERIFY(Sql::exec(m_install->db(), u"INSERT INTO Customer (Name) VALUES (?)"_s, {u"First half"_s}));
            QVERIFY(cutSharedConnection());
            QVERIFY(!Sql::exec(m_install->db(), u"INSERT INTO Customer (Name) VALUES (?)"_s, {u"Second"_s}, &error));
            QCOMPARE(error, Sql::lostConnectionMessage());
            // Still inside the transaction: no statement may run on a new connection on its own.
            QVERIFY(!Sql::exec(m_install->db(), u"INSERT INTO Customer (Name) VALUES (?)"_s, {u"Third"_s}, &error));
            QVERIFY(!tx.commit(&error));
        }
        QCOMPARE(m_install->scalarInt(u"SELECT COUNT(*) FROM Customer"_s), 0);
    }
};

ZEM_TEST_POSTGRESQL_ONLY(tst_ServerConnection)
#include "tst_ServerAddress.moc"
