"""The names of the equipment content in the 14 languages: slot kinds, sets, item nouns, the
plain (set-less) item tiers, jewel stones and cuts, and how an item or jewel name is put together
from them in each language.

Item names are "<set> <noun>" in English ("Emberguard Helm"); other languages use their own
word order: a genitive in Russian, Ukrainian and Polish ("Шлем Угольной стражи"), a preposition
in the Romance languages ("Yelmo de Guardia de Brasas"), a compound in German
("Glutwacht-Helm"), a construct in Turkish and Arabic. Jewel names work the same way from a
stone and a cut ("Ember Shard", "Осколок жара", "Glutsplitter").
"""

from languages import texts

# Section 7: one line per slot kind, line = EnumItemType.
ITEM_TYPES = [
    texts(en="Helmet", ru="Шлем", es="Casco", it="Elmo", de="Helm", vi="Mũ giáp", pt="Elmo",
          fr="Casque", uk="Шолом", zh_Hant="頭盔", zh_Hans="头盔", tr="Miğfer", ar="خوذة",
          pl="Hełm"),
    texts(en="Armour", ru="Доспех", es="Armadura", it="Armatura", de="Rüstung", vi="Áo giáp",
          pt="Armadura", fr="Armure", uk="Обладунок", zh_Hant="盔甲", zh_Hans="盔甲", tr="Zırh",
          ar="درع", pl="Zbroja"),
    texts(en="Legs", ru="Поножи", es="Piernas", it="Gambe", de="Beine", vi="Giáp chân",
          pt="Pernas", fr="Jambes", uk="Поножі", zh_Hant="腿甲", zh_Hans="腿甲", tr="Bacaklar",
          ar="واقي الساقين", pl="Nogi"),
    texts(en="Main hand", ru="Основная рука", es="Mano principal", it="Mano principale",
          de="Haupthand", vi="Tay chính", pt="Mão principal", fr="Main principale",
          uk="Основна рука", zh_Hant="主手", zh_Hans="主手", tr="Ana el", ar="اليد الرئيسية",
          pl="Główna ręka"),
    texts(en="Off hand", ru="Вторая рука", es="Mano secundaria", it="Mano secondaria",
          de="Nebenhand", vi="Tay phụ", pt="Mão secundária", fr="Main secondaire",
          uk="Друга рука", zh_Hant="副手", zh_Hans="副手", tr="Yan el", ar="اليد الثانوية",
          pl="Druga ręka"),
    texts(en="Accessory", ru="Аксессуар", es="Accesorio", it="Accessorio", de="Schmuck",
          vi="Phụ kiện", pt="Acessório", fr="Accessoire", uk="Аксесуар", zh_Hant="飾品",
          zh_Hans="饰品", tr="Aksesuar", ar="حلية", pl="Akcesorium"),
]

# Languages that put a set or tier into an item name in the genitive, so their entries below
# carry that form as well.
GENITIVE_LANGUAGES = ("ru", "uk", "pl")


def named(gen, **by_language):
    """A set or tier name: its display form in every language plus the genitive forms of
    GENITIVE_LANGUAGES, given as a dict {"ru": ..., "uk": ..., "pl": ...}."""
    if set(gen) != set(GENITIVE_LANGUAGES):
        raise ValueError(f"named: genitive forms {sorted(gen)} for {by_language.get('en')}")
    return {"name": texts(**by_language), "gen": dict(gen)}


# Section 8: line = EnumItemSet. Line 0 is the "no set" caption; it never names an item.
NO_SET = texts(en="No set", ru="Без комплекта", es="Sin conjunto", it="Nessun set",
               de="Kein Set", vi="Không có bộ", pt="Sem conjunto", fr="Aucun ensemble",
               uk="Без комплекту", zh_Hant="無套裝", zh_Hans="无套装", tr="Set yok",
               ar="بلا طقم", pl="Bez zestawu")

SETS = {
    "SUNFORGE": named(
        {"ru": "Солнечной кузни", "uk": "Сонячної кузні", "pl": "Słonecznej Kuźni"},
        en="Sunforge", ru="Солнечная кузня", es="Forja Solar", it="Fucina Solare",
        de="Sonnenschmiede", vi="Lò Rèn Mặt Trời", pt="Forja Solar", fr="Forge solaire",
        uk="Сонячна кузня", zh_Hant="日鑄", zh_Hans="日铸", tr="Güneş Ocağı",
        ar="مصهر الشمس", pl="Słoneczna Kuźnia"),
    "STARCROWN": named(
        {"ru": "Звёздного венца", "uk": "Зоряного вінця", "pl": "Gwiezdnej Korony"},
        en="Starcrown", ru="Звёздный венец", es="Corona Estelar", it="Corona Stellare",
        de="Sternenkrone", vi="Vương Miện Sao", pt="Coroa Estelar", fr="Couronne stellaire",
        uk="Зоряний вінець", zh_Hant="星冕", zh_Hans="星冕", tr="Yıldız Tacı",
        ar="تاج النجوم", pl="Gwiezdna Korona"),
    "EMBERGUARD": named(
        {"ru": "Угольной стражи", "uk": "Жарової варти", "pl": "Żarowej Straży"},
        en="Emberguard", ru="Угольная стража", es="Guardia de Brasas", it="Guardia di Brace",
        de="Glutwacht", vi="Hộ Vệ Than Hồng", pt="Guarda das Brasas", fr="Garde des Braises",
        uk="Жарова варта", zh_Hant="燼衛", zh_Hans="烬卫", tr="Kor Muhafızı", ar="حرس الجمر",
        pl="Żarowa Straż"),
    "FROSTWARDEN": named(
        {"ru": "Ледяного дозора", "uk": "Крижаного дозору", "pl": "Mroźnej Warty"},
        en="Frostwarden", ru="Ледяной дозор", es="Vigía de Escarcha", it="Sentinella del Gelo",
        de="Frostwächter", vi="Lính Canh Băng Giá", pt="Vigia da Geada",
        fr="Sentinelle du Givre", uk="Крижаний дозор", zh_Hant="霜哨", zh_Hans="霜哨",
        tr="Ayaz Nöbetçisi", ar="رقيب الصقيع", pl="Mroźna Warta"),
    "STORMRIDER": named(
        {"ru": "Всадника бури", "uk": "Вершника бурі", "pl": "Jeźdźca Burzy"},
        en="Stormrider", ru="Всадник бури", es="Jinete de la Tormenta",
        it="Cavaliere della Tempesta", de="Sturmreiter", vi="Kỵ Sĩ Bão Tố",
        pt="Cavaleiro da Tempestade", fr="Cavalier de l’Orage", uk="Вершник бурі",
        zh_Hant="風暴騎士", zh_Hans="风暴骑士", tr="Fırtına Süvarisi", ar="فارس العاصفة",
        pl="Jeździec Burzy"),
    "IRONROOT": named(
        {"ru": "Железного корня", "uk": "Залізного кореня", "pl": "Żelaznego Korzenia"},
        en="Ironroot", ru="Железный корень", es="Raíz de Hierro", it="Radice di Ferro",
        de="Eisenwurz", vi="Rễ Sắt", pt="Raiz de Ferro", fr="Racine de fer",
        uk="Залізний корінь", zh_Hant="鐵根", zh_Hans="铁根", tr="Demir Kök",
        ar="جذر الحديد", pl="Żelazny Korzeń"),
    "DUSKBLADE": named(
        {"ru": "Клинка сумерек", "uk": "Клинка сутінків", "pl": "Ostrza Zmierzchu"},
        en="Duskblade", ru="Клинок сумерек", es="Hoja del Ocaso", it="Lama del Crepuscolo",
        de="Dämmerklinge", vi="Lưỡi Kiếm Hoàng Hôn", pt="Lâmina do Crepúsculo",
        fr="Lame du Crépuscule", uk="Клинок сутінків", zh_Hant="暮刃", zh_Hans="暮刃",
        tr="Alacakaranlık Kılıcı", ar="نصل الغسق", pl="Ostrze Zmierzchu"),
    "THORNWALL": named(
        {"ru": "Терновой стены", "uk": "Тернової стіни", "pl": "Cierniowego Muru"},
        en="Thornwall", ru="Терновая стена", es="Muro de Espinas", it="Muro di Spine",
        de="Dornenwall", vi="Tường Gai", pt="Muralha de Espinhos", fr="Mur d’épines",
        uk="Тернова стіна", zh_Hant="荊牆", zh_Hans="荆墙", tr="Diken Duvarı",
        ar="سور الأشواك", pl="Cierniowy Mur"),
    "TIDEKEEPER": named(
        {"ru": "Хранителя прилива", "uk": "Охоронця припливу", "pl": "Strażnika Przypływu"},
        en="Tidekeeper", ru="Хранитель прилива", es="Guardián de la Marea",
        it="Custode della Marea", de="Gezeitenhüter", vi="Người Giữ Thủy Triều",
        pt="Guardião da Maré", fr="Gardien des Marées", uk="Охоронець припливу",
        zh_Hant="守潮者", zh_Hans="守潮者", tr="Gelgit Bekçisi", ar="حارس المد",
        pl="Strażnik Przypływu"),
    "ASHWOLF": named(
        {"ru": "Пепельного волка", "uk": "Попелястого вовка", "pl": "Popielnego Wilka"},
        en="Ashwolf", ru="Пепельный волк", es="Lobo de Ceniza", it="Lupo di Cenere",
        de="Aschewolf", vi="Sói Tro", pt="Lobo de Cinzas", fr="Loup de cendre",
        uk="Попелястий вовк", zh_Hant="灰燼狼", zh_Hans="灰烬狼", tr="Kül Kurdu",
        ar="ذئب الرماد", pl="Popielny Wilk"),
    "GOLDMANE": named(
        {"ru": "Золотой гривы", "uk": "Золотої гриви", "pl": "Złotej Grzywy"},
        en="Goldmane", ru="Золотая грива", es="Melena Dorada", it="Criniera d’Oro",
        de="Goldmähne", vi="Bờm Vàng", pt="Juba Dourada", fr="Crinière d’or",
        uk="Золота грива", zh_Hant="金鬃", zh_Hans="金鬃", tr="Altın Yele",
        ar="اللبدة الذهبية", pl="Złota Grzywa"),
    "RAVENMARK": named(
        {"ru": "Знака ворона", "uk": "Знака ворона", "pl": "Znaku Kruka"},
        en="Ravenmark", ru="Знак ворона", es="Marca del Cuervo", it="Marchio del Corvo",
        de="Rabenmal", vi="Dấu Quạ", pt="Marca do Corvo", fr="Marque du Corbeau",
        uk="Знак ворона", zh_Hant="鴉印", zh_Hans="鸦印", tr="Kuzgun İşareti",
        ar="علامة الغراب", pl="Znak Kruka"),
    "STONEHEART": named(
        {"ru": "Каменного сердца", "uk": "Кам’яного серця", "pl": "Kamiennego Serca"},
        en="Stoneheart", ru="Каменное сердце", es="Corazón de Piedra", it="Cuore di Pietra",
        de="Steinherz", vi="Tim Đá", pt="Coração de Pedra", fr="Cœur de pierre",
        uk="Кам’яне серце", zh_Hant="石心", zh_Hans="石心", tr="Taş Yürek",
        ar="قلب الحجر", pl="Kamienne Serce"),
    "MOONVEIL": named(
        {"ru": "Лунной вуали", "uk": "Місячної вуалі", "pl": "Księżycowego Welonu"},
        en="Moonveil", ru="Лунная вуаль", es="Velo Lunar", it="Velo Lunare",
        de="Mondschleier", vi="Mạng Che Trăng", pt="Véu Lunar", fr="Voile lunaire",
        uk="Місячна вуаль", zh_Hant="月紗", zh_Hans="月纱", tr="Ay Peçesi",
        ar="حجاب القمر", pl="Księżycowy Welon"),
    "BLOODOATH": named(
        {"ru": "Клятвы крови", "uk": "Клятви крові", "pl": "Przysięgi Krwi"},
        en="Bloodoath", ru="Клятва крови", es="Juramento de Sangre", it="Giuramento di Sangue",
        de="Blutschwur", vi="Lời Thề Máu", pt="Juramento de Sangue", fr="Serment du sang",
        uk="Клятва крові", zh_Hant="血誓", zh_Hans="血誓", tr="Kan Yemini", ar="قسم الدم",
        pl="Przysięga Krwi"),
    "WINDSTEP": named(
        {"ru": "Шага ветра", "uk": "Кроку вітру", "pl": "Kroku Wiatru"},
        en="Windstep", ru="Шаг ветра", es="Paso del Viento", it="Passo del Vento",
        de="Windschritt", vi="Bước Gió", pt="Passo do Vento", fr="Pas du vent",
        uk="Крок вітру", zh_Hant="風步", zh_Hans="风步", tr="Rüzgâr Adımı",
        ar="خطوة الريح", pl="Krok Wiatru"),
    "WILDWOOD": named(
        {"ru": "Дикого леса", "uk": "Дикого лісу", "pl": "Dzikiej Puszczy"},
        en="Wildwood", ru="Дикий лес", es="Bosque Salvaje", it="Bosco Selvaggio",
        de="Wildwald", vi="Rừng Hoang", pt="Floresta Selvagem", fr="Bois sauvage",
        uk="Дикий ліс", zh_Hant="野林", zh_Hans="野林", tr="Yaban Ormanı",
        ar="الغابة البرية", pl="Dzika Puszcza"),
    "DUNEWALKER": named(
        {"ru": "Бродяги дюн", "uk": "Блукача дюн", "pl": "Wędrowca Wydm"},
        en="Dunewalker", ru="Бродяга дюн", es="Caminante de las Dunas",
        it="Viandante delle Dune", de="Dünenläufer", vi="Bộ Hành Cồn Cát",
        pt="Andarilho das Dunas", fr="Arpenteur des dunes", uk="Блукач дюн",
        zh_Hant="沙丘行者", zh_Hans="沙丘行者", tr="Kum Gezgini", ar="جوال الكثبان",
        pl="Wędrowiec Wydm"),
    "SKYWATCH": named(
        {"ru": "Небесного дозора", "uk": "Небесної варти", "pl": "Niebiańskiej Straży"},
        en="Skywatch", ru="Небесный дозор", es="Atalaya Celeste", it="Vedetta Celeste",
        de="Himmelswacht", vi="Tháp Canh Trời", pt="Atalaia Celeste", fr="Guet céleste",
        uk="Небесна варта", zh_Hant="天望", zh_Hans="天望", tr="Gök Gözcüsü",
        ar="رقيب السماء", pl="Niebiańska Straż"),
    "BLACKANVIL": named(
        {"ru": "Чёрной наковальни", "uk": "Чорного ковадла", "pl": "Czarnego Kowadła"},
        en="Blackanvil", ru="Чёрная наковальня", es="Yunque Negro", it="Incudine Nera",
        de="Schwarzamboss", vi="Đe Đen", pt="Bigorna Negra", fr="Enclume noire",
        uk="Чорне ковадло", zh_Hant="黑砧", zh_Hans="黑砧", tr="Kara Örs",
        ar="السندان الأسود", pl="Czarne Kowadło"),
    "SERPENTFANG": named(
        {"ru": "Змеиного клыка", "uk": "Зміїного ікла", "pl": "Wężowego Kła"},
        en="Serpentfang", ru="Змеиный клык", es="Colmillo de Sierpe", it="Zanna del Serpente",
        de="Schlangenzahn", vi="Nanh Rắn", pt="Presa da Serpente", fr="Croc du serpent",
        uk="Зміїне ікло", zh_Hant="蛇牙", zh_Hans="蛇牙", tr="Yılan Dişi",
        ar="ناب الأفعى", pl="Wężowy Kieł"),
    "DAWNBRINGER": named(
        {"ru": "Вестника зари", "uk": "Вісника світанку", "pl": "Zwiastuna Świtu"},
        en="Dawnbringer", ru="Вестник зари", es="Heraldo del Alba", it="Araldo dell’Alba",
        de="Morgenbote", vi="Sứ Giả Bình Minh", pt="Arauto da Aurora", fr="Héraut de l’aube",
        uk="Вісник світанку", zh_Hant="曙光使者", zh_Hans="曙光使者", tr="Şafak Habercisi",
        ar="بشير الفجر", pl="Zwiastun Świtu"),
    "SHADOWFEN": named(
        {"ru": "Теневой топи", "uk": "Тіньової трясовини", "pl": "Cienistego Moczaru"},
        en="Shadowfen", ru="Теневая топь", es="Ciénaga Sombría", it="Palude d’Ombra",
        de="Schattenmoor", vi="Đầm Lầy Bóng Tối", pt="Pântano Sombrio",
        fr="Marais des ombres", uk="Тіньова трясовина", zh_Hant="影沼", zh_Hans="影沼",
        tr="Gölge Bataklığı", ar="مستنقع الظلال", pl="Cienisty Moczar"),
    "DRAGONSCALE": named(
        {"ru": "Драконьей чешуи", "uk": "Драконячої луски", "pl": "Smoczej Łuski"},
        en="Dragonscale", ru="Драконья чешуя", es="Escama de Dragón", it="Scaglia di Drago",
        de="Drachenschuppe", vi="Vảy Rồng", pt="Escama de Dragão", fr="Écaille de dragon",
        uk="Драконяча луска", zh_Hant="龍鱗", zh_Hans="龙鳞", tr="Ejder Pulu",
        ar="حراشف التنين", pl="Smocza Łuska"),
    "THUNDERHOOF": named(
        {"ru": "Громового копыта", "uk": "Громового копита", "pl": "Gromowego Kopyta"},
        en="Thunderhoof", ru="Громовое копыто", es="Pezuña de Trueno", it="Zoccolo di Tuono",
        de="Donnerhuf", vi="Vó Sấm", pt="Casco de Trovão", fr="Sabot de tonnerre",
        uk="Громове копито", zh_Hant="雷蹄", zh_Hans="雷蹄", tr="Yıldırım Toynağı",
        ar="حافر الرعد", pl="Gromowe Kopyto"),
    "GLASSWING": named(
        {"ru": "Стеклянного крыла", "uk": "Скляного крила", "pl": "Szklanego Skrzydła"},
        en="Glasswing", ru="Стеклянное крыло", es="Ala de Cristal", it="Ala di Cristallo",
        de="Glasflügel", vi="Cánh Pha Lê", pt="Asa de Cristal", fr="Aile de verre",
        uk="Скляне крило", zh_Hant="琉璃翼", zh_Hans="琉璃翼", tr="Cam Kanat",
        ar="جناح الزجاج", pl="Szklane Skrzydło"),
    "HEARTHFLAME": named(
        {"ru": "Пламени очага", "uk": "Полум’я вогнища", "pl": "Płomienia Ogniska"},
        en="Hearthflame", ru="Пламя очага", es="Llama del Hogar", it="Fiamma del Focolare",
        de="Herdflamme", vi="Lửa Lò Sưởi", pt="Chama do Lar", fr="Flamme du foyer",
        uk="Полум’я вогнища", zh_Hant="爐火", zh_Hans="炉火", tr="Ocak Alevi",
        ar="لهب الموقد", pl="Płomień Ogniska"),
    "PATHFINDER": named(
        {"ru": "Следопыта", "uk": "Слідопита", "pl": "Tropiciela"},
        en="Pathfinder", ru="Следопыт", es="Rastreador", it="Esploratore", de="Pfadfinder",
        vi="Người Dẫn Đường", pt="Desbravador", fr="Éclaireur", uk="Слідопит",
        zh_Hant="尋路者", zh_Hans="寻路者", tr="İzci", ar="مستكشف الدروب", pl="Tropiciel"),
}

# Plain items (set NONE) are named after who would wear them: "Recruit Helm".
TIERS = {
    "RECRUIT": named(
        {"ru": "новобранца", "uk": "новобранця", "pl": "rekruta"},
        en="Recruit", ru="новобранец", es="recluta", it="recluta", de="Rekruten", vi="Tân Binh",
        pt="recruta", fr="recrue", uk="новобранець", zh_Hant="新兵", zh_Hans="新兵",
        tr="Acemi", ar="المجند", pl="rekrut"),
    "MILITIA": named(
        {"ru": "ополченца", "uk": "ополченця", "pl": "ochotnika"},
        en="Militia", ru="ополченец", es="miliciano", it="miliziano", de="Miliz",
        vi="Dân Quân", pt="miliciano", fr="milicien", uk="ополченець", zh_Hant="民兵",
        zh_Hans="民兵", tr="Milis", ar="المتطوع", pl="ochotnik"),
    "WAYFARER": named(
        {"ru": "странника", "uk": "мандрівника", "pl": "podróżnika"},
        en="Wayfarer", ru="странник", es="viajero", it="viaggiatore", de="Wanderer",
        vi="Lữ Khách", pt="viajante", fr="voyageur", uk="мандрівник", zh_Hant="旅人",
        zh_Hans="旅人", tr="Yolcu", ar="الرحالة", pl="podróżnik"),
    "SENTRY": named(
        {"ru": "часового", "uk": "вартового", "pl": "wartownika"},
        en="Sentry", ru="часовой", es="centinela", it="sentinella", de="Wächter",
        vi="Lính Gác", pt="sentinela", fr="sentinelle", uk="вартовий", zh_Hant="哨兵",
        zh_Hans="哨兵", tr="Nöbetçi", ar="الحارس", pl="wartownik"),
    "VETERAN": named(
        {"ru": "ветерана", "uk": "ветерана", "pl": "weterana"},
        en="Veteran", ru="ветеран", es="veterano", it="veterano", de="Veteranen",
        vi="Cựu Binh", pt="veterano", fr="vétéran", uk="ветеран", zh_Hant="老兵",
        zh_Hans="老兵", tr="Emektar", ar="المخضرم", pl="weteran"),
    "CHAMPION": named(
        {"ru": "чемпиона", "uk": "чемпіона", "pl": "mistrza"},
        en="Champion", ru="чемпион", es="campeón", it="campione", de="Streiter",
        vi="Quán Quân", pt="campeão", fr="champion", uk="чемпіон", zh_Hant="勇者",
        zh_Hans="勇者", tr="Şampiyon", ar="البطل", pl="mistrz"),
}

# Item nouns by slot kind. Turkish nouns are in the form that follows a name ("Miğferi"), and
# Arabic nouns in the construct form; both only ever appear inside item names.
NOUNS = {
    "HELM": texts(en="Helm", ru="Шлем", es="Yelmo", it="Elmo", de="Helm", vi="Mũ", pt="Elmo",
                  fr="Casque", uk="Шолом", zh_Hant="頭盔", zh_Hans="头盔", tr="Miğferi",
                  ar="خوذة", pl="Hełm"),
    "HOOD": texts(en="Hood", ru="Капюшон", es="Capucha", it="Cappuccio", de="Kapuze",
                  vi="Mũ Trùm", pt="Capuz", fr="Capuche", uk="Каптур", zh_Hant="兜帽",
                  zh_Hans="兜帽", tr="Başlığı", ar="قلنسوة", pl="Kaptur"),
    "CIRCLET": texts(en="Circlet", ru="Обруч", es="Diadema", it="Diadema", de="Stirnreif",
                     vi="Vành Đầu", pt="Diadema", fr="Diadème", uk="Обруч", zh_Hant="頭環",
                     zh_Hans="头环", tr="Alın Bandı", ar="إكليل", pl="Diadem"),
    "CROWN": texts(en="Crown", ru="Корона", es="Corona", it="Corona", de="Krone",
                   vi="Vương Miện", pt="Coroa", fr="Couronne", uk="Корона", zh_Hant="王冠",
                   zh_Hans="王冠", tr="Tacı", ar="تاج", pl="Korona"),
    "CUIRASS": texts(en="Cuirass", ru="Кираса", es="Coraza", it="Corazza", de="Kürass",
                     vi="Giáp Ngực", pt="Couraça", fr="Cuirasse", uk="Кіраса", zh_Hant="胸甲",
                     zh_Hans="胸甲", tr="Göğüslüğü", ar="جوشن", pl="Kirys"),
    "MAIL": texts(en="Mail", ru="Кольчуга", es="Cota de malla", it="Cotta di maglia",
                  de="Kettenhemd", vi="Giáp Xích", pt="Cota de malha", fr="Cotte de mailles",
                  uk="Кольчуга", zh_Hant="鎖子甲", zh_Hans="锁子甲", tr="Zincir Zırhı",
                  ar="زردية", pl="Kolczuga"),
    "ROBE": texts(en="Robe", ru="Мантия", es="Túnica", it="Tunica", de="Robe", vi="Áo Choàng",
                  pt="Túnica", fr="Robe", uk="Мантія", zh_Hant="長袍", zh_Hans="长袍",
                  tr="Cüppesi", ar="رداء", pl="Szata"),
    "PLATE": texts(en="Plate", ru="Латы", es="Armadura de placas", it="Armatura a piastre",
                   de="Plattenpanzer", vi="Giáp Tấm", pt="Armadura de placas",
                   fr="Armure de plates", uk="Лати", zh_Hant="板甲", zh_Hans="板甲",
                   tr="Plaka Zırhı", ar="درع", pl="Zbroja płytowa"),
    "GREAVES": texts(en="Greaves", ru="Поножи", es="Grebas", it="Schinieri",
                     de="Beinschienen", vi="Giáp Ống Chân", pt="Grevas", fr="Jambières",
                     uk="Поножі", zh_Hant="護脛", zh_Hans="护胫", tr="Baldırlığı",
                     ar="واقي ساق", pl="Nagolenniki"),
    "BOOTS": texts(en="Boots", ru="Сапоги", es="Botas", it="Stivali", de="Stiefel",
                   vi="Giày", pt="Botas", fr="Bottes", uk="Чоботи", zh_Hant="戰靴",
                   zh_Hans="战靴", tr="Çizmeleri", ar="حذاء", pl="Buty"),
    "LEGGINGS": texts(en="Leggings", ru="Набедренники", es="Perneras", it="Gambali",
                      de="Beinlinge", vi="Quần Giáp", pt="Perneiras", fr="Cuissards",
                      uk="Набедреники", zh_Hant="腿鎧", zh_Hans="腿铠", tr="Bacaklığı",
                      ar="سروال", pl="Nabiodrniki"),
    "SANDALS": texts(en="Sandals", ru="Сандалии", es="Sandalias", it="Sandali",
                     de="Sandalen", vi="Dép Quai", pt="Sandálias", fr="Sandales",
                     uk="Сандалі", zh_Hant="涼鞋", zh_Hans="凉鞋", tr="Sandaletleri",
                     ar="صندل", pl="Sandały"),
    "SWORD": texts(en="Sword", ru="Меч", es="Espada", it="Spada", de="Schwert", vi="Kiếm",
                   pt="Espada", fr="Épée", uk="Меч", zh_Hant="劍", zh_Hans="剑", tr="Kılıcı",
                   ar="سيف", pl="Miecz"),
    "AXE": texts(en="Axe", ru="Топор", es="Hacha", it="Ascia", de="Axt", vi="Rìu",
                 pt="Machado", fr="Hache", uk="Сокира", zh_Hant="戰斧", zh_Hans="战斧",
                 tr="Baltası", ar="فأس", pl="Topór"),
    "SPEAR": texts(en="Spear", ru="Копьё", es="Lanza", it="Lancia", de="Speer", vi="Giáo",
                   pt="Lança", fr="Lance", uk="Спис", zh_Hant="長矛", zh_Hans="长矛",
                   tr="Mızrağı", ar="رمح", pl="Włócznia"),
    "MACE": texts(en="Mace", ru="Булава", es="Maza", it="Mazza", de="Streitkolben",
                  vi="Chùy", pt="Maça", fr="Masse", uk="Булава", zh_Hant="釘錘",
                  zh_Hans="钉锤", tr="Topuzu", ar="هراوة", pl="Buława"),
    "BOW": texts(en="Bow", ru="Лук", es="Arco", it="Arco", de="Bogen", vi="Cung", pt="Arco",
                 fr="Arc", uk="Лук", zh_Hant="長弓", zh_Hans="长弓", tr="Yayı", ar="قوس",
                 pl="Łuk"),
    "STAFF": texts(en="Staff", ru="Посох", es="Báculo", it="Bastone", de="Stab",
                   vi="Trượng", pt="Cajado", fr="Bâton", uk="Посох", zh_Hant="法杖",
                   zh_Hans="法杖", tr="Asası", ar="عصا", pl="Kostur"),
    "HAMMER": texts(en="Hammer", ru="Молот", es="Martillo", it="Martello", de="Hammer",
                    vi="Búa", pt="Martelo", fr="Marteau", uk="Молот", zh_Hant="戰錘",
                    zh_Hans="战锤", tr="Çekici", ar="مطرقة", pl="Młot"),
    "SHIELD": texts(en="Shield", ru="Щит", es="Escudo", it="Scudo", de="Schild", vi="Khiên",
                    pt="Escudo", fr="Bouclier", uk="Щит", zh_Hant="盾牌", zh_Hans="盾牌",
                    tr="Kalkanı", ar="ترس", pl="Tarcza"),
    "BUCKLER": texts(en="Buckler", ru="Малый щит", es="Rodela", it="Brocchiere",
                     de="Faustschild", vi="Khiên Tròn", pt="Broquel", fr="Targe",
                     uk="Малий щит", zh_Hant="圓盾", zh_Hans="圆盾", tr="Siperi", ar="مجن",
                     pl="Puklerz"),
    "TOME": texts(en="Tome", ru="Фолиант", es="Tomo", it="Tomo", de="Foliant", vi="Sách Cổ",
                  pt="Tomo", fr="Grimoire", uk="Фоліант", zh_Hant="典籍", zh_Hans="典籍",
                  tr="Kitabı", ar="سفر", pl="Księga"),
    "BANNER": texts(en="Banner", ru="Знамя", es="Estandarte", it="Stendardo", de="Banner",
                    vi="Cờ Hiệu", pt="Estandarte", fr="Bannière", uk="Стяг", zh_Hant="戰旗",
                    zh_Hans="战旗", tr="Sancağı", ar="راية", pl="Sztandar"),
    "LANTERN": texts(en="Lantern", ru="Фонарь", es="Farol", it="Lanterna", de="Laterne",
                     vi="Đèn Lồng", pt="Lanterna", fr="Lanterne", uk="Ліхтар", zh_Hant="提燈",
                     zh_Hans="提灯", tr="Feneri", ar="فانوس", pl="Latarnia"),
    "RING": texts(en="Ring", ru="Кольцо", es="Anillo", it="Anello", de="Ring", vi="Nhẫn",
                  pt="Anel", fr="Anneau", uk="Перстень", zh_Hant="戒指", zh_Hans="戒指",
                  tr="Yüzüğü", ar="خاتم", pl="Pierścień"),
    "AMULET": texts(en="Amulet", ru="Амулет", es="Amuleto", it="Amuleto", de="Amulett",
                    vi="Bùa Hộ Mệnh", pt="Amuleto", fr="Amulette", uk="Амулет",
                    zh_Hant="護符", zh_Hans="护符", tr="Muskası", ar="تميمة", pl="Amulet"),
    "TALISMAN": texts(en="Talisman", ru="Талисман", es="Talismán", it="Talismano",
                      de="Talisman", vi="Linh Phù", pt="Talismã", fr="Talisman",
                      uk="Талісман", zh_Hant="靈符", zh_Hans="灵符", tr="Tılsımı",
                      ar="طلسم", pl="Talizman"),
    "SEAL": texts(en="Seal", ru="Печать", es="Sello", it="Sigillo", de="Siegel", vi="Ấn",
                  pt="Selo", fr="Sceau", uk="Печатка", zh_Hant="印璽", zh_Hans="印玺",
                  tr="Mührü", ar="ختم", pl="Pieczęć"),
}

# Jewel stones (the colour of a jewel) and cuts (its shape). Stone forms are those that follow
# the cut: genitives in ru/uk/pl, with their preposition in the Romance languages; German stones
# are the first part of a compound and German cuts its lower-case end.
STONES = {
    "EMBER": texts(en="Ember", ru="жара", es="de brasa", it="di brace", de="Glut",
                   vi="Than Hồng", pt="de brasa", fr="de braise", uk="жару", zh_Hant="烈炎",
                   zh_Hans="烈炎", tr="Kor", ar="الجمر", pl="żaru"),
    "AMBER": texts(en="Amber", ru="янтаря", es="de ámbar", it="d’ambra", de="Bernstein",
                   vi="Hổ Phách", pt="de âmbar", fr="d’ambre", uk="бурштину", zh_Hant="琥珀",
                   zh_Hans="琥珀", tr="Kehribar", ar="الكهرمان", pl="bursztynu"),
    "SUN": texts(en="Sun", ru="солнца", es="de sol", it="di sole", de="Sonnen",
                 vi="Mặt Trời", pt="do sol", fr="de soleil", uk="сонця", zh_Hant="日耀",
                 zh_Hans="日耀", tr="Güneş", ar="الشمس", pl="słońca"),
    "MOSS": texts(en="Moss", ru="мха", es="de musgo", it="di muschio", de="Moos", vi="Rêu",
                  pt="de musgo", fr="de mousse", uk="моху", zh_Hant="青苔", zh_Hans="青苔",
                  tr="Yosun", ar="الطحلب", pl="mchu"),
    "TIDE": texts(en="Tide", ru="прилива", es="de marea", it="di marea", de="Gezeiten",
                  vi="Thủy Triều", pt="da maré", fr="de marée", uk="припливу", zh_Hant="潮汐",
                  zh_Hans="潮汐", tr="Gelgit", ar="المد", pl="przypływu"),
    "FROST": texts(en="Frost", ru="инея", es="de escarcha", it="di brina", de="Frost",
                   vi="Sương Giá", pt="de geada", fr="de givre", uk="інею", zh_Hant="寒霜",
                   zh_Hans="寒霜", tr="Kırağı", ar="الصقيع", pl="szronu"),
    "STORM": texts(en="Storm", ru="бури", es="de tormenta", it="di tempesta", de="Sturm",
                   vi="Bão Tố", pt="da tempestade", fr="d’orage", uk="бурі", zh_Hant="風暴",
                   zh_Hans="风暴", tr="Fırtına", ar="العاصفة", pl="burzy"),
    "DUSK": texts(en="Dusk", ru="сумерек", es="del ocaso", it="del crepuscolo", de="Dämmer",
                  vi="Hoàng Hôn", pt="do crepúsculo", fr="de crépuscule", uk="сутінків",
                  zh_Hant="暮色", zh_Hans="暮色", tr="Alacakaranlık", ar="الغسق",
                  pl="zmierzchu"),
    "DAWN": texts(en="Dawn", ru="зари", es="del alba", it="dell’alba", de="Morgenrot",
                  vi="Bình Minh", pt="da aurora", fr="d’aube", uk="світанку", zh_Hant="晨曦",
                  zh_Hans="晨曦", tr="Şafak", ar="الفجر", pl="świtu"),
    "ASH": texts(en="Ash", ru="пепла", es="de ceniza", it="di cenere", de="Aschen",
                 vi="Tro Tàn", pt="de cinza", fr="de cendre", uk="попелу", zh_Hant="灰燼",
                 zh_Hans="灰烬", tr="Kül", ar="الرماد", pl="popiołu"),
    "NIGHT": texts(en="Night", ru="ночи", es="de noche", it="di notte", de="Nacht",
                   vi="Màn Đêm", pt="da noite", fr="de nuit", uk="ночі", zh_Hant="夜幕",
                   zh_Hans="夜幕", tr="Gece", ar="الليل", pl="nocy"),
}

CUTS = {
    "SHARD": texts(en="Shard", ru="Осколок", es="Esquirla", it="Scheggia", de="splitter",
                   vi="Mảnh", pt="Estilhaço", fr="Éclat", uk="Уламок", zh_Hant="碎晶",
                   zh_Hans="碎晶", tr="Parçası", ar="شظية", pl="Odłamek"),
    "PRISM": texts(en="Prism", ru="Призма", es="Prisma", it="Prisma", de="prisma",
                   vi="Lăng Kính", pt="Prisma", fr="Prisme", uk="Призма", zh_Hant="稜晶",
                   zh_Hans="棱晶", tr="Prizması", ar="موشور", pl="Pryzmat"),
    "HEART": texts(en="Heart", ru="Сердце", es="Corazón", it="Cuore", de="herz",
                   vi="Trái Tim", pt="Coração", fr="Cœur", uk="Серце", zh_Hant="之心",
                   zh_Hans="之心", tr="Kalbi", ar="قلب", pl="Serce"),
}

FRENCH_VOWELS = "AEIOUYÉÈÊÀÂÎÔÛŒaeiouyéèêàâîôûœ"


def _of(language, owner):
    """The set or tier as it follows an item noun in a Romance language."""
    if language == "fr":
        return ("d’" if owner[0] in FRENCH_VOWELS else "de ") + owner
    return {"es": "de ", "pt": "de ", "it": "di "}[language] + owner


def item_name(language, noun, owner):
    """The name of an item with noun `noun` (an entry of NOUNS) of set or tier `owner` (an entry
    of SETS or TIERS) in `language`."""
    word = noun[language]
    if language in GENITIVE_LANGUAGES:
        return f"{word} {owner['gen'][language]}"
    name = owner["name"][language]
    if language in ("en", "tr"):
        return f"{name} {word}"
    if language == "de":
        return f"{name}-{word}"
    if language in ("zh_Hant", "zh_Hans"):
        return f"{name}{word}"
    if language in ("es", "pt", "it", "fr"):
        return f"{word} {_of(language, name)}"
    return f"{word} {name}"  # vi, ar


def jewel_name(language, stone, cut):
    """The name of the jewel of stone `stone` and cut `cut` (entries of STONES and CUTS)."""
    if language in ("en", "tr"):
        return f"{stone[language]} {cut[language]}"
    if language in ("de", "zh_Hant", "zh_Hans"):
        return f"{stone[language]}{cut[language]}"
    return f"{cut[language]} {stone[language]}"
