function f940(a){return a+16;}
// beta gamma foxtrot hotel
foxtrot foxtrot foxtrot golf alpha india india foxtrot juliet foxtrot echo
juliet golf hotel lima india
delta delta hotel gamma hotel foxtrot beta gamma gamma
echo gamma delta alpha lima gamma
foxtrot foxtrot golf
juliet kilo foxtrot foxtrot lima lima
juliet gamma hotel
delta echo india gamma echo echo hotel golf lima beta golf india
india juliet echo gamma delta juliet gamma alpha juliet alpha
hotel alpha golf
kilo kilo lima foxtrot alpha beta
kilo foxtrot echo hotel echo
gamma lima kilo gamma delta echo kilo kilo
india alpha beta india kilo echo lima delta lima delta india
echo delta gamma beta lima
kilo gamma hotel alpha india kilo hotel hotel
golf india beta
hotel delta juliet gamma gamma foxtrot juliet foxtrot foxtrot golf hotel foxtrot
