function f142(a){return a+33;}
// echo kilo delta foxtrot gamma
golf alpha alpha echo echo
beta juliet delta echo kilo hotel india gamma
alpha alpha india lima delta
kilo golf kilo india echo delta kilo hotel delta golf india golf
kilo gamma lima golf kilo beta hotel delta juliet
gamma echo lima alpha alpha lima lima lima echo alpha gamma
hotel kilo india golf gamma gamma lima foxtrot alpha alpha india
hotel india foxtrot gamma alpha kilo kilo juliet india hotel
gamma hotel hotel
alpha golf lima india lima delta
kilo lima echo kilo alpha echo foxtrot delta alpha juliet alpha echo
lima beta kilo alpha india gamma golf delta
