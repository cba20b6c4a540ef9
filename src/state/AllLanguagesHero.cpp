// Texts of the character and hoverboard page, with the character and board descriptions.
// Order in every row: EN, RU, FR, DE, ES, PT, SA (Arabic), JP, KR, CN, VN.
#include "state/AllLanguages.h"

namespace game {

// Defines the captions of the character and hoverboard page and two arrays of descriptions, one
// for characters and one for boards. Everything is a compile-time constant; macros repeat or
// assemble string literals, and each is undefined after its last use so that its name does not
// leak further. A caption is a single row, while a description is found by its place in the array
// and then by language. Reordering an array therefore changes which description an index yields,
// with no error from the compiler.
constinit const LangText AllLanguages::heroCharacters{
    "CHARACTERS", "ПЕРСОНАЖИ", "PERSONNAGES", "FIGUREN", "PERSONAJES", "PERSONAGENS", "الشخصيات", "キャラクター",
    "캐릭터", "角色", "NHÂN VẬT",
};

// Keeps the untranslated word in one place, so the ten equal texts of the next row cannot drift
// apart.
#define PLIMBURY_HOVERBOARD "HOVERBOARD"
// Ten copies of the macro fill the places from English to Chinese, and the Vietnamese text comes
// last. Giving another language its own word means replacing the copy at that language's place,
// not adding a text.
constinit const LangText AllLanguages::heroHoverboard{
    PLIMBURY_HOVERBOARD, PLIMBURY_HOVERBOARD, PLIMBURY_HOVERBOARD, PLIMBURY_HOVERBOARD, PLIMBURY_HOVERBOARD,
    PLIMBURY_HOVERBOARD, PLIMBURY_HOVERBOARD, PLIMBURY_HOVERBOARD, PLIMBURY_HOVERBOARD, PLIMBURY_HOVERBOARD,
    "VÁN BAY",
};
#undef PLIMBURY_HOVERBOARD

// Chinese names the coins that are lacking, while the other languages leave open what is short.
// Using this caption for another currency would need a different Chinese text.
constinit const LangText AllLanguages::heroNotEnough{
    "NOT ENOUGH", "НЕДОСТАТОЧНО", "INSUFFISANT", "ZU WENIG", "INSUFICIENTE", "INSUFICIENTE", "غير كافٍ", "不足",
    "부족", "金币不足", "KHÔNG ĐỦ",
};

// Russian, French, Spanish and Portuguese use a masculine participle, whatever the selected item
// is called. The caption stands alone and is not built to agree with a name.
constinit const LangText AllLanguages::heroSelected{
    "SELECTED", "ВЫБРАН", "SÉLECTIONNÉ", "AUSGEWÄHLT", "SELECCIONADO", "SELECIONADO", "محدد", "選択中", "선택됨",
    "已选择", "ĐÃ CHỌN",
};

// Describes a state, not an action: the texts say that something has been opened, so they do not
// suit a button that unlocks it. Spanish and Portuguese happen to share one word.
constinit const LangText AllLanguages::heroUnlocked{
    "UNLOCKED", "ОТКРЫТ", "DÉBLOQUÉ", "FREIGESCHALTET", "DESBLOQUEADO", "DESBLOQUEADO", "مفتوح", "解放済み",
    "잠금 해제됨", "已解锁", "ĐÃ MỞ KHÓA",
};

// A description that is only a name reads the same everywhere.
#define PLIMBURY_SAME_TEXT(text) LangText{text, text, text, text, text, text, text, text, text, text, text}

// Names and figures stay as they are; units are written out in Arabic and Chinese only, as on the boards.
constinit const std::array<LangText, 7> AllLanguages::heroInfoHero{
    PLIMBURY_SAME_TEXT("Tolvy #1"),
    PLIMBURY_SAME_TEXT("Tolvy #2"),
    PLIMBURY_SAME_TEXT("Tolvy #3"),
    PLIMBURY_SAME_TEXT("Tolvy #3"),
    LangText{
        "Name: Runubis\nOrigin Egypt\nHeight: 150 cm\nWeight: 48 kg\nHobbies: Mystical Adventures",
        "Имя: Runubis\nРодом из Египта\nРост: 150 cm\nВес: 48 kg\nХобби: мистические приключения",
        "Nom : Runubis\nOrigine : Égypte\nTaille : 150 cm\nPoids : 48 kg\nLoisirs : aventures mystiques",
        "Name: Runubis\nHerkunft: Ägypten\nGröße: 150 cm\nGewicht: 48 kg\nHobbys: mystische Abenteuer",
        "Nombre: Runubis\nOrigen: Egipto\nAltura: 150 cm\nPeso: 48 kg\nAficiones: aventuras místicas",
        "Nome: Runubis\nOrigem: Egito\nAltura: 150 cm\nPeso: 48 kg\nHobbies: aventuras místicas",
        "الاسم: Runubis\nالأصل: مصر\nالطول: 150 سم\nالوزن: 48 كجم\nالهوايات: المغامرات الغامضة",
        "名前：Runubis\n出身：エジプト\n身長：150 cm\n体重：48 kg\n趣味：神秘的な冒険",
        "이름: Runubis\n출신: 이집트\n키: 150 cm\n몸무게: 48 kg\n취미: 신비로운 모험",
        "姓名：Runubis\n出生地：埃及\n身高：150 厘米\n体重：48 千克\n爱好：神秘冒险",
        "Tên: Runubis\nQuê quán: Ai Cập\nChiều cao: 150 cm\nCân nặng: 48 kg\nSở thích: Phiêu lưu huyền bí",
    },
    PLIMBURY_SAME_TEXT("Karen"),
    LangText{
        "Name: Kiki\nAmerican\nHeight: 145 cm\nWeight: 42 kg\nHobbies: Loves to Party",
        "Имя: Kiki\nАмериканка\nРост: 145 cm\nВес: 42 kg\nХобби: обожает вечеринки",
        "Nom : Kiki\nAméricaine\nTaille : 145 cm\nPoids : 42 kg\nLoisirs : adore faire la fête",
        "Name: Kiki\nAmerikanerin\nGröße: 145 cm\nGewicht: 42 kg\nHobbys: liebt Partys",
        "Nombre: Kiki\nEstadounidense\nAltura: 145 cm\nPeso: 42 kg\nAficiones: le encantan las fiestas",
        "Nome: Kiki\nAmericana\nAltura: 145 cm\nPeso: 42 kg\nHobbies: adora festas",
        "الاسم: Kiki\nأمريكية\nالطول: 145 سم\nالوزن: 42 كجم\nالهوايات: تحب الحفلات",
        "名前：Kiki\nアメリカ出身\n身長：145 cm\n体重：42 kg\n趣味：パーティーが大好き",
        "이름: Kiki\n미국 출신\n키: 145 cm\n몸무게: 42 kg\n취미: 파티를 좋아함",
        "姓名：Kiki\n美国人\n身高：145 厘米\n体重：42 千克\n爱好：热爱派对",
        "Tên: Kiki\nNgười Mỹ\nChiều cao: 145 cm\nCân nặng: 42 kg\nSở thích: Thích tiệc tùng",
    },
};

#undef PLIMBURY_SAME_TEXT

// Four lines per board: its name, then length, width and weight (one decimal). The name and the
// figures are the same in every language; the labels are translated, and the units in Arabic and
// Chinese. Built from literals so every description stays a constant.
#define PLIMBURY_BOARD(name, length, width, weight)                                                   \
  LangText {                                                                                          \
    name "\nLength: " length " cm\nWidth: " width " cm\nWeight: " weight " kg",                       \
        name "\nДлина: " length " cm\nШирина: " width " cm\nВес: " weight " kg",                      \
        name "\nLongueur : " length " cm\nLargeur : " width " cm\nPoids : " weight " kg",             \
        name "\nLänge: " length " cm\nBreite: " width " cm\nGewicht: " weight " kg",                  \
        name "\nLargo: " length " cm\nAncho: " width " cm\nPeso: " weight " kg",                      \
        name "\nComprimento: " length " cm\nLargura: " width " cm\nPeso: " weight " kg",              \
        name "\nالطول: " length " سم\nالعرض: " width " سم\nالوزن: " weight " كجم",                   \
        name "\n長さ：" length " cm\n幅：" width " cm\n重さ：" weight " kg",                          \
        name "\n길이: " length " cm\n너비: " width " cm\n무게: " weight " kg",                        \
        name "\n长度：" length " 厘米\n宽度：" width " 厘米\n重量：" weight " 千克",                  \
        name "\nChiều dài: " length " cm\nChiều rộng: " width " cm\nCân nặng: " weight " kg"          \
  }

// The arguments have to be string literals, because the macro relies on the compiler joining
// adjacent literals; a number or a variable would not compile. The first entry, with "75", "24"
// and "2.0", becomes "Tourister 2000\nLength: 75 cm\nWidth: 24 cm\nWeight: 2.0 kg" in English, and
// the Arabic and Chinese texts get the same figures with their own units. The array size is
// written out, so an eleventh board needs the 10 raised here and in the declaration. Add new
// boards at the end to keep the existing indices.
constinit const std::array<LangText, 10> AllLanguages::heroInfoHoverboard{
    PLIMBURY_BOARD("Tourister 2000", "75", "24", "2.0"),
    PLIMBURY_BOARD("Outspace SL", "70", "22", "2.5"),
    PLIMBURY_BOARD("Splitex G Force", "65", "20", "1.5"),
    PLIMBURY_BOARD("Speedster", "80", "26", "2.2"),
    PLIMBURY_BOARD("Impedus Magnus", "82", "30", "2.5"),
    PLIMBURY_BOARD("Hunny Bunny", "78", "25", "1.8"),
    PLIMBURY_BOARD("Rock Guitar", "88", "23", "2.1"),
    PLIMBURY_BOARD("Gold Wings of Horus", "80", "28", "0.5"),
    PLIMBURY_BOARD("Kareta", "75", "40", "3.5"),
    PLIMBURY_BOARD("Turbo GX Sport", "80", "50", "3.8"),
};

#undef PLIMBURY_BOARD

}  // namespace game
