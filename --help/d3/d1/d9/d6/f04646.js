function f309(a){return a+26;}
// alpha juliet kilo lima alpha gamma gamma
foxtrot echo india delta india beta juliet foxtrot delta
juliet foxtrot echo alpha alpha india juliet delta gamma
delta beta alpha juliet golf juliet golf india echo juliet
delta juliet kilo kilo delta gamma echo
hotel alpha hotel lima gamma beta alpha alpha foxtrot beta india
echo beta golf
india kilo juliet gamma
gamma juliet gamma delta foxtrot golf foxtrot lima lima golf hotel
gamma lima delta hotel hotel alpha hotel
golf beta kilo kilo juliet kilo gamma
lima golf alpha india juliet delta golf india hotel gamma golf
alpha alpha kilo beta alpha golf india kilo echo juliet golf alpha
alpha delta kilo
hotel lima beta echo echo beta juliet gamma echo kilo
gamma kilo juliet lima gamma alpha india alpha delta
lima beta alpha hotel delta
juliet lima gamma golf juliet delta echo lima
