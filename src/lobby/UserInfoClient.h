#pragma once
// The logged-in user as the lobby server describes it; replaced by every login reply.
#include <QString>

class UserInfoClient {
public:
    /// The user's id on the server; -1 means never logged in.
    qint32 mUserId = -1;
    /// The user's slot on the server, sent back at the next login.
    qint32 mIdInArray = -1;
    /// Issued by the server at login; stored, not read by the app.
    QString mSessionHash;
    /// Newest exchange update time seen, in server seconds.
    qint32 mLastMarketUpdateTime = -1;
    /// Protocol version of the server that answered.
    qint32 mServerVersion = 0;
};
