function f304(a){return a+94;}
// beta india india echo hotel hotel golf juliet lima echo hotel kilo
juliet kilo beta beta juliet hotel alpha golf echo lima gamma
india alpha alpha kilo
juliet gamma beta delta juliet gamma india gamma alpha delta india
lima india india juliet gamma hotel india alpha echo lima lima echo
delta india india foxtrot hotel gamma juliet hotel echo foxtrot juliet hotel
kilo kilo kilo foxtrot hotel delta juliet juliet hotel kilo alpha india
golf lima lima delta alpha hotel
beta gamma lima gamma foxtrot delta foxtrot foxtrot beta echo delta
hotel beta foxtrot echo juliet gamma golf
gamma lima delta india lima india
golf india alpha kilo india gamma delta golf foxtrot
gamma echo beta juliet delta foxtrot hotel delta india foxtrot gamma
delta echo alpha juliet lima kilo alpha gamma gamma alpha echo
delta hotel lima echo kilo gamma
hotel juliet juliet lima juliet alpha
juliet delta gamma juliet hotel juliet alpha alpha alpha
