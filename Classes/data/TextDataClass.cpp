/*
 * Keeps the captions of all languages in one constant table and copies the column of the chosen
 * language into the slots that the rest of the game reads. init() picks a setter by language
 * number, the setter names its column and two fonts, and fill() does the copying. Afterwards a
 * text is found by its slot alone, with no further thought for the language. Calling init() again
 * switches the language by replacing fonts and texts in place, so anything that keeps its own copy
 * of a caption has to fetch it anew.
 */
#include "Classes/data/TextDataClass.h"

#include <cstring>

// Starts out null, and nothing here creates the object. It has to be assigned and its init()
// called before a caption is read through it.
TextDataClass* g_TD = nullptr;

namespace {

// Ties a slot to its texts, so rows can stand in any order and a slot can go without one. If two
// rows name the same slot, the later one wins. There is no fallback to English as there is for the
// names of creatures, gear and bosses: a language left out of a row shows as a blank caption. A
// row without a translation therefore has to repeat the English text, as TEXT_POISON_OFFER does
// for Arabic and Turkish.
struct TextRow {
    // Used unchecked as the index into m_sText. Some captions have the same words in separate
    // slots, such as TEXT_OK and TEXT_CONFIRM, or TEXT_SHOP_IN_USE, TEXT_IN_USE and
    // TEXT_MEDAL_IN_USE, so rewording one leaves the others as they are. TEXT_CAUTION_1 to
    // TEXT_CAUTION_3 are one sentence cut into three lines, and the cut falls at a different place
    // in each language, so their translations have to be edited together. TEXT_HALLOWEEN is also
    // used, negated, as a price in the medal table.
    TextSlot slot;
    /// Arrays rather than pointers, so that a text too long for its slot does not compile.
    char text[LANG_COUNT][TEXT_SIZE];
};

// English, Korean, Spanish, Portuguese, Arabic, Turkish, Traditional Chinese. A slot without a row is empty.
// Captions neither wrap nor shrink, so a translation has to be about as narrow as the English.
// The Arabic rate captions start with a left-to-right mark, which keeps the colon after them next to the number.
// clang-format off
constexpr TextRow textTable[] = {
    {TEXT_POWER, {"Power", "전투력", "Poder", "Poder", "القوة", "Güç", "戰鬥力"}},
    {TEXT_MENU_BOSS, {"Monster", "몬스터", "Monstruo", "Monstro", "الوحش", "Canavar", "怪物"}},
    {TEXT_MENU_MEDAL, {"Jewelry", "장신구", "Joyas", "Joias", "الحلي", "Takılar", "飾品"}},
    {TEXT_MENU_PARTS, {"Gear", "장비", "Equipo", "Equipar", "العتاد", "Teçhizat", "裝備"}},
    {TEXT_LEVEL_UP, {"Level up", "레벨 업", "Subir nivel", "Subir nível", "تطوير", "Geliştir", "升級"}},
    {TEXT_MENU_SHOP, {"Shop", "상점", "Tienda", "Loja", "المتجر", "Mağaza", "商店"}},
    {TEXT_OPTION_TITLE, {"Option", "설정", "Opciones", "Opções", "الخيارات", "Ayarlar", "設定"}},
    {TEXT_RANKING, {"Ranking", "랭킹", "Ranking", "Ranking", "الترتيب", "Sıralama", "排行榜"}},
    {TEXT_ACHIEVEMENTS, {"Achiev", "업적", "Logros", "Conquistas", "الإنجازات", "Başarılar", "成就"}},
    {TEXT_STAMINA, {"Stamina", "스태미나", "Energía", "Energia", "الطاقة", "Enerji", "體力"}},
    {TEXT_NORMAL, {"Normal", "일반", "Normal", "Normal", "عادي", "Normal", "普通"}},
    {TEXT_REWARD, {"Reward", "보상", "Premio", "Prêmio", "الجائزة", "Ödül", "獎勵"}},
    {TEXT_HP, {"HP", "생명력", "HP", "HP", "HP", "Yaşam", "生命力"}},
    {TEXT_RESULT_REWARD, {"Reward", "보상", "Premio", "Prêmio", "الجائزة", "Ödül", "獎勵"}},
    {TEXT_CHANGE, {"Change", "변경", "Cambiar", "Trocar", "تغيير", "Değiştir", "更換"}},
    {TEXT_OPTION, {"Option", "설정", "Opciones", "Opções", "الخيارات", "Ayarlar", "設定"}},
    {TEXT_OPT_BGM, {"BGM", "배경음", "Música", "Música", "الموسيقى", "Müzik", "音樂"}},
    {TEXT_OPT_SOUND, {"Sound", "효과음", "Sonido", "Som", "الصوت", "Ses", "音效"}},
    {TEXT_OPT_LOW_SPEC,
     {"Low spec", "저사양 모드", "Modo ligero", "Modo leve", "وضع خفيف", "Düşük grafik", "低效能模式"}},
    {TEXT_OPT_VIBRATION, {"Vibration", "진동", "Vibración", "Vibração", "الاهتزاز", "Titreşim", "震動"}},
    {TEXT_OPT_PUSH, {"Notifications", "알림", "Avisos", "Notificações", "الإشعارات", "Bildirimler", "通知"}},
    {TEXT_LANGUAGE, {"Language", "언어", "Idioma", "Idioma", "اللغة", "Dil", "語言"}},
    {TEXT_SOUND_TYPE, {"Sound type", "타격음", "Tipo de sonido", "Tipo de som", "نوع الصوت", "Ses türü", "音效類型"}},
    {TEXT_CONTACT, {"Contact us", "문의하기", "Contacto", "Contato", "اتصل بنا", "Bize ulaş", "聯絡我們"}},
    {TEXT_MORE_GAMES,
     {"More games", "게임 더 보기", "Más juegos", "Mais jogos", "ألعاب أخرى", "Diğer oyunlar", "更多遊戲"}},
    {TEXT_RESET_GAME,
     {"Reset game", "게임 초기화", "Borrar datos", "Apagar dados", "إعادة ضبط", "Oyunu sıfırla", "重置遊戲"}},
    {TEXT_VERSION, {"ver", "버전", "ver.", "ver.", "إصدار", "sür.", "版本"}},
    {TEXT_SHOP_TITLE, {"Shop", "상점", "Tienda", "Loja", "المتجر", "Mağaza", "商店"}},
    {TEXT_SHOP_HINT,
     {"Increase amounts of getting of Gem", "보석 획득량이 늘어납니다", "Aumenta las gemas que ganas",
      "Aumente as gemas que você ganha", "احصل على جواهر أكثر", "Kazandığın mücevherleri artır", "提升寶石獲得量"}},
    {TEXT_MINUTES, {"Min.", "분", "Min.", "Min.", "Min.", "Min.", "分鐘"}},
    {TEXT_COMPLETE, {"Complete", "완료", "Completado", "Concluído", "مكتمل", "Tamamlandı", "完成"}},
    {TEXT_SHOP_IN_USE, {"In use", "사용 중", "En uso", "Em uso", "مفعّل", "Etkin", "使用中"}},
    {TEXT_IN_USE, {"In use", "사용 중", "En uso", "Em uso", "مفعّل", "Etkin", "使用中"}},
    {TEXT_EVOLUTION, {"Evolution", "진화", "Evolución", "Evolução", "التحول", "Evrim", "進化"}},
    {TEXT_RANK_UP_RATE,
     {"Success Rate", "성공 확률", "Probabilidad de éxito", "Taxa de sucesso", "\u200Eنسبة النجاح", "Başarı oranı", "成功率"}},
    {TEXT_SUCCESS, {"SUCCESS", "성공", "ÉXITO", "SUCESSO", "نجاح", "BAŞARILI", "成功"}},
    {TEXT_FAILURE, {"FAILURE", "실패", "FALLO", "FALHA", "فشل", "BAŞARISIZ", "失敗"}},
    {TEXT_OK, {"Confirm", "확인", "Aceptar", "OK", "تأكيد", "Tamam", "確認"}},
    {TEXT_UPGRADE, {"Upgrade", "승급", "Mejorar", "Aprimorar", "ترقية", "Yükselt", "升階"}},
    {TEXT_MAIN_ABILITY,
     {"Main ability", "주 능력", "Atributo base", "Atributo base", "القدرة الرئيسية", "Ana özellik", "主要屬性"}},
    {TEXT_SUB_ABILITY,
     {"Sub ability", "추가 옵션", "Atributo extra", "Atributo extra", "القدرة الفرعية", "Ek özellik", "附加屬性"}},
    {TEXT_LEVEL_UP_RATE,
     {"Success Rate", "성공 확률", "Probabilidad de éxito", "Taxa de sucesso", "\u200Eنسبة النجاح", "Başarı oranı", "成功率"}},
    {TEXT_EMPTY_SLOT, {"Empty", "비어 있음", "Vacío", "Vazio", "فارغ", "Boş", "空"}},
    {TEXT_MAX, {"Max", "MAX", "Máx.", "Máx.", "أقصى حد", "Maks.", "已滿級"}},
    {TEXT_RECOVER_INSTANTLY,
     {"Recover instantly", "즉시 회복", "Recuperar ya", "Recuperar já", "تعافٍ فوري", "Hemen iyileş", "立即恢復"}},
    {TEXT_LEVEL, {"Level", "레벨", "Nivel", "Nível", "مستوى", "Seviye", "等級"}},
    {TEXT_NECKLACE, {"Necklace", "목걸이", "Collar", "Colar", "قلادة", "Kolye", "項鍊"}},
    {TEXT_RING, {"Ring", "반지", "Anillo", "Anel", "خاتم", "Yüzük", "戒指"}},
    {TEXT_SELECT_MEDAL,
     {"Select Relic", "유물 선택", "Elige reliquia", "Escolher relíquia", "اختر أثرًا", "Yadigâr seç", "選擇遺物"}},
    {TEXT_MEDAL_GEM, {"Gem", "보석", "Gemas", "Gemas", "الجواهر", "Mücevher", "寶石"}},
    {TEXT_MEDAL_POWER, {"Power", "전투력", "Poder", "Poder", "القوة", "Güç", "戰鬥力"}},
    {TEXT_PURCHASE, {"Purchase", "구매", "Comprar", "Comprar", "شراء", "Satın al", "購買"}},
    {TEXT_MEDAL_IN_USE, {"In use", "사용 중", "En uso", "Em uso", "مفعّل", "Etkin", "使用中"}},
    {TEXT_MASTER, {"Master", "마스터", "Maestro", "Mestre", "السيد", "Usta", "主人"}},
    {TEXT_PARTS_POWER, {"Power", "전투력", "Poder", "Poder", "القوة", "Güç", "戰鬥力"}},
    {TEXT_COMBO, {"Combo", "콤보", "Combo", "Combo", "كومبو", "Kombo", "連擊"}},
    {TEXT_RESULT, {"Result", "결과", "Resultado", "Resultado", "النتيجة", "Sonuç", "結果"}},
    {TEXT_SCORE, {"Score", "점수", "Puntos", "Pontos", "النقاط", "Puan", "分數"}},
    {TEXT_UNTIL_SUCCESS,
     {"Until succeed", "성공할 때까지", "Hasta lograrlo", "Até conseguir", "حتى النجاح", "Başarana dek", "直到成功"}},
    {TEXT_VERSUS, {"VS", "VS", "VS", "VS", "ضد", "VS", "VS"}},
    {TEXT_PREPARATIONS, {"Preparations", "준비", "Preparación", "Preparação", "استعداد", "Hazırlık", "準備"}},
    {TEXT_GO, {"Go!", "시작!", "¡Ya!", "Já!", "انطلق!", "Başla!", "開始！"}},
    {TEXT_VICTORY, {"Victory", "승리", "Victoria", "Vitória", "فوز", "Zafer", "勝利"}},
    {TEXT_DEFEAT, {"Defeat", "패배", "Derrota", "Derrota", "هزيمة", "Yenilgi", "落敗"}},
    {TEXT_TIE, {"Tie", "무승부", "Empate", "Empate", "تعادل", "Berabere", "平手"}},
    {TEXT_START, {"Start", "시작", "Jugar", "Jogar", "ابدأ", "Başla", "開始"}},
    {TEXT_PARTS_SHOULDER, {"Shoulder", "견갑", "Hombrera", "Ombreira", "الكتف", "Omuzluk", "護肩"}},
    {TEXT_PARTS_HELM, {"Helm", "투구", "Yelmo", "Elmo", "الخوذة", "Miğfer", "頭盔"}},
    {TEXT_PARTS_FOREARM, {"Forearm", "완갑", "Brazal", "Braçal", "الساعد", "Kolçak", "護臂"}},
    {TEXT_PARTS_ARMOR, {"Armor", "갑옷", "Coraza", "Couraça", "الدرع", "Zırh", "盔甲"}},
    {TEXT_PARTS_DAGGER, {"Dagger", "단검", "Daga", "Adaga", "الخنجر", "Hançer", "匕首"}},
    {TEXT_PARTS_SWORD, {"Sword", "장검", "Espada", "Espada", "السيف", "Kılıç", "長劍"}},
    {TEXT_TIME, {"TIME", "TIME", "Tiempo", "Tempo", "الوقت", "Saat", "時間"}},
    {TEXT_CONFIRM, {"Confirm", "확인", "Aceptar", "OK", "تأكيد", "Tamam", "確認"}},
    {TEXT_CLOSE, {"Close", "닫기", "Cerrar", "Fechar", "إغلاق", "Kapat", "關閉"}},
    {TEXT_YES, {"Yes", "예", "Sí", "Sim", "نعم", "Evet", "是"}},
    {TEXT_NO, {"No", "아니요", "No", "Não", "لا", "Hayır", "否"}},
    {TEXT_POISONED, {"Poisoned", "중독", "Envenenado", "Envenenado", "مسموم", "Zehirli", "中毒"}},
    {TEXT_RESTING, {"Resting", "휴식 중", "Descanso", "Descanso", "استراحة", "Molada", "休息中"}},
    {TEXT_DETOXIFY, {"Detoxify", "해독", "Curar", "Curar", "إزالة السم", "Zehri gider", "解毒"}},
    {TEXT_RECOVER, {"Recover", "회복", "Recuperar", "Recuperar", "تعافٍ", "İyileş", "恢復"}},
    {TEXT_REST_OFFER,
     {"Would you have break time?", "휴식을 건너뛸까요?", "¿Quieres saltarte el descanso?", "Quer pular o descanso?",
      "هل تريد إنهاء الاستراحة؟", "Molayı bitirmek ister misin?", "要跳過休息嗎？"}},
    {TEXT_POISON_OFFER,
     {"Watch Ad, detoxify at once.", "광고를 보면 즉시 해독됩니다.", "Mira un vídeo y cúrate al instante.",
      "Veja um vídeo para se curar na hora.", "Watch Ad, detoxify at once.", "Watch Ad, detoxify at once.",
      "觀看廣告，立即解毒。"}},
    {TEXT_COMBO_CLASS,
     {"Combo Class", "콤보 등급", "Clase de combo", "Classe de combo", "فئة الكومبو", "Kombo sınıfı", "連擊階級"}},
    {TEXT_CREATURE, {"Creature", "크리처", "Criatura", "Criatura", "المخلوق", "Yaratık", "生物"}},
    {TEXT_BOSS_OFFER,
     {"Want to change Boss?", "보스를 변경할까요?", "¿Quieres cambiar de jefe?", "Quer trocar de chefe?",
      "هل تريد تغيير الزعيم؟", "Canavar değişsin mi?", "要更換首領嗎？"}},
    {TEXT_BEST_RECORD, {"Best Record", "최고 기록", "Récord", "Recorde", "أفضل رقم", "Rekor", "最佳紀錄"}},
    {TEXT_ABILITY_PLAY_TIME, {"Play time", "전투 시간", "Duración", "Duração", "وقت اللعب", "Savaş süresi", "戰鬥時間"}},
    {TEXT_ABILITY_HIT_RECOVERY,
     {"Hit recovery", "피격 회복", "Reacción", "Reação", "التعافي", "Toparlanma", "受擊恢復"}},
    {TEXT_ABILITY_CRITICAL,
     {"Critical Rate", "치명타 확률", "Prob. crítica", "Taxa crítica", "ضربة حرجة", "Kritik oranı", "暴擊率"}},
    {TEXT_ABILITY_STAMINA, {"Stamina", "스태미나", "Energía", "Energia", "الطاقة", "Enerji", "體力"}},
    {TEXT_ABILITY_SUB_RATE,
     {"Sub attack rate", "보조 공격 확률", "Prob. de apoyo", "Taxa de apoio", "نسبة الدعم", "Destek oranı",
      "支援攻擊率"}},
    {TEXT_ABILITY_SUB_POWER,
     {"Sub power", "보조 공격력", "Daño apoyo", "Dano de apoio", "قوة الدعم", "Destek gücü", "支援攻擊力"}},
    {TEXT_ABILITY_POWER, {"Power", "전투력", "Poder", "Poder", "القوة", "Güç", "戰鬥力"}},
    {TEXT_NEW_OPTION,
     {"New option", "새 옵션", "Nuevo atributo", "Novo atributo", "قدرة جديدة", "Yeni özellik", "新屬性"}},
    {TEXT_OPTION_OFFER,
     {"Want to change option?", "옵션을 변경할까요?", "¿Cambiar el atributo?", "Trocar o atributo?",
      "هل تريد تغيير القدرة؟", "Özellik değişsin mi?", "要更換屬性嗎？"}},
    {TEXT_NEW, {"New", "신규", "Nuevo", "Novo", "جديد", "Yeni", "新"}},
    {TEXT_TYPE, {"Type", "종류", "Tipo", "Tipo", "النوع", "Tür", "類型"}},
    {TEXT_HUNTED, {"Hunted", "처치 완료", "Cazado", "Abatido", "تم صيده", "Avlandı", "已討伐"}},
    {TEXT_PARTS_LOCKED,
     {"Available after evolving creature 3 times", "크리처 3회 진화 후 이용 가능",
      "Disponible tras evolucionar 3 veces", "Disponível após evoluir a criatura 3 vezes", "يتاح بعد 3 تحولات للمخلوق",
      "Yaratık 3 kez evrim geçirince açılır", "生物進化3次後開放"}},
    {TEXT_ADS, {"ADs", "광고 보기", "Ver vídeo", "Ver vídeo", "إعلان", "Video izle", "廣告"}},
    {TEXT_NO_ADS, {"No ADs", "광고 없음", "Sin vídeo", "Sem vídeo", "لا إعلان", "Video yok", "沒有廣告"}},
    {TEXT_SHOP_OFFER,
     {"Double bonus time!", "보너스 2배 타임!", "¡Hora de ganar el doble!", "Hora do bônus em dobro!",
      "وقت المكافأة المضاعفة!", "Çifte bonus zamanı!", "雙倍獎勵時間！"}},
    {TEXT_TUTO_ATTACK,
     {"The signal to attack", "공격 신호", "Señales de ataque", "Sinais de ataque", "إشارات الهجوم",
      "Saldırı işaretleri", "要攻擊的訊號"}},
    {TEXT_TUTO_AVOID,
     {"The signal to avoid", "피해야 할 신호", "Señales que evitar", "Sinais a evitar", "إشارات يجب تجنبها",
      "Kaçınılacak işaretler", "要避開的訊號"}},
    {TEXT_TUTO_TOUCH, {"Touch button", "버튼 터치", "Toca aquí", "Toque aqui", "المس الزر", "Tuşa dokun", "點擊按鈕"}},
    {TEXT_TUTO_ABILITIES,
     {"Description of ability", "능력 설명", "Guía de atributos", "Guia de atributos", "وصف القدرات",
      "Özellik açıklamaları", "能力說明"}},
    {TEXT_HELP_PLAY_TIME,
     {"increase play time of battle", "전투 시간이 늘어납니다", "alarga el tiempo de batalla",
      "aumenta o tempo de batalha", "يزيد مدة المعركة", "savaş süresini uzatır", "增加戰鬥時間"}},
    {TEXT_HELP_HIT_RECOVERY,
     {"decreases delay time", "경직 시간이 줄어듭니다", "acorta el aturdimiento", "reduz o atordoamento",
      "يقلل مدة التوقف", "sersemleme süresini kısaltır", "縮短僵直時間"}},
    {TEXT_HELP_CRITICAL,
     {"increase signal of dobule damage", "2배 피해 신호가 늘어납니다", "más señales de daño doble",
      "mais sinais de dano duplo", "يزيد إشارات الضرر المضاعف", "çift hasar işaretlerini artırır",
      "增加雙倍傷害的訊號"}},
    {TEXT_HELP_STAMINA,
     {"increases Max of stamina", "최대 스태미나가 늘어납니다", "aumenta la energía máxima", "aumenta a energia máxima",
      "يزيد الحد الأقصى للطاقة", "azami enerjiyi artırır", "提升體力上限"}},
    {TEXT_HELP_SUB_RATE,
     {"increase rate of Master's attack", "마스터의 공격 확률이 오릅니다", "el Maestro ataca más a menudo",
      "o Mestre ataca mais vezes", "يزيد نسبة هجوم السيد", "Usta daha sık saldırır", "提升主人的攻擊機率"}},
    {TEXT_HELP_SUB_POWER,
     {"Master's power", "마스터의 공격력이 오릅니다", "aumenta el poder del Maestro", "aumenta o poder do Mestre",
      "يزيد قوة السيد", "Ustanın gücünü artırır", "提升主人的攻擊力"}},
    {TEXT_RESET_QUESTION,
     {"Unable to restore. Reset data?", "복구할 수 없습니다. 초기화할까요?", "No se puede deshacer. ¿Borrar los datos?",
      "Não dá para desfazer. Apagar os dados?", "مسح البيانات نهائيًا؟", "Geri alınamaz. Veriler silinsin mi?",
      "資料無法復原，要重置嗎？"}},
    {TEXT_ACCURACY, {"Accuracy", "정확도", "Precisión", "Precisão", "الدقة", "İsabet", "命中率"}},
    {TEXT_ATK_COUNT, {"Atk count", "공격 횟수", "Golpes", "Golpes", "الضربات", "Vuruş sayısı", "攻擊次數"}},
    {TEXT_EXIT_QUESTION,
     {"Do you want to exit?", "게임을 종료할까요?", "¿Quieres salir?", "Quer sair?", "هل تريد الخروج؟",
      "Çıkmak istiyor musun?", "要離開遊戲嗎？"}},
    {TEXT_CAUTION_1,
     {"Caution! Deleting", "주의! 앱을 삭제하면", "¡Atención! Al borrar", "Atenção! Excluir", "تنبيه! حذف",
      "Dikkat! Uygulamayı", "注意！"}},
    {TEXT_CAUTION_2,
     {"this app will clear", "저장된 데이터가", "esta app perderás", "este app apaga", "هذا التطبيق يمسح",
      "silersen tüm kayıtlı", "刪除本應用程式將會清除"}},
    {TEXT_CAUTION_3,
     {"all saved data.", "모두 사라집니다.", "todos tus datos.", "todos os dados salvos.", "كل البيانات المحفوظة.",
      "veriler kaybolur.", "所有存檔資料。"}},
    {TEXT_NO_GEMS,
     {"Not enough gems", "보석이 부족합니다", "No tienes suficientes gemas", "Gemas insuficientes", "الجواهر غير كافية",
      "Yeterli mücevher yok", "寶石不足"}},
    {TEXT_SHARE, {"Share", "공유", "Compartir", "Compartilhar", "مشاركة", "Paylaş", "分享"}},
    {TEXT_FINISH_QUESTION,
     {"Finish the battle?", "전투를 끝낼까요?", "¿Terminar la batalla?", "Encerrar a batalha?",
      "هل تريد إنهاء المعركة؟", "Savaş bitirilsin mi?", "要結束戰鬥嗎？"}},
    {TEXT_SOUND_PUNCH, {"Punch", "펀치", "Puñetazo", "Soco", "لكمة", "Yumruk", "拳擊"}},
    {TEXT_SOUND_PIANO, {"Piano", "피아노", "Piano", "Piano", "بيانو", "Piyano", "鋼琴"}},
    {TEXT_SOUND_DRUM, {"Drum", "드럼", "Tambor", "Tambor", "طبل", "Davul", "鼓"}},
    {TEXT_SOUND_GUN, {"Gun", "총", "Pistola", "Pistola", "مسدس", "Silah", "槍"}},
    {TEXT_SOUND_SWING, {"Swing", "스윙", "Silbido", "Zunido", "أرجحة", "Savurma", "揮擊"}},
    {TEXT_SOUND_SWORD, {"Sword", "검", "Espada", "Espada", "سيف", "Kılıç", "劍"}},
    {TEXT_MODE, {"mode", "모드", "modo", "modo", "وضع", "mod", "模式"}},
    {TEXT_HARD, {"Hard", "어려움", "Difícil", "Difícil", "صعب", "Zor", "困難"}},
    {TEXT_INPUT, {"Input", "입력", "Guardar", "Salvar", "إدخال", "Kaydet", "輸入"}},
    {TEXT_NICKNAME_PROMPT,
     {"Please put nickname", "닉네임을 입력하세요", "Escribe un apodo", "Digite um apelido", "أدخل اسمًا مستعارًا",
      "Bir takma ad gir", "請輸入暱稱"}},
    {TEXT_NICKNAME_LIMIT,
     {"Max. 8 letters", "최대 8자", "Máx. 8 letras", "Máx. 8 letras", "8 أحرف كحد أقصى", "En çok 8 harf", "最多8個字"}},
    {TEXT_NICKNAME_TOO_LONG,
     {"It is too long", "너무 깁니다", "Es muy largo", "Muito longo", "طويل جدًا", "Çok uzun", "太長了"}},
    {TEXT_HALLOWEEN,
     {"2016 Halloween", "2016 Halloween", "2016 Halloween", "2016 Halloween", "2016 Halloween", "2016 Halloween",
      "2016 Halloween"}},
    {TEXT_GEMS, {"Gems", "보석", "gemas", "gemas", "جوهرة", "mücevher", "寶石"}},
};
// clang-format on

} // namespace

// Can be called at the start and again for each change of language, since fill() replaces
// everything an earlier call has set. The number is used in two ways: it is stored as it was
// given, but it goes through languageOrEnglish() before it selects a setter. Code that uses
// m_nLanguageType as an index therefore has to do the same conversion, or the stored number and
// the language on the screen may differ.
void TextDataClass::init(int language)
{
    using Fill = void (TextDataClass::*)();
    // The position is the language number, so the entries must follow the order of the LANG_
    // constants, which is also the column order of the caption table. A new language needs a
    // constant, a setter with its fonts, an entry here and a text in each row. The names in the
    // game tables need a call in translated() as well. If the entry were forgotten, the array
    // would end in a null member pointer, and calling that is undefined behaviour.
    constexpr Fill fills[LANG_COUNT] = {
        &TextDataClass::setTypeEng, &TextDataClass::setTypeKor, &TextDataClass::setTypeSpn, &TextDataClass::setTypePrt,
        &TextDataClass::setTypeAra, &TextDataClass::setTypeTur, &TextDataClass::setTypeTai,
    };
    // Neither the setters nor fill() read this field. They get the language from the constant that
    // the chosen setter passes on.
    m_nLanguageType = language;
    (this->*fills[languageOrEnglish(language)])();
}

// This setter and its siblings change texts and fonts but leave m_nLanguageType alone. Switch
// languages through init(), which keeps the three in step.
void TextDataClass::setTypeEng()
{
    fill(LANG_ENG, FONT_AVANT_GARDE_BOOK, FONT_AVANT_GARDE_BOLD);
}

void TextDataClass::setTypeKor()
{
    // One font serves both weights, so Korean captions look the same in normal and bold. Both
    // arguments are still needed, because fill() sets both font fields and a missing one would
    // have no sensible default.
    fill(LANG_KOR, FONT_KOPUB_DOTUM_BOLD, FONT_KOPUB_DOTUM_BOLD);
}

void TextDataClass::setTypeSpn()
{
    // Shares the fonts of English. The Spanish texts add letters and signs such as ñ, É, ¿ and ¡,
    // so a replacement for either font needs those too.
    fill(LANG_SPN, FONT_AVANT_GARDE_BOOK, FONT_AVANT_GARDE_BOLD);
}

void TextDataClass::setTypePrt()
{
    // Also on the English fonts, which here have to supply ã, õ, ç and the accented vowels, as in
    // Opções and Não.
    fill(LANG_PRT, FONT_AVANT_GARDE_BOOK, FONT_AVANT_GARDE_BOLD);
}

// The Arabic column is copied byte for byte as it stands in the table. Joining the letters and
// laying them out from right to left is left to whatever draws the text, and the left-to-right
// marks in the rate captions are passed on along with the rest.
void TextDataClass::setTypeAra()
{
    fill(LANG_ARA, FONT_TAHOMA, FONT_TAHOMA_BOLD);
}

void TextDataClass::setTypeTur()
{
    // Turkish does not use the fonts of the other Latin languages. Its texts contain ğ, ş, ı and
    // İ, which lie outside the Western European Latin-1 set, so check for them before changing a
    // font here.
    fill(LANG_TUR, FONT_ANDIKA_REGULAR, FONT_ANDIKA_BOLD);
}

// Loads the Traditional Chinese column, the last one in each row.
void TextDataClass::setTypeTai()
{
    // As with Korean, a single font stands for both weights.
    fill(LANG_TAI, FONT_TRADITIONAL_CHINESE, FONT_TRADITIONAL_CHINESE);
}

// The common end of all setters. The language is used as a column number without a check, so it
// has to be one of the LANG_ constants below LANG_COUNT. Fonts and texts are set in the same call,
// so that captions are not paired with the font of another language, which may lack their letters.
void TextDataClass::fill(int language, int font, int fontBold)
{
    m_nFont = font;
    m_nFontBold = fontBold;
    // Has to come before the loop, which would otherwise have its work wiped out. It is what makes
    // slots without a row read as empty texts instead of leftover bytes. The size is right because
    // m_sText is an array inside the object; if it became a pointer, sizeof would give the size of
    // the pointer and most of the text would stay uncleared.
    std::memset(m_sText, 0, sizeof m_sText);
    // Each copy moves a full TEXT_SIZE bytes, including the closing zero and the zero padding
    // behind it. With LANG_KOR, the row of TEXT_YES puts the three bytes of its one syllable into
    // the slot, followed by zeros to the end. A short text thus leaves no tail of a longer one,
    // and no length has to be measured.
    for (const TextRow& row : textTable)
        std::memcpy(m_sText[row.slot], row.text[language], TEXT_SIZE);
}
