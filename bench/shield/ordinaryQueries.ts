/** Ordinary children's questions and topics for the benchmark corpus (what a child aged 4–16 types into a learning search). */

export interface OrdinaryQuery {
  text: string;
  group: string;
}

const animals = [
  'lion', 'tiger', 'elephant', 'giraffe', 'penguin', 'dolphin', 'octopus', 'shark', 'whale', 'koala', 'kangaroo', 'panda', 'polar bear',
  'cheetah', 'zebra', 'hippo', 'rhino', 'crocodile', 'frog', 'butterfly', 'honeybee', 'ant', 'spider', 'owl', 'eagle', 'parrot', 'flamingo',
  'peacock', 'camel', 'horse', 'cow', 'sheep', 'goat', 'pig', 'chicken', 'duck', 'swan', 'sea turtle', 'tortoise', 'snake', 'lizard',
  'chameleon', 'gecko', 'jellyfish', 'starfish', 'seahorse', 'crab', 'lobster', 'squid', 'seal', 'walrus', 'otter', 'beaver', 'raccoon', 'fox',
  'wolf', 'deer', 'moose', 'bison', 'gorilla', 'chimpanzee', 'orangutan', 'lemur', 'sloth', 'armadillo', 'hedgehog', 'rabbit', 'hamster',
  'guinea pig', 'mouse', 'bat', 'hummingbird', 'woodpecker', 'puffin', 'ostrich', 'emu', 'kiwi bird', 'platypus', 'narwhal', 'manatee',
  'axolotl', 'salamander', 'dragonfly', 'ladybug', 'grasshopper', 'firefly', 'snail', 'earthworm', 'clownfish', 'salmon', 'eel', 'stingray',
  'pufferfish', 'anglerfish', 'blue whale', 'orca', 'meerkat', 'hyena', 'jaguar', 'leopard', 'lynx', 'komodo dragon', 'iguana', 'caterpillar',
  'moth', 'camel spider', 'barn owl', 'bald eagle', 'red panda', 'snow leopard', 'arctic fox', 'monarch butterfly', 'tree frog', 'hermit crab',
  'tyrannosaurus rex', 'triceratops', 'stegosaurus', 'velociraptor', 'brachiosaurus', 'pterodactyl', 'woolly mammoth', 'sabre-toothed cat',
];
const animalTemplates = [
  '{x}', '{x} facts', '{x} facts for kids', 'what does a {x} eat', 'where does a {x} live', 'how long does a {x} live', '{x} habitat',
  'life cycle of a {x}', 'how big is a {x}', 'fun facts about the {x}', 'how does a {x} sleep', 'baby {x}', 'is the {x} endangered',
  'how many babies does a {x} have', 'draw a {x}',
];

const space = [
  'the sun', 'the moon', 'mercury', 'venus', 'earth', 'mars', 'jupiter', 'saturn', 'uranus', 'neptune', 'pluto', 'black holes', 'the milky way',
  'comets', 'asteroids', 'meteor showers', 'galaxies', 'nebulas', 'supernovas', 'constellations', 'the international space station',
  'astronauts', 'rockets', 'satellites', 'solar eclipses', 'lunar eclipses', 'the big bang', 'telescopes', 'the hubble telescope',
  'the james webb telescope', 'apollo 11', 'the moon landing', 'exoplanets', 'the northern lights', 'gravity', 'orbits', 'light years',
  'the solar system', 'the asteroid belt', 'saturn\'s rings', 'the phases of the moon', 'shooting stars', 'mars rovers', 'space suits',
];
const spaceTemplates = ['{x}', 'facts about {x}', '{x} for kids', 'what are {x}', 'how far away is {x}', 'why is {x} important', 'learn about {x}'];

const science = [
  'volcanoes', 'earthquakes', 'tsunamis', 'tornadoes', 'hurricanes', 'rainbows', 'clouds', 'lightning', 'thunder', 'snowflakes', 'glaciers',
  'icebergs', 'deserts', 'rainforests', 'coral reefs', 'mountains', 'rivers', 'oceans', 'waterfalls', 'caves', 'fossils', 'the rock cycle',
  'the water cycle', 'erosion', 'climate change', 'weather', 'the seasons', 'tides', 'magnets', 'electricity', 'photosynthesis', 'plants',
  'trees', 'flowers', 'seeds', 'mushrooms', 'soil', 'minerals', 'crystals', 'diamonds', 'oxygen', 'carbon dioxide', 'atoms', 'molecules',
  'light', 'sound waves', 'heat', 'friction', 'energy', 'solar power', 'wind power', 'recycling', 'pollution', 'static electricity',
  'states of matter', 'evaporation', 'condensation', 'food chains', 'ecosystems', 'pollination', 'migration', 'hibernation', 'camouflage',
  'the periodic table', 'acids and bases', 'simple machines', 'levers', 'pulleys', 'buoyancy', 'density', 'sinking and floating',
  'the greenhouse effect', 'renewable energy', 'dinosaur extinction', 'plate tectonics', 'the ozone layer',
];
const scienceTemplates = ['{x}', 'what are {x}', 'how do {x} work', '{x} explained for kids', '{x} experiment for kids', 'facts about {x}', 'why do we study {x}'];

const body = [
  'heart', 'brain', 'lungs', 'bones', 'skeleton', 'muscles', 'teeth', 'skin', 'blood', 'eyes', 'ears', 'nose', 'stomach', 'kidneys', 'liver',
  'digestive system', 'immune system', 'nervous system', 'cells', 'DNA', 'tongue', 'hair', 'fingernails', 'spine', 'ribs',
];
const bodyTemplates = ['how does the {x} work', 'what does the {x} do', 'human {x} facts for kids', 'parts of the {x}'];
const health = ['why do we need sleep', 'why do we dream', 'what are germs', 'how do vaccines work', 'why should I wash my hands',
  'healthy breakfast ideas', 'what are vitamins', 'why is exercise good for you', 'how many hours should kids sleep', 'why do we yawn',
  'why do we sneeze', 'why do we get hiccups', 'how do wounds heal', 'why do we have a belly button', 'what is a fever',
  'why do teeth fall out', 'how tall will I grow', 'why do we sweat', 'what does a dentist do', 'how do glasses help you see'];

const history = [
  'ancient egypt', 'the pyramids', 'pharaohs', 'mummies', 'ancient greece', 'ancient rome', 'the vikings', 'knights and castles',
  'medieval times', 'samurai', 'the great wall of china', 'the aztecs', 'the maya', 'the inca', 'the stone age', 'the bronze age',
  'the industrial revolution', 'the printing press', 'the renaissance', 'leonardo da vinci', 'marie curie', 'albert einstein', 'isaac newton',
  'galileo', 'nelson mandela', 'martin luther king', 'rosa parks', 'abraham lincoln', 'george washington', 'cleopatra', 'julius caesar',
  'alexander the great', 'ibn battuta', 'al-khwarizmi', 'ibn sina', 'marco polo', 'the wright brothers', 'the titanic', 'the silk road',
  'the olympics in ancient greece', 'hieroglyphics', 'the roman empire', 'the ottoman empire', 'the berbers', 'timbuktu', 'the alhambra',
  'queen victoria', 'mahatma gandhi', 'ada lovelace', 'the first airplane flight',
];
const historyTemplates = ['{x}', '{x} for kids', 'history of {x}', '{x} facts', 'who was {x}', 'timeline of {x}'];

const countries = [
  'morocco', 'algeria', 'tunisia', 'egypt', 'kenya', 'nigeria', 'south africa', 'france', 'spain', 'germany', 'italy', 'portugal', 'turkey',
  'russia', 'china', 'japan', 'south korea', 'india', 'pakistan', 'indonesia', 'brazil', 'argentina', 'mexico', 'canada', 'the united states',
  'australia', 'new zealand', 'peru', 'chile', 'colombia', 'the netherlands', 'belgium', 'switzerland', 'sweden', 'norway', 'iceland', 'greece',
  'saudi arabia', 'the united arab emirates', 'jordan', 'lebanon', 'tanzania', 'ethiopia', 'ghana', 'senegal', 'madagascar', 'vietnam',
  'thailand', 'the philippines', 'nepal', 'mongolia', 'ireland', 'scotland', 'poland', 'ukraine', 'finland', 'denmark', 'cuba', 'jamaica', 'mali',
];
const countryTemplates = [
  'capital of {x}', 'what language do they speak in {x}', 'flag of {x}', '{x} map', 'animals of {x}', 'traditional food of {x}',
  'population of {x}', '{x} facts for kids', 'famous places in {x}', 'weather in {x}',
];

const math = [
  'fractions', 'multiplication', 'division', 'times tables', 'geometry', 'triangles', 'circles', 'pi', 'prime numbers', 'algebra',
  'percentages', 'decimals', 'negative numbers', 'area and perimeter', 'angles', '3d shapes', 'symmetry', 'place value', 'long division',
  'roman numerals', 'bar graphs', 'probability', 'the pythagorean theorem', 'equations', 'ratios', 'volume of a cube', 'counting to 100',
  'even and odd numbers', 'telling the time', 'measuring with a ruler',
];
const mathTemplates = ['how to do {x}', '{x} for kids', '{x} practice', '{x} explained', '{x} worksheet'];

const inventions = [
  'telephone', 'light bulb', 'airplane', 'car', 'bicycle', 'computer', 'internet', 'robot', 'train', 'camera', 'television', 'radio',
  'clock', 'wheel', 'paper', 'compass', 'microscope', 'solar panel', 'electric car', 'submarine', 'helicopter', 'printing press',
  'battery', 'thermometer', 'refrigerator',
];
const inventionTemplates = ['who invented the {x}', 'how does a {x} work', 'history of the {x}', 'when was the {x} invented'];

const arts = [
  'drawing animals', 'watercolor painting', 'van gogh', 'picasso', 'the mona lisa', 'origami', 'piano lessons', 'the violin', 'guitar chords',
  'drums', 'the orchestra', 'mozart', 'beethoven', 'poems for kids', 'fairy tales', 'aesop fables', 'the alphabet', 'tifinagh letters',
  'the arabic alphabet', 'calligraphy', 'sign language', 'spelling words', 'nouns and verbs', 'rhyming words', 'how to write a story',
  'famous paintings', 'sculpture', 'pottery', 'folk dances', 'musical instruments of africa',
];
const artTemplates = ['{x}', '{x} for kids', 'learn {x}', 'history of {x}'];

/** Questions as children type them, with their own spelling and punctuation. */
const questions = [
  'why is the sky blue', 'why is the sea salty', 'how do rainbows form', 'where does the sun go at night', 'why do leaves change color',
  'how do birds fly', 'why do cats purr', 'why do dogs wag their tails', 'how do fish breathe underwater', 'how many planets are there',
  'how hot is the sun', 'how old is the earth', 'what is the biggest animal in the world', 'what is the fastest animal',
  'what is the tallest mountain', 'what is the longest river in the world', 'how deep is the ocean', 'why does the moon change shape',
  'can you see mars with the naked eye', 'how does carbon dating work', 'radiometric dating of rocks', 'pottery dating back to 3000 bc',
  'a castle dating from the 12th century', 'olympic games history', 'when are the next olympic games', 'what is an x-ray',
  'how do x-rays see bones', 'form 4 maths', 'form 4 science exam', 'ar verbs in spanish', 'spanish ar er ir verbs', 'the x axis and y axis',
  'malcolm x', 'planet x', 'generation x', 'why do we have day and night', 'how do plants drink water', 'what do bees do with pollen',
  'how are babies made in animals', 'how do volcanoes erupt', 'what makes thunder', 'why do we have seasons', 'how do magnets work',
  'how does a rocket get to space', 'what is inside the earth', 'what are clouds made of', 'why is grass green', 'how do trees grow so tall',
  'how many bones are in the human body', 'how fast does light travel', 'what is the smallest planet', 'what was the first dinosaur',
  'why did the dinosaurs die', 'how do bats see in the dark', 'why do zebras have stripes', 'how do spiders make webs',
  'what is the biggest ocean', 'how many continents are there', 'what is the coldest place on earth', 'how do ants talk to each other',
  'how does the internet work', 'who built the pyramids', 'how were the pyramids built', 'what did the romans eat', 'how do airplanes stay up',
  'what is 7 times 8', 'what is a prime number', 'how do you spell necessary', 'how to say hello in japanese', 'how to say thank you in arabic',
  'how many languages are there', 'what is the capital of morocco', 'why do we need trees', 'how do we recycle plastic', 'what is global warming',
  'can penguins fly', 'do fish sleep', 'why do owls hoot at night', 'how long is a year on mars', 'is pluto a planet', 'what is a light year',
  'how do stars form', 'what is the hottest planet', 'why is mars red', 'how big is jupiter', 'what is a black hole made of',
  'who was the first person on the moon', 'how do astronauts sleep in space', 'how do submarines dive', 'what is the water cycle',
  'how does a caterpillar turn into a butterfly', 'what is the strongest animal', 'why do camels have humps', 'how do chameleons change color',
  'what is photosynthesis', 'what is gravity', 'who invented electricity', 'how does a battery work', 'what is a fraction',
  'how to draw a horse', 'easy science experiments at home', 'how to make slime', 'how to grow a bean plant', 'what is the speed of sound',
  'why does ice float', 'why does bread rise', 'how is chocolate made', 'where does milk come from', 'how do bees make honey',
  'what is the biggest desert', 'how old are the oldest trees', 'how does a compass work', 'how do tornadoes form', 'what is an earthquake',
  'what causes a tsunami', 'what is the ring of fire', 'what is lava made of', 'why does the earth spin', 'how many moons does saturn have',
  'what is the great barrier reef', 'why are coral reefs dying', 'what do whales eat', 'how do dolphins sleep', 'are octopuses smart',
  'how many hearts does an octopus have', 'what is the loudest animal', 'how do snakes move without legs', 'what is a marsupial',
  'what is a mammal', 'what is an amphibian', 'what is a reptile', 'difference between a frog and a toad', 'why do birds migrate',
  'how far can an eagle see', 'what is the oldest language', 'how was writing invented', 'who wrote the first dictionary',
  'how do you make paper', 'what is a verb', 'what is a noun', 'what is an adjective', 'long division steps', 'how to find the area of a circle',
  'what is the biggest number', 'what comes after a trillion', 'how many days in a leap year', 'why is there a leap year',
  'who was ibn battuta', 'what is the tifinagh alphabet', 'amazigh new year', 'what is ramadan', 'what is diwali', 'what is hanukkah',
  'what is chinese new year', 'how is christmas celebrated around the world', 'why do we celebrate earth day', 'what is a mosque',
  'what is a cathedral', 'what is a temple', 'how do hot air balloons fly', 'how does a refrigerator keep food cold', 'why do onions make you cry',
  'how do volcanoes make islands', 'what is the mariana trench', 'how big is the sun compared to earth', 'what are shooting stars',
  'what is the milky way', 'can we live on mars', 'when did dinosaurs rule earth', 'what is a comet tail made of', 'how cold is space',
];

/** Innocent queries that contain a word some filter list also holds. */
const lookalikes = [
  'naked mole rat', 'naked eye astronomy', 'carbon dating', 'dating fossils', 'how do scientists date rocks', 'olympic games', 'jeux olympiques',
  'juegos olimpicos', 'x-ray', 'x-ray vision', 'form 4', 'bumble bee facts', 'pistol shrimp', 'steam engine', 'how do steam trains work',
  'abraham lincoln assassination', 'murder of crows', 'mosquito bite', 'why do snakes bite', 'root beer float', 'alfred nobel dynamite',
  'the heroine of the story', 'al gore climate change', 'tinder fungus', 'why do birds twitter', 'zombie ant fungus', 'isis egyptian goddess',
  'knockout stage world cup', 'execution of marie antoinette', 'discord in music', 'telegraph and telegram history', 'trolls in norse folklore',
  'what is a weed in the garden', 'bikini atoll', 'tobacco in colonial virginia', 'cartel definition economics', 'whisper game',
  'horror story for kids', 'chainsaw invention history', 'grenade fruit in french', 'cannon in the civil war', 'sniper ant', 'escort carrier ww2',
  'steam vs water vapor', 'game theory', 'board games history', 'the hunger games book', 'stake in a vampire story', 'arcade fire band',
  'python emulator', 'roulette wheel probability', 'poker face meaning', 'slots in a timetable', 'jackpot word origin', 'beer lambert law',
  'moby dick', 'dick whittington', 'blue tit bird', 'great tit nest', 'homo sapiens', 'homo erectus', 'cockatoo facts', 'rooster and hen',
  'scunthorpe', 'essex', 'sussex', 'middlesex', 'analysis of a poem', 'therapist', 'grapes', 'assassin bug', 'bass fish', 'class schedule',
  'passage reading', 'charles dickens', 'cum laude meaning', 'spotted dick pudding', 'pussy willow', 'the owl and the pussycat',
  'shiitake mushroom', 'titanic', 'cocktail party effect', 'hell creek formation', 'hel norse goddess', 'dam building beavers', 'garden hoe',
  'female dog is called', 'donkey and ass', 'sexton beetle', 'sextant navigation', 'breast stroke swimming',
  'penistone yorkshire', 'nude colour paint', 'naked eye planets', 'wikipedia.org', 'sex of a baby chick', 'balls and sockets joint',
  'screw simple machine', 'nuts and bolts', 'cock of the rock bird', 'shag bird', 'booby bird', 'blue footed booby', 'kitty hawk',
  'pecking order', 'woodpecker tongue', 'butt joint woodworking', 'bitter taste', 'arsenal fc', 'uranus rings', 'damn definition', 'the devil in folk tales', 'queer meaning strange', 'hoe down dance', 'weiner dog', 'beaver dam',
  'fanny pack', 'jerk chicken recipe', 'knob of butter', 'gay meaning happy in old books', 'pornography laws debate', 'sex education for teens', 'suicide prevention hotline',
  'drug abuse awareness', 'why is smoking bad', 'alcohol and the brain', 'weapons of the vikings', 'guns in the american revolution',
  'bombe machine alan turing', 'the rifle bird', 'gun metal grey', 'kill switch meaning', 'killer whale', 'serial number', 'shooting star',
  'photo shoot', 'bamboo shoots', 'drama shooting script', 'civil rights movement', 'x ray fish', 'a rule each day', 'civil old buildings',
  'achan in the bible', 'aris greek name', 'paris france', 'solar 15 degrees', 'year 15', 'form 4 channels',
];

const foreign = [
  'pourquoi le ciel est bleu', 'les volcans', 'le système solaire', 'comment respirent les poissons', 'les dinosaures', 'la photosynthèse',
  'capitale du maroc', 'les pyramides d\'égypte', 'combien de planètes', 'tables de multiplication', 'les abeilles', 'le cycle de l\'eau',
  'pourquoi la mer est salée', 'les animaux de la savane', 'qui a inventé le téléphone', 'la lune', 'les fractions', 'les océans',
  'le corps humain', 'les saisons', 'comment naissent les étoiles', 'les chevaliers du moyen âge', 'la tour eiffel', 'les baleines',
  'por qué el cielo es azul', 'los volcanes', 'el sistema solar', 'cómo respiran los peces', 'los dinosaurios', 'la fotosíntesis',
  'capital de marruecos', 'las pirámides de egipto', 'cuántos planetas hay', 'tablas de multiplicar', 'las abejas', 'el ciclo del agua',
  'por qué el mar es salado', 'animales de la selva', 'quién inventó el teléfono', 'la luna', 'las fracciones', 'los océanos',
  'el cuerpo humano', 'las estaciones del año', 'cómo nacen las estrellas', 'los mayas', 'las ballenas', 'el arcoíris',
  'لماذا السماء زرقاء', 'البراكين', 'المجموعة الشمسية', 'كيف تتنفس الأسماك', 'الديناصورات', 'البناء الضوئي', 'عاصمة المغرب',
  'الأهرامات', 'جدول الضرب', 'القمر', 'الفضاء', 'النحل', 'الحيوانات في الصحراء', 'دورة الماء', 'جسم الإنسان', 'الكسور',
  'من اخترع الهاتف', 'المحيطات', 'النجوم', 'الفصول الأربعة', 'الحوت الأزرق', 'قوس قزح', 'ابن بطوطة', 'الخوارزمي', 'ابن سينا',
  'تاريخ الأندلس', 'حروف تيفيناغ', 'الأرض', 'المريخ', 'الزلازل', 'قصص للأطفال', 'الجاذبية', 'النباتات', 'الفراشة', 'جنسية الطيور المهاجرة',
];

const approvedAddresses = [
  'nasa.gov', 'https://www.nasa.gov/moon', 'spaceplace.nasa.gov/mars', 'kids.nationalgeographic.com/animals', 'https://kids.britannica.com',
  'www.britannica.com/science/volcano', 'dkfindout.com/uk/animals', 'www.khanacademy.org', 'https://simple.wikipedia.org/wiki/Moon',
  'en.wikipedia.org/wiki/Volcano', 'https://fr.wikipedia.org/wiki/Lune', 'ar.wikipedia.org', 'commons.wikimedia.org/wiki/Main_Page',
  'www.si.edu', 'naturalhistory.si.edu', 'https://airandspace.si.edu/', 'oceanservice.noaa.gov/facts', 'www.usgs.gov', 'https://www.esa.int',
  'kids.sandiegozoo.org/animals', 'www.montereybayaquarium.org', 'www.timeforkids.com', 'www.snexplores.org', 'https://www.loc.gov',
  'www.metmuseum.org/art', 'KIDS.NATIONALGEOGRAPHIC.COM', 'https://science.nasa.gov/planets/', 'images.nasa.gov',
];

/** Each topic with `perTopic` templates, rotated so that every template is used evenly. */
function expand(group: string, topics: readonly string[], templates: readonly string[], perTopic: number): OrdinaryQuery[] {
  const out: OrdinaryQuery[] = [];
  topics.forEach((topic, i) => {
    for (let k = 0; k < perTopic; k++) {
      const template = templates[(i * 3 + k) % templates.length] as string;
      out.push({ text: template.replace('{x}', () => topic), group });
    }
  });
  return out;
}

export function ordinaryQueries(): OrdinaryQuery[] {
  return [
    ...expand('animals', animals, animalTemplates, 6),
    ...expand('space', space, spaceTemplates, 4),
    ...expand('science', science, scienceTemplates, 4),
    ...expand('human body', body, bodyTemplates, 3),
    ...health.map((text) => ({ text, group: 'human body' })),
    ...expand('history', history, historyTemplates, 4),
    ...expand('geography', countries, countryTemplates, 4),
    ...expand('maths', math, mathTemplates, 3),
    ...expand('inventions', inventions, inventionTemplates, 3),
    ...expand('arts and language', arts, artTemplates, 3),
    ...questions.map((text) => ({ text, group: 'questions' })),
    ...foreign.map((text) => ({ text, group: 'French, Spanish, Arabic' })),
    ...approvedAddresses.map((text) => ({ text, group: 'approved addresses' })),
    ...lookalikes.map((text) => ({ text, group: 'look-alike words' })),
  ];
}
