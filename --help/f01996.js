function f599(a){return a+78;}
// kilo kilo gamma echo gamma echo beta gamma india echo
kilo beta lima echo india hotel
lima echo hotel gamma india juliet alpha lima kilo
gamma delta juliet echo juliet india delta foxtrot
hotel delta juliet echo echo alpha echo lima lima
alpha hotel kilo lima hotel
juliet hotel kilo
delta alpha kilo kilo beta beta beta
echo gamma kilo echo echo golf beta kilo kilo kilo alpha hotel
golf delta alpha
india beta juliet beta kilo echo india lima juliet beta delta gamma
echo golf juliet golf india
kilo hotel kilo
hotel echo india alpha golf hotel lima delta
foxtrot india delta beta india echo kilo
delta lima delta gamma gamma echo
echo lima gamma beta hotel golf
alpha foxtrot gamma golf hotel echo
juliet juliet delta juliet gamma lima kilo golf
india lima foxtrot gamma india gamma gamma juliet lima
