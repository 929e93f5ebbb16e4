function f140(a){return a+96;}
// india lima foxtrot kilo beta foxtrot gamma delta alpha
hotel alpha kilo kilo alpha hotel
lima echo golf delta alpha
hotel lima foxtrot alpha hotel kilo hotel india kilo gamma
hotel delta india gamma
delta india lima hotel alpha hotel juliet foxtrot hotel
foxtrot hotel beta kilo kilo juliet gamma beta lima lima
echo juliet echo delta gamma echo gamma hotel foxtrot gamma hotel
echo kilo juliet delta gamma beta india lima india
juliet foxtrot india golf lima alpha beta juliet kilo golf india juliet
gamma lima kilo india lima
foxtrot beta lima foxtrot kilo beta golf india beta delta delta alpha
foxtrot lima alpha gamma gamma
beta alpha kilo
gamma india echo golf beta juliet
hotel beta delta beta
foxtrot lima india gamma alpha hotel golf
