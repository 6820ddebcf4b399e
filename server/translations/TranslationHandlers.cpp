/*
 * Turns two lobby requests about translations into store calls and replies. Both handlers follow
 * one path: decode the request, test it against the RefusalOf rules, call the store, then write
 * the reply, and the first step that fails decides the outcome. They hold no state of their own,
 * as session, store, quotas and clock come in through `request` and `services`. Registration
 * copies `services` into the handler closures.
 */
#include "server/translations/TranslationHandlers.h"

#include "protocol/messages/ExistTranslate.h"
#include "protocol/messages/Translate.h"
#include "server/HandlerOutcomes.h"
#include "server/translations/TranslationRules.h"

namespace server {

namespace {

using protocol::messages::ExistTranslateReply;
using protocol::messages::ExistTranslateRequest;
using protocol::messages::TranslateReply;
using protocol::messages::TranslateRequest;

} // namespace

Outcome HandleTranslate(Request& request, const FeatureServices& services) {
    const auto translation = request.Read<TranslateRequest>();
    if (!translation) {
        return Outcome::Malformed();
    }
    if (const std::string refusal = RefusalOf(*translation, services.texts); !refusal.empty()) {
        return RefusedAsBadData("Translate", refusal, request, services.logger);
    }
    const TextLine line{translation->language, translation->section, translation->entry};
    std::optional<Outcome> refused;
    // The quota check runs inside Add, which asks it before storing, so the rows it counts are the
    // ones there at the moment of the write.
    const auto added = services.translations.Add(
        request.session.userId, services.nowSeconds(), line, translation->text, [&] {
            // An engaged `refused` means a quota is used up; the callback then returns false and
            // Add stores nothing.
            refused = OverHourlyQuotas("Translate", request, services, services.translations,
                                       services.config.translationsPerHour,
                                       services.config.allTranslationsPerHour,
                                       "translations of all users per hour");
            return !refused;
        });
    // A store error is told apart from a refusal: `added` is unset only on an error, while a
    // turned-down write gives a set result holding false, which the next test catches through
    // `refused`.
    if (!added) {
        return StoreFailed("Translate", request, services, added.Error());
    }
    if (refused) {
        return *refused;
    }
    TranslateReply{}.Write(request.reply);
    return Outcome::Reply();
}

Outcome HandleExistTranslate(Request& request, const FeatureServices& services) {
    const auto asked = request.Read<ExistTranslateRequest>();
    if (!asked) {
        return Outcome::Malformed();
    }
    const TextLine line{asked->language, asked->section, asked->entry};
    if (const std::string refusal = RefusalOf(line, services.texts); !refusal.empty()) {
        return RefusedAsBadData("ExistTranslate", refusal, request, services.logger);
    }
    auto accepted = services.translations.Accepted(line);
    if (!accepted) {
        return StoreFailed("ExistTranslate", request, services, accepted.Error());
    }
    // An empty text is a normal answer here: the line is valid but has no accepted translation.
    ExistTranslateReply{std::move(*accepted)}.Write(request.reply);
    return Outcome::Reply();
}

void RegisterTranslationHandlers(Dispatcher& dispatcher, const FeatureServices& services) {
    dispatcher.Register(protocol::EnumRpc::Translate, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleTranslate(r, services); });
    dispatcher.Register(protocol::EnumRpc::ExistTranslate, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleExistTranslate(r, services); });
}

} // namespace server
