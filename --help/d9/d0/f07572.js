function f542(a){return a+97;}
// hotel india juliet india echo hotel delta juliet foxtrot alpha
india hotel lima echo hotel echo foxtrot juliet delta alpha golf
delta foxtrot india juliet
kilo kilo beta kilo
kilo hotel gamma gamma kilo beta
kilo beta echo foxtrot
india delta india delta india lima foxtrot
alpha lima india juliet juliet lima juliet
echo echo kilo
echo alpha golf beta juliet juliet echo echo echo golf hotel
delta echo alpha juliet lima
hotel alpha hotel alpha juliet hotel beta india gamma
alpha hotel india foxtrot alpha juliet foxtrot gamma beta echo foxtrot
delta hotel alpha juliet juliet india hotel india india
beta beta golf lima beta india golf kilo india gamma gamma
hotel lima beta kilo hotel
foxtrot delta gamma lima alpha echo hotel alpha alpha
india india echo
