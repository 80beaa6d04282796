#pragma once

#include <string>

#include <boost/describe/class.hpp>

// What the studio's revenue endpoint takes and answers. The names and the order of the members are its format.
namespace Quillfen::Core::AnalyticsV2 {

struct BaseData {
    std::string date;  ///< On the 12-hour clock, without AM or PM.
    std::string install_date;
    std::string country;
    int cohort = 0;       ///< Days since the installation.
    int cohort_play = 0;  ///< Those on which the game was opened.
    std::string user_id;
    std::string os;
    int session_count = 0;
    std::string version;
    int playtime_user = 0;    ///< Seconds.
    int playtime_device = 0;  ///< Seconds.
    int lv_current = 0;
    int lv_max = 0;
    std::string ab_status;
    std::string ab_config;
    int dynamic_tier = 0;
};
BOOST_DESCRIBE_STRUCT(BaseData, (),
                      (date, install_date, country, cohort, cohort_play, user_id, os, session_count, version,
                       playtime_user, playtime_device, lv_current, lv_max, ab_status, ab_config, dynamic_tier))

/// What an advertisement earned.
struct IaaData : BaseData {
    std::string ad_format;
    std::string placement;
    std::string ad_unit_id;
    std::string idfa;
    std::string idfv;
    std::string network;
    std::string ad_placement;
    std::string waterfall;
    float revenue = 0.0f;
};
BOOST_DESCRIBE_STRUCT(IaaData, (BaseData),
                      (ad_format, placement, ad_unit_id, idfa, idfv, network, ad_placement, waterfall, revenue))

/// A purchase.
struct IapData : BaseData {
    std::string traffic_source;
    std::string device_id;
    std::string category;
    std::string pid;
    float price = 0.0f;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(IapData, (BaseData), (traffic_source, device_id, category, pid, price, count))

struct LogRespose {
    int code = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(LogRespose, (), (code, msg))

}  // namespace Quillfen::Core::AnalyticsV2
