// The tutorial's hints for a game pad.
#include "state/AllLanguages.h"

namespace game {

constinit const LangText AllLanguages::padSwipeLeft{
    "Press <color=yellow>LEFT</color> on the pad",
    "Нажми <color=yellow>ВЛЕВО</color> на геймпаде",
    "Appuie sur <color=yellow>GAUCHE</color> sur la manette",
    "Drücke <color=yellow>LINKS</color> am Controller",
    "Pulsa <color=yellow>IZQUIERDA</color> en el mando",
    "Aperte <color=yellow>ESQUERDA</color> no controle",
    "اضغط <color=yellow>يسار</color> على وحدة التحكم",
    "パッドの<color=yellow>左</color>を押そう",
    "패드의 <color=yellow>왼쪽</color>을 누르세요",
    "按手柄的<color=yellow>左</color>",
    "Nhấn <color=yellow>TRÁI</color> trên tay cầm",
};

constinit const LangText AllLanguages::padSwipeRight{
    "Press <color=yellow>RIGHT</color> on the pad",
    "Нажми <color=yellow>ВПРАВО</color> на геймпаде",
    "Appuie sur <color=yellow>DROITE</color> sur la manette",
    "Drücke <color=yellow>RECHTS</color> am Controller",
    "Pulsa <color=yellow>DERECHA</color> en el mando",
    "Aperte <color=yellow>DIREITA</color> no controle",
    "اضغط <color=yellow>يمين</color> على وحدة التحكم",
    "パッドの<color=yellow>右</color>を押そう",
    "패드의 <color=yellow>오른쪽</color>을 누르세요",
    "按手柄的<color=yellow>右</color>",
    "Nhấn <color=yellow>PHẢI</color> trên tay cầm",
};

constinit const LangText AllLanguages::padSwipeUp{
    "Press <color=lime>A</color> to jump",
    "Нажми <color=lime>A</color>, чтобы прыгнуть",
    "Appuie sur <color=lime>A</color> pour sauter",
    "Drücke <color=lime>A</color> zum Springen",
    "Pulsa <color=lime>A</color> para saltar",
    "Aperte <color=lime>A</color> para pular",
    "اضغط <color=lime>A</color> للقفز",
    "<color=lime>A</color>でジャンプ",
    "<color=lime>A</color>를 눌러 점프",
    "按<color=lime>A</color>跳跃",
    "Nhấn <color=lime>A</color> để nhảy",
};

constinit const LangText AllLanguages::padSwipeDown{
    "Press <color=red>B</color> to roll",
    "Нажми <color=red>B</color>, чтобы пригнуться",
    "Appuie sur <color=red>B</color> pour rouler",
    "Drücke <color=red>B</color> zum Rollen",
    "Pulsa <color=red>B</color> para rodar",
    "Aperte <color=red>B</color> para rolar",
    "اضغط <color=red>B</color> للتدحرج",
    "<color=red>B</color>でローリング",
    "<color=red>B</color>를 눌러 구르기",
    "按<color=red>B</color>翻滚",
    "Nhấn <color=red>B</color> để lăn",
};

constinit const LangText AllLanguages::padUseHoverboard{
    "Press <color=lightblue>X</color> to\nuse <color=lime>HOVERBOARD</color>",
    "Нажми <color=lightblue>X</color>,\nчтобы включить <color=lime>HOVERBOARD</color>",
    "Appuie sur <color=lightblue>X</color> pour\nutiliser le <color=lime>HOVERBOARD</color>",
    "Drücke <color=lightblue>X</color>, um das\n<color=lime>HOVERBOARD</color> zu nutzen",
    "Pulsa <color=lightblue>X</color> para\nusar el <color=lime>HOVERBOARD</color>",
    "Aperte <color=lightblue>X</color> para\nusar o <color=lime>HOVERBOARD</color>",
    "اضغط <color=lightblue>X</color>\nلاستخدام <color=lime>HOVERBOARD</color>",
    "<color=lightblue>X</color>で\n<color=lime>HOVERBOARD</color>を使おう",
    "<color=lightblue>X</color>를 눌러\n<color=lime>HOVERBOARD</color> 사용",
    "按<color=lightblue>X</color>\n使用<color=lime>HOVERBOARD</color>",
    "Nhấn <color=lightblue>X</color> để\ndùng <color=lime>VÁN BAY</color>",
};

}  // namespace game
