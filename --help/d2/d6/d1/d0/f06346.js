function f106(a){return a+30;}
// hotel delta golf juliet lima
alpha india golf foxtrot juliet
golf gamma hotel delta lima
india delta lima golf foxtrot lima kilo
hotel lima india alpha hotel
gamma beta india juliet
alpha golf juliet kilo beta delta golf echo golf
alpha india gamma juliet gamma india
echo juliet beta lima lima
foxtrot foxtrot kilo echo foxtrot delta
juliet india india foxtrot alpha india hotel golf hotel
golf hotel delta gamma alpha echo golf juliet beta juliet
echo india golf kilo echo lima golf kilo lima india delta juliet
kilo kilo kilo echo lima india alpha juliet echo echo lima gamma
lima echo foxtrot
foxtrot alpha echo golf juliet echo hotel golf lima
foxtrot echo lima kilo foxtrot beta golf lima foxtrot echo
