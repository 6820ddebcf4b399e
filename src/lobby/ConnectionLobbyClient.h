#pragma once
// One attempt to reach the lobby server: its transport, its state, and the handlers of the replies
// it receives, which it reports to its LobbyAttemptEvents (the connection rules, LobbyConnections,
// which start two attempts and keep one). Everything runs on the main thread; replies arrive from
// the frame loop's network step or as soon as the socket is readable.
#include "engine/net/NetworkClient.h"
#include "lobby/ColliseumPage.h"
#include "lobby/LobbyAttemptEvents.h"
#include "lobby/MarketPages.h"
#include "lobby/NetworkableConfig.h"
#include "lobby/TranslatePage.h"
#include "lobby/UserInfoClient.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/AcademyItemFix.h"

#include <functional>
#include <memory>
#include <vector>

class ConnectionLobbyClient {
public:
    /// Attempt `id` (0 or 1) reports to `events`, which outlives it.
    ConnectionLobbyClient(qint32 id, LobbyAttemptEvents* events);
    ~ConnectionLobbyClient();

    /// Starts connecting to the lobby host on base port + mId.
    void ConnectToServer();
    /// Hands a finished message to channel 0; false (and nothing sent) while not connected or when
    /// the message failed to build.
    bool SendWriter(const protocol::Writer& writer);
    /// The login request: version, device id, device proof, and the id and slot of `stored`
    /// with `token` when it names a user.
    void SendGetUserInfo(const UserInfoClient& stored, const QString& token);
    /// The exchange poll: asks for the newest exchange update time.
    void SendCheckMarket();

    // The exchange's requests; each returns what SendWriter did. An offer is named by its slot
    // and unique id.
    bool SendMarketItemFirst();
    bool SendMarketItemNext(qint32 slot, qint32 uniqueId);
    bool SendMarketItemInfo(qint32 slot, qint32 uniqueId);
    /// The view form, to show the offer.
    bool SendMarketItem(qint32 slot, qint32 uniqueId);
    /// The whole message is the record's add form.
    bool SendMarketItemAdd(const MarketItem& item);
    /// The view form of one of the user's offers, to edit it.
    bool SendMarketItemEdit(qint32 slot, qint32 uniqueId);
    /// The user's next older offer than `cursor` (-1 for the newest).
    bool SendMarketItemSeller(qint32 cursor);
    bool SendMarketItemSellerUp(qint32 slot, qint32 uniqueId);
    bool SendMarketItemSellerDelete(qint32 slot, qint32 uniqueId);

    // The arena's requests; each returns what SendWriter did.
    bool SendColliseumTeams(qint64 enemy, bool isNotDonate);
    /// Sends nothing (false) when the two lineups are the same.
    bool SendTeamsLike(qint64 enemy, qint64 team, bool isDonate, bool isLike);

    // The corrections of the app's data; each returns what SendWriter did, false also when the
    // message does not fit the wire. A report names the page (EnumPage) and the item (-1 for
    // none) it is about and the language of the texts shown.
    bool SendFix(qint32 page, qint32 itemId, qint32 language, const QString& text);
    bool SendAcademyItemFix(const protocol::messages::AcademyItemFixRequest& request);

    // The translation page's requests; each returns what SendWriter did. A text entry is named by
    // the target language id, its section and its line.
    bool SendTranslate(qint32 language, qint32 section, qint32 entry, const QString& text);
    bool SendExistTranslate(qint32 language, qint32 section, qint32 entry);
    void UnregisterHandlers();
    void Clear() { UnregisterHandlers(); }
    bool IsTransportConnected() const;

    /// Drops an attempt: it disconnects now and its transport is released 500 ms later (from
    /// Update), never inside the handler that dropped it. Nothing happens when the transport is not
    /// connected. Takes ownership of `client`.
    static void DisconnectInstance(std::unique_ptr<ConnectionLobbyClient> client);
    /// Releases dropped attempts whose time has come; false while a release is still waiting.
    static bool Update();
    /// Releases every dropped attempt now (the app is ending).
    static void ReleaseAll() { sDisconnected.clear(); }
    /// Dropped attempts still waiting for their release.
    static std::size_t PendingReleases() { return sDisconnected.size(); }

    /// The exchange pages every attempt's exchange replies go to; none: they are dropped. Set by
    /// the controller.
    static inline MarketPages* sMarketPages = nullptr;
    /// The arena page the arena's answers go to; none: they are dropped. Set by the scene.
    static inline ColliseumPage* sColliseumPage = nullptr;
    /// Runs when the server kept a correction report (the report form thanks the user); none:
    /// nothing happens. Set by the scene.
    static inline std::function<void()> sOnFixKept;
    /// The translation page the translation answers go to; none: they are dropped. Set by the
    /// page.
    static inline TranslatePage* sTranslatePage = nullptr;

    protocol::Writer mWriter;
    EnumConnectionState mState = EnumConnectionState::Idle;
    qint32 mId;
    UserInfoClient mUserInfo;

private:
    void RegisterHandlers();
    void OnConnectLobby();
    void OnDisconnectLobby();
    void GetUserInfo(protocol::Reader& reader);
    void BadCommand(protocol::Reader& reader);
    void CheckMarket(protocol::Reader& reader);
    void ColliseumTeams(protocol::Reader& reader);
    /// The server kept a correction report: the report form thanks the user.
    void Fix(protocol::Reader& reader);
    void Translate(protocol::Reader& reader);
    void ExistTranslate(protocol::Reader& reader);
    /// Builds `message` in the attempt's writer and sends it.
    template <typename Message> bool Send(const Message& message);

    struct PendingRelease {
        std::unique_ptr<ConnectionLobbyClient> mClient;
        qint64 mTime;
    };
    static inline std::vector<PendingRelease> sDisconnected;

    LobbyAttemptEvents* mEvents;
    std::unique_ptr<engine::NetworkClient> mTransport;
};
