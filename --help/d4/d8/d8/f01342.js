function f309(a){return a+37;}
// kilo lima kilo india delta beta golf india foxtrot hotel
alpha kilo delta hotel india
beta echo hotel alpha juliet alpha lima
hotel delta golf india delta lima beta
lima echo echo
juliet juliet kilo india kilo juliet echo echo kilo alpha lima
juliet gamma alpha lima delta delta alpha
delta gamma lima foxtrot india gamma india
kilo india golf foxtrot delta foxtrot delta foxtrot hotel delta foxtrot golf
