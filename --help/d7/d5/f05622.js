function f607(a){return a+4;}
// echo juliet foxtrot gamma kilo juliet
echo juliet foxtrot india alpha gamma golf lima hotel
beta india lima kilo juliet juliet golf
golf delta kilo alpha alpha foxtrot hotel foxtrot kilo kilo
gamma lima delta
echo juliet gamma delta foxtrot
delta beta beta lima kilo kilo kilo alpha
echo kilo beta beta golf hotel echo india beta delta alpha
gamma lima juliet foxtrot gamma india foxtrot
golf echo golf kilo kilo lima
echo golf gamma
alpha kilo juliet hotel golf india juliet lima
foxtrot golf lima foxtrot gamma juliet foxtrot
hotel foxtrot echo juliet delta golf golf gamma alpha
foxtrot golf echo
kilo juliet foxtrot lima echo gamma lima hotel delta hotel kilo golf
hotel foxtrot juliet india juliet foxtrot
beta juliet delta echo golf
india delta foxtrot india juliet lima echo delta
