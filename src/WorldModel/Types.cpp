/*
 * Builds the lookup tables between server texts and the agent's enums once, at construction. They
 * map joint perceptor names to JointID, JointID to effector names, landmark and player names to
 * Object, play-mode texts to PlayMode, team-message codes to bytes and back, and say-rota slots to
 * teammates. The find methods read these maps and report a miss with false. The exceptions are
 * findPlayMode, which falls back to PM_BeforeKickOff, and effectorName, which returns kNoName.
 */
#include "WorldModel/Types.h"

namespace {

struct JointNames
{
    const char* perceptor;
    const char* effector;
};

// Indexed by JointID.
const JointNames kJointNames[JID_MAX] = {
    {"hj1", "he1"},   {"hj2", "he2"},
    {"llj1", "lle1"}, {"rlj1", "rle1"}, {"llj2", "lle2"}, {"rlj2", "rle2"},
    {"llj3", "lle3"}, {"rlj3", "rle3"}, {"llj4", "lle4"}, {"rlj4", "rle4"},
    {"llj5", "lle5"}, {"rlj5", "rle5"}, {"llj6", "lle6"}, {"rlj6", "rle6"},
    {"laj1", "lae1"}, {"raj1", "rae1"}, {"laj2", "lae2"}, {"raj2", "rae2"},
    {"laj3", "lae3"}, {"raj3", "rae3"}, {"laj4", "lae4"}, {"raj4", "rae4"},
};

struct PlayModeName
{
    const char* text;
    PlayMode mode;
};

const PlayModeName kPlayModeNames[] = {
    {"BeforeKickOff", PM_BeforeKickOff},
    {"KickOff_Left", PM_KickOff_Left},
    {"KickOff_Right", PM_KickOff_Right},
    {"PlayOn", PM_PlayOn},
    {"KickIn_Left", PM_KickIn_Left},
    {"KickIn_Right", PM_KickIn_Right},
    {"free_kick_left", PM_FreeKick_Left},
    {"free_kick_right", PM_FreeKick_Right},
    {"goal_kick_left", PM_Goal_Kick_Left},
    {"goal_kick_right", PM_Goal_Kick_Right},
    {"corner_kick_right", PM_Corner_Kick_Right},
    {"corner_kick_left", PM_Corner_Kick_Left},
    {"Goal_Left", PM_Goal_Left},
    {"Goal_Right", PM_Goal_Right},
    {"offside_left", PM_Offside_Left},
    {"offside_right", PM_Offside_Right},
    {"GameOver", PM_GameOver},
    // Further texts of our server: unknown, they would read as BeforeKickOff and make us beam in mid-game.
    {"direct_free_kick_left", PM_FreeKick_Left},
    {"direct_free_kick_right", PM_FreeKick_Right},
    {"pass_left", PM_PlayOn},
    {"pass_right", PM_PlayOn},
};

// Returned by reference from effectorName, so it has static lifetime.
const std::string kNoName;

// The byte of a team-message code: the printable ASCII range 0x21..0x7E less
// the double quote, the apostrophe, the parentheses and the backslash.
char sayCodeChar(int code)
{
    // Trace: codes 1 to 4 give 0x23 to 0x26, skipping the double quote; 5 to 54 give 0x2A to 0x5B,
    // skipping the apostrophe and parentheses; 55 starts at 0x5D, skipping the backslash. Results
    // stay within 0x7E for codes up to 88.
    if (code == 0) return '!';
    if (code <= 4) return static_cast<char>(0x23 + code - 1);
    if (code <= 54) return static_cast<char>(0x2A + code - 5);
    return static_cast<char>(0x5D + code - 55);
}

} // namespace

Types::Types()
{
    setupStringToJointIDMap();
    setupJointIDToStringMap();
    setupStringToObjectMap();
    setupStringToPlayModeMap();
    setupEncodingMap();
    setupDecodingMap();
    setupSayTimeToObjectMap();
}

void Types::setupStringToJointIDMap()
{
    mStringToJointIDMap.clear();
    // Keys are perceptor names such as hj1; effector names live in their own map.
    for (int j = 0; j < JID_MAX; ++j)
        mStringToJointIDMap.emplace(kJointNames[j].perceptor, static_cast<JointID>(j));
}

void Types::setupJointIDToStringMap()
{
    mJointIDToStringMap.clear();
    for (int j = 0; j < JID_MAX; ++j) mJointIDToStringMap.emplace(static_cast<JointID>(j), kJointNames[j].effector);
}

void Types::setupStringToObjectMap()
{
    static const char* const landmarks[] = {"F1L", "F1R", "F2L", "F2R", "G1L", "G1R", "G2L", "G2R", "B"};
    mStringToObjectMap.clear();
    // landmarks is indexed by Object value, so its order must match the enum from FLAG_1L to BALL.
    for (int o = FLAG_1L; o <= BALL; ++o)
        mStringToObjectMap.emplace(landmarks[o], static_cast<Object>(o));
    for (int n = 1; n <= 11; ++n)
    {
        // Uniform numbers 1 to 11; e.g. TEAMMATE3 maps to TEAMMATE_1 + 2.
        mStringToObjectMap.emplace("TEAMMATE" + std::to_string(n), static_cast<Object>(TEAMMATE_1 + n - 1));
        mStringToObjectMap.emplace("OPPONENT" + std::to_string(n), static_cast<Object>(OPPONENT_1 + n - 1));
    }
}

void Types::setupStringToPlayModeMap()
{
    mPlayModeMap.clear();
    for (const PlayModeName& p : kPlayModeNames) mPlayModeMap.emplace(p.text, p.mode);
}

void Types::setupEncodingMap()
{
    mEncodingMap.clear();
    // sayCodeChar rises strictly with the code, so each code gets a distinct byte and the decoding
    // map is the exact inverse.
    for (int code = 0; code < SayCodeCount; ++code) mEncodingMap.emplace(code, sayCodeChar(code));
}

void Types::setupDecodingMap()
{
    mDecodingMap.clear();
    for (int code = 0; code < SayCodeCount; ++code) mDecodingMap.emplace(sayCodeChar(code), code);
}

void Types::setupSayTimeToObjectMap()
{
    mSayTimeToObjectMap.clear();
    for (int slot = 0; slot < SayRotaSlots; ++slot)
        mSayTimeToObjectMap.emplace(slot, static_cast<Object>(TEAMMATE_1 + slot / 2));
}

bool Types::findJointID(std::string_view perceptor, JointID& jid) const
{
    auto it = mStringToJointIDMap.find(perceptor);
    if (it == mStringToJointIDMap.end()) return false;
    jid = it->second;
    return true;
}

const std::string& Types::effectorName(JointID jid) const
{
    auto it = mJointIDToStringMap.find(jid);
    return it == mJointIDToStringMap.end() ? kNoName : it->second;
}

bool Types::findEffector(std::string_view effector, JointID& jid) const
{
    // A linear scan over the values, since the map is keyed by JointID; the first match wins.
    for (const auto& [id, name] : mJointIDToStringMap)
        if (name == effector)
        {
            jid = id;
            return true;
        }
    return false;
}

PlayMode Types::findPlayMode(std::string_view text) const
{
    auto it = mPlayModeMap.find(text);
    // Unknown texts fall back to PM_BeforeKickOff rather than reporting a miss.
    return it == mPlayModeMap.end() ? PM_BeforeKickOff : it->second;
}

bool Types::findObject(std::string_view name, Object& obj) const
{
    auto it = mStringToObjectMap.find(name);
    if (it == mStringToObjectMap.end()) return false;
    obj = it->second;
    return true;
}
