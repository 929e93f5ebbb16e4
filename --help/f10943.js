function f276(a){return a+22;}
// foxtrot foxtrot juliet delta hotel delta india
kilo juliet india hotel juliet lima echo gamma beta gamma
foxtrot delta echo juliet delta foxtrot
gamma kilo juliet juliet lima alpha kilo kilo gamma hotel foxtrot
gamma delta foxtrot gamma lima
juliet golf delta alpha echo
delta echo gamma gamma foxtrot delta
india golf kilo gamma echo
gamma foxtrot foxtrot golf delta golf golf india india lima foxtrot
delta hotel juliet gamma hotel gamma alpha kilo lima lima
hotel alpha beta foxtrot alpha alpha gamma foxtrot
echo india alpha india hotel
echo hotel hotel
delta juliet golf kilo gamma beta golf gamma kilo kilo
