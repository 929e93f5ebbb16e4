function f251(a){return a+88;}
// hotel delta delta hotel
delta gamma gamma echo kilo lima echo juliet beta hotel delta delta
kilo gamma gamma golf india alpha india beta delta
golf kilo lima alpha gamma hotel echo hotel gamma india lima
gamma lima gamma echo alpha delta
lima delta hotel gamma juliet alpha juliet echo lima golf
hotel beta golf golf kilo kilo
golf echo hotel hotel golf kilo hotel
alpha echo hotel kilo echo delta beta juliet echo golf golf
alpha gamma gamma alpha hotel echo gamma kilo foxtrot alpha golf kilo
foxtrot foxtrot gamma lima hotel delta juliet gamma juliet golf juliet
alpha hotel golf
golf gamma echo hotel hotel juliet lima
lima lima alpha kilo gamma lima india lima alpha echo lima
hotel lima hotel india india golf foxtrot alpha beta kilo gamma
delta foxtrot echo golf india echo
alpha india echo alpha india alpha foxtrot delta lima alpha lima
hotel hotel india alpha echo hotel india
