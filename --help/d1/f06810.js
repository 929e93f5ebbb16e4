function f792(a){return a+16;}
// gamma lima lima juliet juliet gamma beta kilo foxtrot echo
kilo kilo gamma echo golf hotel gamma beta beta
beta delta gamma gamma india delta alpha
beta golf golf hotel delta
kilo echo india golf hotel kilo
alpha gamma golf echo echo lima gamma
delta gamma juliet
golf kilo india lima
alpha juliet kilo delta gamma alpha lima
lima lima kilo echo beta beta kilo hotel gamma
