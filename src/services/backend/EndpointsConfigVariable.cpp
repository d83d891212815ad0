/*
 * Binds the asset's data keys to its URLs and environment setting, and answers each service's URL
 * by that setting. The getters return references into the asset, so they last only as long as it
 * does and show later changes to its fields.
 */
#include "services/backend/EndpointsConfigVariable.h"

namespace services {

VIALMIX_REGISTER_TYPE(EndpointsConfigVariable);

void EndpointsConfigVariable::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_prodLeaderboardURL", prodLeaderboardURL);
    v.Field("_devLeaderboardURL", devLeaderboardURL);
    v.Field("_localServerLeaderboardURL", localServerLeaderboardURL);
    v.Field("_prodRedisUserDataURL", prodRedisUserDataURL);
    v.Field("_devRedisUserDataURL", devRedisUserDataURL);
    v.Field("_localServerRedisUserDataURL", localServerRedisUserDataURL);
    v.Field("_prodPlayerDataURL", prodPlayerDataURL);
    v.Field("_devPlayerDataURL", devPlayerDataURL);
    v.Field("_localServerPlayerDataURL", localServerPlayerDataURL);
    v.Field("_selectedEnvironment", selectedEnvironment);
}

const std::string& EndpointsConfigVariable::LeaderboardURL() const {
    // Pick tests only for DEVELOPMENT, so a number outside the enumeration also gives the
    // production URL.
    return Pick(prodLeaderboardURL, devLeaderboardURL);
}

const std::string& EndpointsConfigVariable::RedisUserDataURL() const {
    return Pick(prodRedisUserDataURL, devRedisUserDataURL);
}

const std::string& EndpointsConfigVariable::PlayerDataURL() const { return Pick(prodPlayerDataURL, devPlayerDataURL); }

}  // namespace services
