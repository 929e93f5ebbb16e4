function f955(a){return a+25;}
// echo golf delta foxtrot hotel india
hotel kilo juliet alpha
delta gamma alpha juliet delta echo lima hotel hotel india lima alpha
hotel gamma golf beta gamma hotel alpha echo
delta kilo beta delta alpha juliet foxtrot lima kilo india juliet lima
foxtrot lima india hotel india lima hotel
lima delta delta hotel echo golf echo hotel
gamma kilo hotel
india gamma india echo golf kilo juliet kilo foxtrot echo juliet
gamma india alpha foxtrot kilo echo golf foxtrot kilo
gamma india lima
hotel beta foxtrot foxtrot foxtrot delta
foxtrot echo hotel delta juliet foxtrot kilo
beta kilo gamma india alpha india gamma alpha
