/*
 * Supplies the tests with one shared table of interface text in several scripts, each entry tagged
 * with the code by which a test picks a font set.
 */
#pragma once
#include <string>
#include <vector>

namespace texttest {

// Real interface sentences of the game's six languages.
struct Sample {
    // Turn this into a std::string before comparing it, because == on two char pointers compares
    // addresses.
    const char* language;
    std::string text;
};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid.
inline const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        {"en", "Choose language"},
        {"en", "Today's best revenue: 1,250 coins!"},
        {"hi", "भाषा चुनें"},
        {"hi", "नया दिन शुरू करें"},
        {"hi", "आज की सबसे अच्छी कमाई: ₹1,250"},
        {"hi", "स्वादिष्ट समोसे और मसालेदार चाय की प्रतिक्रिया।"},
        {"hi", "क्षत्रिय, श्रद्धा, द्वार, हृदय, कृपया, ट्रक"},
        {"th", "เลือกภาษา"},
        {"th", "เริ่มวันใหม่"},
        {"th", "รายได้ที่ดีที่สุดของวันนี้ 1,250 เหรียญ"},
        {"th", "น้ำปั่นเย็นๆ ก๋วยเตี๋ยว ปั้น"},
        {"vi", "Chọn ngôn ngữ"},
        {"vi", "Bắt đầu ngày mới. Doanh thu tốt nhất hôm nay!"},
        {"vi", "Quý khách hài lòng với món ăn ngon tuyệt"},
        {"tl", "Pumili ng wika"},
        {"tl", "Magsimula ng bagong araw"},
        {"ms", "Pilih bahasa"},
        {"ms", "Mulakan hari baharu dengan trak makanan anda"},
    };
    return samples;
}

}  // namespace texttest
