// SPDX-License-Identifier: MIT
// When a group may write without making a file or folder untrusted: only
// when it is the owner's private group, as the account database says.
#include "app/TrustedPath.h"
#include "TestMain.h"

#include <QtTest>

using TrustedPath::GroupFacts;

Q_DECLARE_METATYPE(GroupFacts)

class tst_TrustedPath : public QObject {
    Q_OBJECT

private slots:
    void privateGroup_data();
    void privateGroup();
};

void tst_TrustedPath::privateGroup_data()
{
    QTest::addColumn<GroupFacts>("facts");
    QTest::addColumn<bool>("isPrivate");

    constexpr gid_t kGroup = 1000;
    // kim, whose primary group 1000 is called kim and has nobody else.
    const GroupFacts kim{QByteArrayLiteral("kim"), kGroup, QByteArrayLiteral("kim"), {}, false};
    QTest::newRow("the owner's own group") << kim << true;
    GroupFacts listed = kim;
    listed.members = {QByteArrayLiteral("kim")};
    QTest::newRow("the owner also listed as its member") << listed << true;

    GroupFacts member = kim;
    member.members = {QByteArrayLiteral("kim"), QByteArrayLiteral("lee")};
    QTest::newRow("a second member") << member << false;
    GroupFacts primaryOfAnother = kim;
    primaryOfAnother.anotherHasItAsPrimary = true;
    QTest::newRow("another account's primary group") << primaryOfAnother << false;
    GroupFacts otherName = kim;
    otherName.groupName = QByteArrayLiteral("staff");
    QTest::newRow("named otherwise (users, staff)") << otherName << false;
    GroupFacts notPrimary = kim;
    notPrimary.ownerPrimaryGroup = kGroup + 1;
    QTest::newRow("not the owner's primary group") << notPrimary << false;
    QTest::newRow("an owner the database does not know")
        << GroupFacts{QByteArray(), kGroup, QByteArray(), {}, false} << false;
}

void tst_TrustedPath::privateGroup()
{
    QFETCH(GroupFacts, facts);
    QFETCH(bool, isPrivate);
    QCOMPARE(TrustedPath::IsPrivateGroup(1000, facts), isPrivate);
}

RURUDEZ_TEST_GUILESS_MAIN(tst_TrustedPath)
#include "tst_TrustedPath.moc"
