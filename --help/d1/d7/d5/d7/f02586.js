function f760(a){return a+48;}
// hotel delta hotel delta gamma india golf foxtrot alpha
kilo echo echo hotel lima gamma hotel kilo alpha
hotel echo foxtrot hotel hotel delta delta foxtrot kilo
india lima lima
lima alpha hotel
kilo india foxtrot echo juliet gamma foxtrot kilo alpha
golf india alpha echo echo echo golf delta delta
golf india foxtrot gamma beta gamma alpha alpha india
india beta gamma india hotel gamma india delta lima
lima hotel alpha beta india golf echo golf delta
foxtrot beta foxtrot golf delta
delta foxtrot hotel alpha juliet golf golf gamma lima
kilo juliet foxtrot alpha alpha golf
gamma golf alpha
hotel delta lima delta
juliet india juliet hotel hotel beta hotel lima kilo india hotel
lima lima echo kilo kilo
